#include "battle/WRIIconManager.h"

#include <string>

#include "battle/rules/WeakIconStyle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"

void WRIIconManager::Awake() { GameManager = GameObject::Find("GameManager"); }

void WRIIconManager::SetIcon(CharaData::EWEAK weak) {
    auto style = WeakIconStyleFor(weak);
    if (!style) return;
    if (auto image = GetComponent<Image>()) image->color = Color(1, 1, 1, style->iconAlpha);
    Ref<Text> mark = ComponentOf<Text>(VolumeIcon);
    if (!mark) return;
    Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager);
    mark->text = style->mark.empty() ? "" : gm ? gm->ConvT_WORD(style->mark) : std::string(style->mark);
    if (style->fontSize) mark->fontSize = *style->fontSize;
    if (style->markColor) mark->color = *style->markColor;
}
