/*
 * Keeps the process-wide map of scene builders and forwards loads and the active-scene query to
 * the current Engine.
 */
#include "engine/scene/SceneManager.h"

#include <map>

#include "engine/scene/Engine.h"

namespace scene_detail {
// Constructed on first use, so static initialisers may register scenes; std::less<> lets find take
// a string_view without building a string.
std::map<std::string, SceneManager::Builder, std::less<>>& Builders() {
    static std::map<std::string, SceneManager::Builder, std::less<>> b;
    return b;
}
}  // namespace scene_detail

void SceneManager::Register(std::string name, Builder build) {
    scene_detail::Builders()[std::move(name)] = std::move(build);
}
bool SceneManager::IsRegistered(std::string_view name) {
    return scene_detail::Builders().find(name) != scene_detail::Builders().end();
}
AsyncOperation SceneManager::LoadSceneAsync(std::string_view name) {
    return Engine::Current().LoadSceneAsync(name, false);
}
// Differs from LoadSceneAsync only in passing true and dropping the returned operation.
void SceneManager::LoadScene(std::string_view name) { Engine::Current().LoadSceneAsync(name, true); }
Scene SceneManager::GetActiveScene() { return Engine::Current().activeScene(); }
