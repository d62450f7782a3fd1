#pragma once
// The one modal confirmation dialog. Declared so far: its kinds, its three answer buttons (which log and do
// nothing until the dialog is built) and the parts of the language dialog the shell's language choice sets.
#include <memory>

#include "dialogs/records/ECONFIRM.h"
#include "engine/core/Debug.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"

class ConfirmManager : public Behaviour {
public:
    using ECONFIRM = ::ECONFIRM;

    // ---- language dialog ----
    Ref<Text> UiLANGUAGE_TEXT;  // the current language's code
    // One radio button per language; each object carries an Image.
    Ref<GameObject> UiOPT_LANGUAGE_JAPAN, UiOPT_LANGUAGE_ENGLISH, UiOPT_LANGUAGE_S_CHINESE, UiOPT_LANGUAGE_T_CHINESE,
        UiOPT_LANGUAGE_FRENCH, UiOPT_LANGUAGE_SPAINISH, UiOPT_LANGUAGE_DEUTSCH, UiOPT_LANGUAGE_BRAZILIAN,
        UiOPT_LANGUAGE_KOREAN, UiOPT_LANGUAGE_ITALIAN, UiOPT_LANGUAGE_HINDI;
    std::shared_ptr<Sprite> RadioImage;       // not chosen
    std::shared_ptr<Sprite> RadioCheckImage;  // chosen

    // Every language radio shows RadioImage.
    void LanguageSwitchOff();

    void PushClose() { Debug::Log("ConfirmManager.PushClose: no dialog yet"); }
    void PushCANCEL() { Debug::Log("ConfirmManager.PushCANCEL: no dialog yet"); }
    void PushOK() { Debug::Log("ConfirmManager.PushOK: no dialog yet"); }
};

// The dialog's canvas "UiCONFIRM".
Ref<GameObject> MakeConfirmManager();
