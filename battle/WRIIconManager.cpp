/*
 * Fills a weakness icon in two stages: Awake finds the game manager and writes the letter, then
 * SetIcon rewrites the letter and applies the style found for the weakness to the image and the
 * mark.
 */
#include "battle/WRIIconManager.h"

#include <string>

#include "battle/rules/WeakIconStyle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"

// The initial reads in the player's language from the moment the icon is made, before its weakness is set.
void WRIIconManager::Awake() {
    GameManager = GameObject::Find("GameManager");
    ShowLetter();
}

void WRIIconManager::ShowLetter() {
    if (Ref<Text> letter = ComponentOf<Text>(Letter); letter && !letterWord.empty())
        letter->text = LongLived::Word(ComponentOf<::GameManager>(GameManager), letterWord);
}

void WRIIconManager::SetIcon(CharaData::EWEAK weak) {
    Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager);
    ShowLetter();
    auto style = WeakIconStyleFor(weak);
    // Without a style, image and mark stay as they were.
    if (!style) return;
    if (auto image = GetComponent<Image>()) image->color = Color(1, 1, 1, style->iconAlpha);
    Ref<Text> mark = ComponentOf<Text>(VolumeIcon);
    if (!mark) return;
    // An empty mark clears the text left by an earlier call.
    mark->text = style->mark.empty() ? "" : LongLived::Word(gm, style->mark);
    if (style->fontSize) mark->fontSize = *style->fontSize;
    if (style->markColor) mark->color = *style->markColor;
}
