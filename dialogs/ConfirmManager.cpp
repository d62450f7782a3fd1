#include "dialogs/ConfirmManager.h"

#include "engine/ui/Image.h"
#include "shell/CanvasScaleManager.h"

void ConfirmManager::LanguageSwitchOff() {
    for (const Ref<GameObject>* radio :
         {&UiOPT_LANGUAGE_JAPAN, &UiOPT_LANGUAGE_ENGLISH, &UiOPT_LANGUAGE_S_CHINESE, &UiOPT_LANGUAGE_T_CHINESE,
          &UiOPT_LANGUAGE_FRENCH, &UiOPT_LANGUAGE_SPAINISH, &UiOPT_LANGUAGE_DEUTSCH, &UiOPT_LANGUAGE_BRAZILIAN,
          &UiOPT_LANGUAGE_KOREAN, &UiOPT_LANGUAGE_ITALIAN, &UiOPT_LANGUAGE_HINDI}) {
        if (!*radio) continue;
        if (auto image = (*radio)->GetComponent<Image>()) image->sprite = RadioImage;
    }
}

Ref<GameObject> MakeConfirmManager() {
    auto confirm = MakeScreenCanvas("UiCONFIRM", 50);
    confirm.Add<ConfirmManager>();
    return confirm.object();
}
