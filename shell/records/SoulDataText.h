#pragma once
// The shell's authored text entries keyed by tutorial page and mission (SoulDataRecord::Tutorial,
// SoulDataRecord::Mission and their per-language rows). They are word-table data, not part of the save record.
#include <string>
#include <vector>

#include "cutscenes/records/ECUTID.h"
#include "dialogs/records/ECONFIRM.h"
#include "shell/records/ELANG.h"
#include "shell/records/SoulDataRecord.h"

struct SoulDataRecord::CTITLE {
    ELANG LANG = ELANG::JAPANESE;
    std::string Title;
    template <class V>
    void Fields(V& v) {
        v("LANG", LANG);
        v("Title", Title);
    }
};

struct SoulDataRecord::Tutorial {
    ECONFIRM TutorialID = ECONFIRM::TILTE;
    std::string Title;
    std::vector<CTITLE> Titles;
    int ID = 0;
    template <class V>
    void Fields(V& v) {
        v("TutorialID", TutorialID);
        v("Title", Title);
        v("Titles", Titles);
        v("ID", ID);
    }
};

struct SoulDataRecord::CMISSION_TITLE {
    ELANG LANG = ELANG::JAPANESE;
    std::string TITLE;
    template <class V>
    void Fields(V& v) {
        v("LANG", LANG);
        v("TITLE", TITLE);
    }
};

struct SoulDataRecord::CMISSION_STORY {
    ELANG LANG = ELANG::JAPANESE;
    std::string STORY;
    template <class V>
    void Fields(V& v) {
        v("LANG", LANG);
        v("STORY", STORY);
    }
};

struct SoulDataRecord::Mission {
    int ID = 0;
    int SUB_ID = 0;
    std::string TITLE;
    std::vector<CMISSION_TITLE> TITLEs;
    std::string STORY;
    std::vector<CMISSION_STORY> STORIEs;
    CUT::ECUTID SHOW_CUTID = CUT::ECUTID::NONE;  // shown once this cut is cleared
    CUT::ECUTID CLEAR_CUTID = CUT::ECUTID::NONE;
    std::vector<CUT::ECUTID> CLEAR_CUTIDs;
    bool MAIN_FLG = true;  // a main mission
    template <class V>
    void Fields(V& v) {
        v("ID", ID);
        v("SUB_ID", SUB_ID);
        v("TITLE", TITLE);
        v("TITLEs", TITLEs);
        v("STORY", STORY);
        v("STORIEs", STORIEs);
        v("SHOW_CUTID", SHOW_CUTID);
        v("CLEAR_CUTID", CLEAR_CUTID);
        v("CLEAR_CUTIDs", CLEAR_CUTIDs);
        v("MAIN_FLG", MAIN_FLG);
    }
};

// A mission or dictionary line of the reference window, sorted for display.
struct SoulDataRecord::MissionOrder : SoulDataRecord::Mission {
    bool CLEAR = false;
    int SORTKEY = 0;
    template <class V>
    void Fields(V& v) {
        Mission::Fields(v);
        v("CLEAR", CLEAR);
        v("SORTKEY", SORTKEY);
    }
};
