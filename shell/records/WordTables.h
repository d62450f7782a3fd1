#pragma once
// The shell's word tables and text lists as authored (assets/shell/WordTables.json), under the names the
// shell holds them by. The translation import fills this file; the game reads it once and never changes it.
#include <vector>

#include "shell/records/CCHANGE.h"
#include "shell/records/CTALKDATA.h"
#include "shell/records/SoulDataRecord.h"
#include "shell/records/SoulDataText.h"

struct WordTables {
    static constexpr const char* kPath = "shell/WordTables";

    std::vector<CCHANGE> CCHANGEs;    // general words: labels, messages, banners
    std::vector<CCHANGE> CEVENTSs;    // area, town-event and dungeon names
    std::vector<CCHANGE> CMATEIRALs;  // material texts of items
    std::vector<CCHANGE> CCUTTALKs;   // cut-scene talk
    std::vector<CCHANGE> COBJTALKs;   // talk of dungeon room objects
    std::vector<CTALKDATA> CTALKS;    // battle talk, one record per character and language
    std::vector<SoulDataRecord::Tutorial> Tutorial;
    std::vector<SoulDataRecord::Mission> Mission;
    std::vector<SoulDataRecord::Mission> Dictionary;

    template <class V>
    void Fields(V& v) {
        v("CCHANGEs", CCHANGEs);
        v("CEVENTSs", CEVENTSs);
        v("CMATEIRALs", CMATEIRALs);
        v("CCUTTALKs", CCUTTALKs);
        v("COBJTALKs", COBJTALKs);
        v("CTALKS", CTALKS);
        v("Tutorial", Tutorial);
        v("Mission", Mission);
        v("Dictionary", Dictionary);
    }
};
