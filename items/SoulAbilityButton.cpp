#include "items/SoulAbilityButton.h"

#include "battle/BattleManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "shell/Palette.h"

void MakeSoulAbilityButton(Ref<BattleManager> bm, ObjectBuilder& canvas) {
    // Room for the worn flow's name in 14 px letters beside its icon, on two lines where it is long.
    auto button = UiKit::Box(canvas, "UiSOULABI_BUTTON", {-355, 570, 0}, {350, 80});
    Ref<Image> plate = button.Add<Image>();
    plate->color = Palette::COLROR_DBA;
    Ref<Button> tap = button.Add<Button>();
    button.Add<AudioSource>();
    Ref<BattleManager> director = bm;
    tap->onClick.AddListener([director] {
        if (director) director->TouchSoulAbi();
    });

    // The worn ability's icon (a placeholder until its catalogue entry names a picture) and name.
    auto icon = UiKit::Box(button, "UiSOULABI_ICON", {-148, 0, 0}, {48, 48});
    Ref<Image> iconImage = icon.Add<Image>();
    iconImage->sprite = Sprite::Placeholder("FLOW", {48, 48});
    iconImage->color = Palette::COLROR_BLUE;
    iconImage->raycastTarget = false;
    Ref<Text> name = UiKit::Label(button, "UiSOULABI_NAME", "", {27, 0, 0}, {290, 76}, 29, TextAnchor::MiddleLeft,
                                  Palette::COLROR_Y);
    name->raycastTarget = false;

    // The firing's burst over the button.
    auto fx = button.Child("UiSOULABI_BUTTON_FX");
    auto ps = fx.Add<ParticleSystem>();
    ps->main.loop = false;
    ps->main.playOnAwake = false;
    ps->main.duration = 0.4f;
    ps->main.startLifetime = 0.5f;
    ps->main.startSize = 18;
    ps->main.startSpeed = 180;
    ps->main.startColor = Color(0.55f, 0.85f, 1, 1);
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {{0, 24}};
    ps->shape.angle = 180;
    ps->renderer.sortingOrder = 60;

    bm->UiSOULABI_BUTTON = button.object();
    bm->UiSOULABI_ICON = icon.object();
    bm->UiSOULABI_NAME = name;
    bm->UiSOULABI_BUTTON_FX = fx.object();
    bm->UiSOULABI_BUTTON->SetActive(false);
}
