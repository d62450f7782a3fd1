#pragma once
// The reference window in the main menu's navi window: one list with four tabs, the unlocked tutorial pages,
// the shown missions, the enemy library from the save's defeat log and the dictionary. The tab last opened is
// kept in the save record (SoulData.LV), so it travels with the slot. Rows are rebuilt from the record and
// the shell's text lists each time a tab opens; a row's tap opens its page in the dialog, whose CLOSE opens
// the same tab again.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class GameManager;
class MainManager;
class SoulData;

class TutorialManager : public Behaviour {
public:
    // The tabs as the save record numbers them.
    enum Tab { REFERENCE = 1, MISSION = 2, LIBRARY = 3, DICTIONARY = 4 };

    Template TRConPrefab{"TRCon"}, MIConPrefab{"MICon"}, LIConPrefab{"LICon"}, DIConPrefab{"DICon"};
    Ref<GameObject> TRContent;  // the parent of every row
    Ref<Text> UiTITLE;
    Ref<Button> UiREFERENCE_BUTTON, UiMISSION_BUTON, UiLIBRARY_BUTON, UiDICTIONARY_BUTON;
    Ref<Text> UiREFERENCE_BUTTON_TEXT, UiMISSION_BUTON_TEXT, UiLIBRARY_BUTON_TEXT, UiDICTIONARY_BUTON_TEXT;
    bool CHEKC_FLG = false;  // opened by the event director's navi check

    Ref<GameObject> GameManager, ItemManager, MainManager;

    void Awake() override;

    void Open();
    void OpenMission();
    void OpenLibrary();
    void OpenDictionary();
    // Destroys the rows and clears CHEKC_FLG.
    void Close();
    static bool GetFlg(int value) { return value == 1; }

private:
    // Steps 1 to 6 of every tab: the no-data line and the library's help button, the stored tab, the
    // sound, the title, the tab buttons, and no rows left.
    void BeginTab(Tab tab, const char* title);
    void EndTab();
    Ref<GameObject> AddRow(const Template& t);
    void DestroyRows();
    ::GameManager* Shell() const;
    ::MainManager* Menu() const;
    ::SoulData* Record() const;
};

// The window "UiTUTORIAL" under `parent` (the navi window's plate): title, four tab buttons and a scrolling
// list; hidden until the main menu opens it.
Ref<GameObject> MakeTutorialManager(Transform* parent);
