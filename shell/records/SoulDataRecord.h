#pragma once
// The saved fields of the save record SoulData, in declaration order: the slots store them under these names
// in this order. The SoulData component carries them; keeping them in a plain record lets a load read into a
// copy and take it only when the whole file is sound.
//
// Fields whose name says one thing and whose use is another: ID (the vessel's id), LV (the reference window's
// last tab), EXP (screen-height step), TOTALEXP (mute: 1 muted), NEXTEXP (best strange-gate score), COUNT
// (loop count), OP_LIGHT (screen size), CANCELUNION (a stairs move), and in CDats the record with ID 8, whose
// non-empty TALK_ITEM_MEDIC_NO switches screen effects off.
#include <memory>
#include <string>
#include <vector>

#include "battle/records/CData.h"
#include "cutscenes/records/ECUTID.h"
#include "dialogs/records/ECONFIRM.h"
#include "dialogs/records/Mission.h"
#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/io/Record.h"
#include "items/records/ItemData.h"
#include "shell/records/EBATTLEMODE.h"
#include "shell/records/EGAMEMODE.h"
#include "shell/records/ESORTKEY.h"
#include "shell/records/ESOUND.h"
#include "shell/records/ETIMECATEGORY.h"
#include "shell/records/EWEATHER.h"
#include "world/records/ADRESS.h"
#include "world/records/EDUNGEONID.h"
#include "world/records/EROOMID.h"
#include "world/records/EWAY.h"

namespace ITEM {
class ItemObjects;
}
struct CharaObject;

struct SoulDataRecord {
    using ESOUND = ::ESOUND;
    using EGAMEMODE = ::EGAMEMODE;
    using EBATTLEMODE = ::EBATTLEMODE;
    using ETIMECATEGORY = ::ETIMECATEGORY;
    using EWEATHER = ::EWEATHER;

    // A tutorial page unlocked, and whether it was read.
    struct TutorialData {
        ECONFIRM TutorialID = ECONFIRM::TILTE;
        bool OPEN_FLG = false;
        template <class V>
        void Fields(V& v) {
            v("TutorialID", TutorialID);
            v("OPEN_FLG", OPEN_FLG);
        }
    };
    // A room object already opened.
    struct OpenOBJECT {
        DUN::EDUNGEONID DUNGEONID = DUN::EDUNGEONID::NOTHING;
        std::string OBJID;
        template <class V>
        void Fields(V& v) {
            v("DUNGEONID", DUNGEONID);
            v("OBJID", OBJID);
        }
    };
    // A dungeon room visited (the floor map).
    struct OpenDROOM {
        DUN::EDUNGEONID DUNGEONID = DUN::EDUNGEONID::NOTHING;
        int FLOOR = 0;
        DUN::EROOMID ROOMID = DUN::EROOMID::NOTHING;
        template <class V>
        void Fields(V& v) {
            v("DUNGEONID", DUNGEONID);
            v("FLOOR", FLOOR);
            v("ROOMID", ROOMID);
        }
    };
    struct DisasterState {
        DUN::EDUNGEONID DID = DUN::EDUNGEONID::NOTHING;
        int ID = 0;
        bool CLEAR_FLG = false;
        template <class V>
        void Fields(V& v) {
            v("DID", DID);
            v("ID", ID);
            v("CLEAR_FLG", CLEAR_FLG);
        }
    };
    struct Collapse {
        DUN::EDUNGEONID DUNGEONID = DUN::EDUNGEONID::NOTHING;
        int COLLAPSE_COUNT = 0, COLLAPSE_RATE = 0, NOP = 0, NOP_ESCAPE = 0, NOP_DEATH = 0, SALVAGE = 0;
        template <class V>
        void Fields(V& v) {
            v("DUNGEONID", DUNGEONID);
            v("COLLAPSE_COUNT", COLLAPSE_COUNT);
            v("COLLAPSE_RATE", COLLAPSE_RATE);
            v("NOP", NOP);
            v("NOP_ESCAPE", NOP_ESCAPE);
            v("NOP_DEATH", NOP_DEATH);
            v("SALVAGE", SALVAGE);
        }
    };
    // Records that are not saved; each is defined in its own header.
    struct DayOfDisater;    // shell/records/SoulDataDisaster.h
    struct Tutorial;        // shell/records/SoulDataText.h
    struct CTITLE;          // shell/records/SoulDataText.h
    struct Mission;         // shell/records/SoulDataText.h
    struct CMISSION_TITLE;  // shell/records/SoulDataText.h
    struct CMISSION_STORY;  // shell/records/SoulDataText.h
    struct MissionOrder;    // shell/records/SoulDataText.h

    int SLOT = 0;  // the party hub sorts its records by it; never written by the game
    std::vector<ITEM::ItemData> itemDatas;
    bool ITEM_INIT = false;  // false marks a new game
    bool VIBE = true;
    ESOUND SOUND = ESOUND::MID;
    EGAMEMODE GAMEMODE = EGAMEMODE::NORMAL;
    EBATTLEMODE BATTLEMODE = EBATTLEMODE::NORMAL;
    int ID = 0;  // the vessel's character id
    int LV = 0;  // the reference window's last tab, 1 to 4
    int SOUL = 0;
    int MAXSOUL = 0;
    int SOULLIMIT = 0;
    std::string NAME;
    std::vector<int> SHOWMAPEVENTSs;       // town events whose cut scene has run
    std::vector<CUT::ECUTID> CLEAREVENTs;  // the game's progress
    std::vector<CUT::ECUTID> CLEAREVENTALLs;
    EV::ADRESS aDRESS = EV::ADRESS::Unspecified;
    Vector3 CITYPOS;
    CUT::ECUTID eCUTID = CUT::ECUTID::NONE;  // the cut scene the director plays next
    int YEN = 0;
    int SOULFRAGMENT = 0;
    int DUNGEON_LIFE_MIN = 0;  // minutes left of the dungeon's time limit
    int EXP = 0;               // screen-height step, -6 to 4
    int TOTALEXP = 0;          // mute: 1 muted, 0 not
    int NEXTEXP = 0;           // best score of a won strange-gate battle
    bool OP_SCROLL = true;
    bool OP_CRT = false;
    bool OP_LIGHT = true;  // true keeps the canvas at SCALE
    bool OP_PPSA = true;
    ITEM::ItemData UTSUWA;  // the vessel item worn
    // Soul-bit slots: open flags and the soul bit in each (UID 0 empty); a closed slot is stored all the same.
    bool S1FLG = false;
    ITEM::ItemData SOULBIT1;
    bool S2FLG = false;
    ITEM::ItemData SOULBIT2;
    bool S3FLG = false;
    ITEM::ItemData SOULBIT3;
    bool S4FLG = false;
    ITEM::ItemData SOULBIT4;
    bool S5FLG = false;
    ITEM::ItemData SOULBIT5;
    int HOUR = 0;
    int MIN = 0;
    int DAY = 0;
    Color ENVCOLOR;
    CSO::ESORTKEY EQUIPSORT = CSO::ESORTKEY::GET;
    bool EQUIPASC = false;
    float FIRSTTOUCHWAIT = 3.0f;
    int COUNT = 1;     // loop count; never changed by the game
    int PLAYTIME = 0;  // seconds
    bool STOP_PLAYTIME_FLG = true;
    bool CANCELUNION = false;  // the last room move was through stairs
    int MAINCHARAID = 8;
    EWEATHER WEATHER = EWEATHER::SUNNY;
    bool DUNGEON_FLG = false;  // saved inside a dungeon; loading re-enters it
    int CURRENT_EVENTID = 0;
    DUN::EWAY DUNGEON_MOVEPOS = DUN::EWAY::NORTH_WEST;
    Vector3 DUNGEON_POS;
    Quaternion DUNGEON_ROTATE;
    bool DUNGEON_TURN = false;
    int DUNGEON_PREV_FLOOR = 0;
    DUN::EROOMID DUNGEON_PREV_ROOMID = DUN::EROOMID::NOTHING;
    std::vector<OpenOBJECT> OPEN_OBJECTs;
    std::vector<DUN::EDUNGEONID> CLEAR_DUNGEONIDs;
    std::vector<OpenDROOM> OPEN_DUNGEON_FLOOR_ROOMs;
    DUN::EDUNGEONID CURRENT_DUNGEON = DUN::EDUNGEONID::NOTHING;
    int CURRENT_DUNGEON_FLOOR = 0;
    DUN::EROOMID CURRENT_DUNGEON_ROOM = DUN::EROOMID::NOTHING;
    ETIMECATEGORY TIMECATEGORY = ETIMECATEGORY::NO;
    std::vector<MIS::Mission> MISSION_ORDERs;
    std::vector<Collapse> COLLAPSEs;
    std::vector<DisasterState> DISASTERSTATEs;
    std::vector<TutorialData> TutorialDatas;
    // Party and reserve. Shared: the party list and each battle actor's state hold these same records.
    std::vector<std::shared_ptr<CData>> CDats;
    // Town events whose one-time treasure was taken. Last, so older files load.
    std::vector<int> TREASURE_EVENTIDs;

    template <class V>
    void Fields(V& v) {
        v("SLOT", SLOT);
        v("itemDatas", itemDatas);
        v("ITEM_INIT", ITEM_INIT);
        v("VIBE", VIBE);
        v("SOUND", SOUND);
        v("GAMEMODE", GAMEMODE);
        v("BATTLEMODE", BATTLEMODE);
        v("ID", ID);
        v("LV", LV);
        v("SOUL", SOUL);
        v("MAXSOUL", MAXSOUL);
        v("SOULLIMIT", SOULLIMIT);
        v("NAME", NAME);
        v("SHOWMAPEVENTSs", SHOWMAPEVENTSs);
        v("CLEAREVENTs", CLEAREVENTs);
        v("CLEAREVENTALLs", CLEAREVENTALLs);
        v("aDRESS", aDRESS);
        v("CITYPOS", CITYPOS);
        v("eCUTID", eCUTID);
        v("YEN", YEN);
        v("SOULFRAGMENT", SOULFRAGMENT);
        v("DUNGEON_LIFE_MIN", DUNGEON_LIFE_MIN);
        v("EXP", EXP);
        v("TOTALEXP", TOTALEXP);
        v("NEXTEXP", NEXTEXP);
        v("OP_SCROLL", OP_SCROLL);
        v("OP_CRT", OP_CRT);
        v("OP_LIGHT", OP_LIGHT);
        v("OP_PPSA", OP_PPSA);
        v("UTSUWA", UTSUWA);
        v("S1FLG", S1FLG);
        v("SOULBIT1", SOULBIT1);
        v("S2FLG", S2FLG);
        v("SOULBIT2", SOULBIT2);
        v("S3FLG", S3FLG);
        v("SOULBIT3", SOULBIT3);
        v("S4FLG", S4FLG);
        v("SOULBIT4", SOULBIT4);
        v("S5FLG", S5FLG);
        v("SOULBIT5", SOULBIT5);
        v("HOUR", HOUR);
        v("MIN", MIN);
        v("DAY", DAY);
        v("ENVCOLOR", ENVCOLOR);
        v("EQUIPSORT", EQUIPSORT);
        v("EQUIPASC", EQUIPASC);
        v("FIRSTTOUCHWAIT", FIRSTTOUCHWAIT);
        v("COUNT", COUNT);
        v("PLAYTIME", PLAYTIME);
        v("STOP_PLAYTIME_FLG", STOP_PLAYTIME_FLG);
        v("CANCELUNION", CANCELUNION);
        v("MAINCHARAID", MAINCHARAID);
        v("WEATHER", WEATHER);
        v("DUNGEON_FLG", DUNGEON_FLG);
        v("CURRENT_EVENTID", CURRENT_EVENTID);
        v("DUNGEON_MOVEPOS", DUNGEON_MOVEPOS);
        v("DUNGEON_POS", DUNGEON_POS);
        v("DUNGEON_ROTATE", DUNGEON_ROTATE);
        v("DUNGEON_TURN", DUNGEON_TURN);
        v("DUNGEON_PREV_FLOOR", DUNGEON_PREV_FLOOR);
        v("DUNGEON_PREV_ROOMID", DUNGEON_PREV_ROOMID);
        v("OPEN_OBJECTs", OPEN_OBJECTs);
        v("CLEAR_DUNGEONIDs", CLEAR_DUNGEONIDs);
        v("OPEN_DUNGEON_FLOOR_ROOMs", OPEN_DUNGEON_FLOOR_ROOMs);
        v("CURRENT_DUNGEON", CURRENT_DUNGEON);
        v("CURRENT_DUNGEON_FLOOR", CURRENT_DUNGEON_FLOOR);
        v("CURRENT_DUNGEON_ROOM", CURRENT_DUNGEON_ROOM);
        v("TIMECATEGORY", TIMECATEGORY);
        v("MISSION_ORDERs", MISSION_ORDERs);
        v("COLLAPSEs", COLLAPSEs);
        v("DISASTERSTATEs", DISASTERSTATEs);
        v("TutorialDatas", TutorialDatas);
        v("CDats", CDats);
        v("TREASURE_EVENTIDs", TREASURE_EVENTIDs);
    }

    // The first character record with this id, or empty.
    std::shared_ptr<CData> FindChara(int id) const;

    // Checks what the types alone can't: counts that can't be negative, numbers used as positions or
    // indices, the character records the game relies on, and (with a catalogue) the items' ids.
    // Each error names the file and the field.
    std::vector<RecordError> Validate(const std::string& file = {}, const ITEM::ItemObjects* catalogue = nullptr) const;
};

// Reads a save document into `live`. Wrong types, unknown enumeration values and everything Validate finds
// are errors; on any error `live` is left exactly as it was.
std::vector<RecordError> ReadSoulData(const OrderedJson& doc, SoulDataRecord& live, const std::string& file = {},
                                      const ITEM::ItemObjects* catalogue = nullptr);
// The same from a flat document, as a slot load reads it.
std::vector<RecordError> ReadSoulData(const FlatJson::Value& doc, SoulDataRecord& live, const std::string& file = {},
                                      const ITEM::ItemObjects* catalogue = nullptr);

// Reads the new-game template (the slot-0 content, assets/soul/SoulData0.json, enumerations by name) into a
// fresh record. Besides Validate, every character record needs a row in the character template asset.
std::vector<RecordError> ReadSoulDataTemplate(const OrderedJson& doc, const std::string& file,
                                              const ITEM::ItemObjects& items, const CharaObject& charas,
                                              SoulDataRecord& out);
std::vector<RecordError> LoadSoulDataTemplate(const std::string& path, const ITEM::ItemObjects& items,
                                              const CharaObject& charas, SoulDataRecord& out);
