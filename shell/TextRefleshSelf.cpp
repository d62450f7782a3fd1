/*
 * Subscribes a text to font rebuilds for the lifetime of its component, which is placed by hand
 * and not by the static functions of TextReflesh.
 */
#include "shell/TextRefleshSelf.h"

#include "engine/core/Debug.h"
#include "engine/ui/Text.h"

void TextRefleshSelf::Awake() {
    rebuilt_ = LocalizationSettings::Instance().OnFontTextureRebuilt([this](const FontAtlasInfo& f) { Rebuild(f); });
}

void TextRefleshSelf::OnDestroy() {
    GameObject* go = gameObjectOrNull();
    if (!go) return;
    Debug::Log("★text" + go->name + ":セルフコールバック削除");
    rebuilt_.Cancel();
}

// There is no test for an active object, unlike in TextReflesh: nothing here runs when the object
// is activated later, so the text has to be told now.
void TextRefleshSelf::Rebuild(const FontAtlasInfo&) {
    GameObject* go = gameObjectOrNull();
    if (!go) return;
    Debug::Log("★text" + go->name + ":セルフtexture更新");
    if (auto text = go->GetComponent<Text>()) text->FontTextureChanged();
}
