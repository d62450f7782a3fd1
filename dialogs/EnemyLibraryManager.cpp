/*
 * Shows one enemy's weaknesses on nine icons, one for each strike kind and element the panel
 * knows. SetData first wipes the row and then marks the icons named by the enemy's two lists, so
 * the same panel can serve one enemy after another. The factory builds the icons from a table and
 * stores each in its member of the panel, which is how SetData reaches them later.
 */
#include "dialogs/EnemyLibraryManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKit.h"
#include "shell/Palette.h"

using CR = CharaData::ECRUSH;
using EL = CharaData::EELEMNT;

// SetData writes only to icons that its lists mention, so without this reset the marks of the
// enemy shown before would stay. Icons that were not assigned are skipped.
void EnemyLibraryManager::Clear() {
    for (const Ref<WRIIconManager>* icon : {&SLASH, &STRIKE, &THRUST, &SHOT, &FLAME, &FREEZ, &THUNDER, &STORM, &GRAND})
        if (*icon) (*icon)->SetIcon(CharaData::EWEAK::NO);
}

void EnemyLibraryManager::SetData(const std::vector<CharaData::WeakCrush>& crushes,
                                  const std::vector<CharaData::WeakElement>& elements) {
    Clear();
    for (const auto& w : crushes) {
        // Picks the address of the matching member, so one line below serves all four kinds. A
        // kind with no icon, such as NO, gives nullptr and its entry is ignored.
        const Ref<WRIIconManager>* icon = w.eCRUSH == CR::SLASH    ? &SLASH
                                          : w.eCRUSH == CR::THRUST ? &THRUST
                                          : w.eCRUSH == CR::STRIKE ? &STRIKE
                                          : w.eCRUSH == CR::SHOT   ? &SHOT
                                                                   : nullptr;
        if (icon && *icon) (*icon)->SetIcon(w.eWEAK);
    }
    for (const auto& w : elements) {
        // The element names differ from the icon names: ICE goes to FREEZ, VOLT to THUNDER, WIND
        // to STORM and GROUND to GRAND. HEAL and NO have no icon here and are dropped.
        const Ref<WRIIconManager>* icon = w.eELEMNT == EL::FLAME    ? &FLAME
                                          : w.eELEMNT == EL::ICE    ? &FREEZ
                                          : w.eELEMNT == EL::VOLT   ? &THUNDER
                                          : w.eELEMNT == EL::WIND   ? &STORM
                                          : w.eELEMNT == EL::GROUND ? &GRAND
                                                                    : nullptr;
        if (icon && *icon) (*icon)->SetIcon(w.eWEAK);
    }
}

Ref<GameObject> MakeEnemyLibraryManager(Transform* parent) {
    auto root = ObjectBuilder::With<RectTransform>("UiLIBRARY_ENEMYINFO", parent);
    UiKit::SetSize(root, {900, 70});
    Ref<EnemyLibraryManager> panel = root.Add<EnemyLibraryManager>();
    struct Icon {
        const char* name;
        const char* letter;
        // A pointer to member, so the loop can store each new icon in the right field of the
        // panel. A new icon needs a row in the table, a member, a place in Clear and a case in
        // SetData.
        Ref<WRIIconManager> EnemyLibraryManager::*field;
    };
    const Icon icons[] = {
        {"SLASH", "斬", &EnemyLibraryManager::SLASH},     {"STRIKE", "打", &EnemyLibraryManager::STRIKE},
        {"THRUST", "突", &EnemyLibraryManager::THRUST},   {"SHOT", "射", &EnemyLibraryManager::SHOT},
        {"FLAME", "火", &EnemyLibraryManager::FLAME},     {"FREEZ", "氷", &EnemyLibraryManager::FREEZ},
        {"THUNDER", "雷", &EnemyLibraryManager::THUNDER}, {"STORM", "風", &EnemyLibraryManager::STORM},
        {"GRAND", "土", &EnemyLibraryManager::GRAND},
    };
    // Nine icons at a pitch of 100 run from -400 to 400. Each is 60 wide, so the row spans -430 to
    // 430 and fits the 900 wide root.
    float x = -400;
    for (const Icon& icon : icons) {
        auto b = UiKit::Box(root, icon.name, {x, 0, 0}, {60, 60});
        auto plate = b.Add<Image>();
        plate->color = Color(1, 1, 1, 0.5f);
        plate->raycastTarget = false;
        Ref<Text> letter =
            UiKit::Label(b, "Letter", "", {0, 0, 0}, {60, 60}, 28, TextAnchor::MiddleCenter, Palette::COLROR_DB);
        letter->raycastTarget = false;
        letter->resizeTextForBestFit = true;  // three letters or a word in some languages
        letter->resizeTextMinSize = 14;
        letter->resizeTextMaxSize = 28;
        Ref<Text> mark =
            UiKit::Label(b, "VolumeIcon", "", {22, 20, 0}, {50, 50}, 30, TextAnchor::MiddleCenter, Palette::COLROR_Y);
        mark->raycastTarget = false;
        // The label objects and the letter are all handed to the icon before ShowLetter is called.
        // The label itself starts empty; the letter travels through letterWord.
        Ref<WRIIconManager> wri = b.Add<WRIIconManager>();
        wri->VolumeIcon = Ref<GameObject>(mark->gameObject());
        wri->Letter = Ref<GameObject>(letter->gameObject());
        wri->letterWord = icon.letter;
        wri->ShowLetter();
        (*panel).*icon.field = wri;
        x += 100;
    }
    return root.object();
}
