#pragma once
// Scenes are assembled by C++ builder functions registered by name (the title scene, "Main").
// Loading a scene (single mode) destroys every object not kept with DontDestroyOnLoad, then runs the
// builder; the new objects get Awake/OnEnable at once and Start on the next frame.
//
//   SceneManager::Register("Main", BuildMainScene);
//   AsyncOperation op = SceneManager::LoadSceneAsync("Main");
//   while (!op.isDone()) { bar->value = std::min(op.progress() / 0.9f, 1.0f); co_await NextFrame(); }
//
// LoadSceneAsync: progress climbs 0.3 per frame to 0.9 (at the end of each frame); on the next frame
// end (when allowSceneActivation) the scene is switched, progress becomes 1 and isDone true.
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

class SceneManager {
public:
    using Builder = std::function<void()>;
    static void Register(std::string name, Builder build);  // process-wide; replaces a same-named one
    static bool IsRegistered(std::string_view name);

    static AsyncOperation LoadSceneAsync(std::string_view name);
    // Switches at the end of this frame (immediately when called outside a frame).
    static void LoadScene(std::string_view name);
    static Scene GetActiveScene();
};
