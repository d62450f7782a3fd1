/*
 * Redraws localised texts after a font's glyph texture was rebuilt. Each component subscribes to
 * the rebuild event in Awake and cancels in OnDestroy; in between, Rebuild tells the text beside
 * it that its texture changed. The static functions add the component to texts that need it or
 * take it away again, and both adding functions share one test, so calling them repeatedly gives
 * no text a second one.
 */
#include "shell/TextReflesh.h"

#include "engine/core/Debug.h"
#include "engine/loc/Localizer.h"
#include "engine/ui/Text.h"

namespace {
// A text on an object already due for destruction is passed over, since a component added there
// would go with it.
bool NeedsRefresher(const Text& text) {
    GameObject* go = text.gameObjectOrNull();
    return go && !go->destroyPending() && go->GetComponent<Localizer>() && !go->GetComponent<TextReflesh>();
}
}  // namespace

void TextReflesh::Awake() {
    Debug::Log("★text" + gameObject()->name + ":コールバック追加");
    // The handler captures this, so the subscription must not outlive the component; OnDestroy
    // cancels it.
    rebuilt_ = LocalizationSettings::Instance().OnFontTextureRebuilt([this](const FontAtlasInfo& f) { Rebuild(f); });
}

void TextReflesh::OnDestroy() {
    Debug::Log("★text" + gameObject()->name + ":コールバック削除");
    rebuilt_.Cancel();
}

// The font it is told about isn't compared with the text's own, so a rebuild of any font refreshes
// the text. The event can't rely on the object still being there, hence the null test.
void TextReflesh::Rebuild(const FontAtlasInfo&) {
    GameObject* go = gameObjectOrNull();
    if (!go) return;
    if (!go->activeInHierarchy()) {
        Debug::Log("★text" + go->name + ":texture更新なし");
        return;
    }
    Debug::Log("★text" + go->name + ":texture更新");
    if (auto text = go->GetComponent<Text>()) text->FontTextureChanged();
}

void TextReflesh::AttachAll() {
    // The argument true takes in inactive objects; AttachUnder passes false and leaves them out.
    for (const Ref<Text>& text : GameObject::FindObjectsOfType<Text>(true)) {
        if (!text || !NeedsRefresher(*text)) continue;
        GameObject* go = text->gameObject();
        Debug::Log(go->name + "にTextRefleshを追加");
        go->AddComponent<TextReflesh>();
    }
}

void TextReflesh::AttachUnder(GameObject& root) {
    for (const Ref<Text>& text : root.GetComponentsInChildren<Text>(false)) {
        if (!text || !NeedsRefresher(*text)) continue;
        GameObject* go = text->gameObject();
        Debug::Log("生成したプレファブ:" + go->name + "TextRefleshを追加");
        go->AddComponent<TextReflesh>();
    }
}

// Goes through the texts rather than the components, and skips those that carry none.
void TextReflesh::DeleteAll() {
    for (const Ref<Text>& text : GameObject::FindObjectsOfType<Text>(true)) {
        if (!text) continue;
        GameObject* go = text->gameObject();
        Ref<TextReflesh> refresher = go->GetComponent<TextReflesh>();
        if (!refresher) continue;
        Debug::Log(go->name + "のTextRefleshを削除");
        Destroy(refresher);
    }
}
