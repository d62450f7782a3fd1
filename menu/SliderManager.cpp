/*
 * Colours a bar's fill by its slider value and sets the fill's blinking, with colours from the
 * shell object found in Awake, or from Palette without one.
 */
#include "menu/SliderManager.h"

#include "battle/Blinker.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "menu/rules/BarAlert.h"
#include "shell/GameManager.h"
#include "shell/Palette.h"

void SliderManager::Awake() {
    Ref<GameObject> shell = GameObject::Find(::GameManager::kObjectName);
    GameManager = ComponentOf<::GameManager>(shell);
}

void SliderManager::OnChange() {
    if (!ALERTFLG || !slider || !sliderFill) return;
    const Color alert = GameManager ? GameManager->COLROR_ALERT : Palette::COLROR_ALERT;
    const Color normal = GameManager ? GameManager->COLROR_Y : Palette::COLROR_Y;
    const BarLook look = BarAlertLook(slider->value(), slider->maxValue(), ALERTLINE, ALERTLINE2);
    Ref<Blinker> blink = sliderFill->gameObject()->GetComponent<Blinker>();
    // Set on every change that gets here, so a bar that fills up again also stops blinking.
    if (blink) blink->SetEnabled(look == BarLook::Blinking);
    sliderFill->color = look == BarLook::Normal ? normal : alert;
}
