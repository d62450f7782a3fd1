#pragma once
// A row of the reference window's enemy library: "007_NAME" and its four drop boxes (N, R, SR, UR); a tap
// fills the dialog's library page with the enemy's picture, numbers, stats, elements, weaknesses and drops.
#include <string>
#include <vector>

#include "battle/records/CharaData.h"
#include "dialogs/rules/LibraryRows.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "menu/records/StatusData.h"

struct EnemyObject;

class LibraryConManager : public Behaviour {
public:
    static constexpr const char* kTemplate = "LICon";

    int SEQ = 0;    // the enemy's number in the enemy sheet
    int COUNT = 0;  // defeats
    bool FIND = false;
    Ref<Text> UiNAME, UiESQ;
    Ref<Text> UiN, UiR, UiSR, UiUR;  // each with a CanvasGroup
    std::string N_NAME, R_NAME, SR_NAME, UR_NAME;
    Template UiStatusLabelPrefab{"StatusLabel"};

    void Set(const LibraryRows::Entry& entry, const std::string& name, bool find);
    void SetDrop(bool eflg, bool cflg, const Ref<Text>& box);
    void SetStatus(const std::vector<IBUTTON::StatusData>& rows, const Ref<GameObject>& panel);
    void Touch();

    // GetCrushString, GetElementString, GetWeakString: a kind's caption (the weak marks untranslated).
    std::string GetCrushString(CharaData::ECRUSH kind) const;
    std::string GetElementString(CharaData::EELEMNT kind) const;
    static std::string GetWeakString(CharaData::EWEAK weak);
};

// The enemy sheet the party hub keeps (loaded on first use), else the shell's copy; null without either.
const EnemyObject* LibrarySheet();

// Registers the row template "LICon" (idempotent).
void RegisterLibraryConTemplate();
