#pragma once
// The enemy sheet's authoring tools: fill some columns of every row and dump the sheet as comma-separated
// text ("../ENEMY_<yyyyMMddHHmmss>.csv" beside the working folder) for balancing. Only the authoring tool
// runs them; each works on the sheet it is given and leaves saving it to the caller.
//
//   EnemySheetTools::SET_ID_TO_SEQList(sheet);
//   EnemySheetTools::SortList(sheet);
//   auto file = EnemySheetTools::OutCSV(sheet, std::filesystem::current_path());
#include <filesystem>
#include <optional>
#include <string>

#include "battle/records/EnemyObject.h"

class EnemySheetTools {
public:
    // Every row's names become one English name: the row's ID name.
    static void SetEname(EnemyObject& sheet);
    // Rows by SEQ, smallest first.
    static void SortList(EnemyObject& sheet);
    // Every row's SEQ becomes its ID.
    static void SET_ID_TO_SEQList(EnemyObject& sheet);
    // Every row with a soul-fragment reward above 1 gives one less.
    static void SetDROP(EnemyObject& sheet);
    static void SetSF(Enemy& row);
    // The money reward from the name: a base price by kind, times a factor by element family. A name with a
    // base kind but no family word gets 0; a name without a base kind is left alone.
    static void SetYen(Enemy& row);

    // Marks of the dump; the crush and element marks count into the sheet's counters.
    static std::string ChangeCrush(EnemyObject& sheet, CharaData::ECRUSH crush);
    static std::string ChangeElem(EnemyObject& sheet, CharaData::EELEMNT element);
    static std::string ChangeWeak(CharaData::EWEAK weak);

    static constexpr const char* kHeader =
        "NAME,MAXHP,YEN,SF,EXP,ATK,DEF,PSY,TEC,SPD,火,氷,雷,風,土,物耐性,属耐性,BREAK,攻撃回数,コモン,ノーマル,レア,"
        "超レア,攻撃";
    // The dump's text: the header and one line per row, each ended by a line break.
    static std::string CSVText(EnemyObject& sheet);
    // Writes CSVText to a new file beside `workDir`; the file written, or nothing (logged) on failure.
    static std::optional<std::filesystem::path> OutCSV(EnemyObject& sheet, const std::filesystem::path& workDir);
    static std::optional<std::filesystem::path> textSave(const std::string& text, const std::filesystem::path& workDir);

    // Rewrites the sheet's file (assets/enemy/EnemyObject.json) in its authored layout, through a temporary
    // file renamed over the old one.
    static std::optional<RecordError> WriteSheetFile(const std::filesystem::path& file, const EnemyObject& sheet);
};
