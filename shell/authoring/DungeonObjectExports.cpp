#include "shell/authoring/DungeonObjectExports.h"

#include "engine/core/Debug.h"
#include "items/records/ItemMonoObject.h"
#include "shell/authoring/GameManagerExports.h"

namespace {
std::string RoomPrefix(const DUN::Dungeon& d, const DUN::Room& r) {
    return d.NAME + "," + std::to_string(r.FLOOR) + "," + std::string(EnumName(r.ROOMID)) + ",";
}

template <class E>
std::string Slashed(const std::vector<E>& values) {
    std::string out;
    for (E v : values) out += std::string(EnumName(v)) + "/";
    return out;
}

// SHOW, HIDE, TIME and CLEARCUT of a gates or shops line, each followed by ",".
std::string Conditions(const DUN::RoomObj& o) {
    return Slashed(o.SHOW_CLEARCONCUT) + "," + Slashed(o.HIDE_CLEARCONCUT) + "," + Slashed(o.SHOW_TIMECATE) + "," +
           std::string(EnumName(o.CUTIDSUB)) + ",";
}

std::string ItemName(const ITEM::ItemMonoRef& ref) { return ref ? ref->item.NAME : std::string(); }
}  // namespace

DungeonObjectExports::RoomTexts DungeonObjectExports::RoomsText(const DungeonObject& dungeons) {
    RoomTexts t;
    t.drops = "ダンジョン名,フロア,部屋ID,ドロップ品\n";
    t.gates = "ダンジョン名,フロア,部屋ID,SHOW,HIDE,TIME,CLEARCUT,Enemy\n";
    t.shops = "ダンジョン名,フロア,部屋ID,SHOW,HIDE,TIME,CLEARCUT,SHOP\n";
    for (const auto& d : dungeons.DGs) {
        for (const auto& r : d.ROOMs) {
            const std::string prefix = RoomPrefix(d, r);
            for (const auto& o : r.ROOMOBJs) {
                if (o.EVENT == DUN::EEVENT::OBJECT) {
                    std::string line = prefix;
                    for (const auto& item : o.ITEMs) {
                        if (!item) continue;
                        line += std::string(EnumName(item->item.TYPE)) + "," + item->item.NAME;
                        if (o.ENSLOT != 0) line += "(" + std::to_string(o.ENSLOT) + ")";
                        line += ",";
                    }
                    if (o.MONEY > 0) line += "MONEY," + std::to_string(o.MONEY) + "yen";
                    if (!o.EVENTHIDE) line += "<NG>";
                    line += Slashed(o.SHOW_CLEARCONCUT);
                    t.drops += line + "\n";
                } else if (o.EVENT == DUN::EEVENT::GATE || o.EVENT == DUN::EEVENT::WGATE) {
                    std::string line = prefix + Conditions(o);
                    for (size_t g = 0; g < o.DISASTER_ENEMYGROUPs.size(); ++g) {
                        const auto& group = o.DISASTER_ENEMYGROUPs[g];
                        line += "【" + std::to_string(g + 1) + "】";
                        for (const auto& e : group.ENEMYs) line += std::string(EnumName(e.ENEMYID)) + "/";
                        line += "FDROP:";
                        for (const auto& item : group.FORCE_DROP) {
                            line += ItemName(item);
                            if (group.CON_FLOOR != 0) line += "(" + std::to_string(group.CON_FLOOR) + ")";
                            line += "-";
                        }
                    }
                    t.gates += line + "\n";
                } else if (o.EVENT == DUN::EEVENT::TALK) {
                    int shop = 0;
                    for (const auto& script : o.TalkScripts) {
                        for (const auto& step : script.STORY) {
                            if (step.STORY != DUN::ESTORYCATEGORY::SHOP) continue;
                            std::string line = prefix + Conditions(o) + std::string(EnumName(o.TALKICONTYPE)) + "【" +
                                               std::to_string(++shop) + ":" +
                                               std::string(EnumName(script.CANCEL_CLEARCUT)) + " 】";
                            for (const auto& item : step.items) line += ItemName(item) + "/";
                            t.shops += line + "\n";
                        }
                    }
                }
            }
        }
    }
    return t;
}

std::string DungeonObjectExports::TalkText(const DungeonObject& dungeons, std::vector<std::string>* lines) {
    std::string all;
    for (const auto& d : dungeons.DGs) {
        for (const auto& r : d.ROOMs) {
            const std::string prefix = RoomPrefix(d, r);
            std::string room;
            for (const auto& o : r.ROOMOBJs)
                for (const auto& script : o.TalkScripts)
                    for (const auto& step : script.STORY) {
                        if (step.text.empty()) continue;
                        room += prefix + GameManagerExports::Escaped(step.text) + "\n";
                        if (lines) lines->push_back(step.text);
                    }
            all += room;
        }
    }
    return all;
}

bool DungeonObjectExports::textSave(const std::string& text, const std::string& name) {
    const std::filesystem::path file =
        workDir / ".." / ("DUNGEON_" + name + "_" + GameManagerExports::Stamp() + ".csv");
    if (!GameManagerExports::AppendDump(file, text)) return false;
    if (written.empty() || written.back() != file) written.push_back(file);
    return true;
}

bool DungeonObjectExports::ALL_ROOMS() {
    if (!dungeons) {
        Debug::LogError("ALL_ROOMS: dungeons が設定されていません");
        return false;
    }
    const RoomTexts t = RoomsText(*dungeons);
    return textSave(t.drops, "A") && textSave(t.gates, "A") && textSave(t.shops, "A");
}

bool DungeonObjectExports::ALL_ROOMSTALKMSG() {
    if (!dungeons || !_gameManager) {
        Debug::LogError("ALL_ROOMSTALKMSG: dungeons / _gameManager が設定されていません");
        return false;
    }
    std::vector<std::string> lines;
    const std::string text = TalkText(*dungeons, &lines);
    // The rows keep the words already given to their lines (the rebuild used to drop them).
    _gameManager->COBJTALKs = GameManagerExports::ReseedTalkTable(_gameManager->COBJTALKs, lines);
    return textSave(text, "OBJECT_TALK");
}
