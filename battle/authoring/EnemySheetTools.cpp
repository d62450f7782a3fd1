/*
 * Edits the enemy sheet in memory, dumps it as CSV and writes it back as JSON. The editing tools
 * change rows in place; new SEQ values affect the row order only once SortList runs after them.
 * The dump builds one line per row and uses the sheet's CNT_ fields as scratch counters to flag
 * repeated weakness kinds, which is why it takes a sheet it may change. The save builds the whole
 * document, shortens its floats and drops top-level keys the existing file lacks before it
 * replaces that file.
 */
#include "battle/authoring/EnemySheetTools.h"

#include <algorithm>
#include <charconv>
#include <fstream>

#include "cards/records/SoulPanelObject.h"
#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"
#include "engine/io/AssetFile.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/TextFile.h"
#include "items/records/ItemMonoObject.h"

namespace {
std::string Number(float v) {
    char buf[32];
    // Gives the shortest text that reads back as the same float, whatever the locale: 1.4f becomes
    // "1.4". The buffer is ample for that form.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string DropName(const ITEM::ItemMonoRef& ref) { return ref ? ref->item.NAME : std::string(); }
}  // namespace

void EnemySheetTools::SetEname(EnemyObject& sheet) {
    for (auto& row : sheet.ENEMYs) {
        row.ENAMEs.clear();
        Enemy::CENAME english;
        english.LANG = ELANG::ENGLISH;
        english.NAME = std::string(EnumName(row.ID));
        row.ENAMEs.push_back(std::move(english));
    }
}

void EnemySheetTools::SortList(EnemyObject& sheet) {
    // Stable, so rows with equal SEQ keep their present order and a repeated sort changes nothing.
    std::stable_sort(sheet.ENEMYs.begin(), sheet.ENEMYs.end(),
                     [](const Enemy& a, const Enemy& b) { return a.SEQ < b.SEQ; });
}

void EnemySheetTools::SET_ID_TO_SEQList(EnemyObject& sheet) {
    for (auto& row : sheet.ENEMYs) row.SEQ = static_cast<int>(row.ID);
}

void EnemySheetTools::SetDROP(EnemyObject& sheet) {
    for (auto& row : sheet.ENEMYs) SetSF(row);
}

void EnemySheetTools::SetSF(Enemy& row) {
    // Not repeatable without effect: each run takes one more until 1 is left, so two runs turn 3
    // into 1. Rewards of 0 or 1 stay.
    if (row.DROP_SF > 1) row.DROP_SF -= 1;
}

void EnemySheetTools::SetYen(Enemy& row) {
    // Order matters here and in kFamily: when a name holds two words of one table, the one listed
    // first wins.
    static const std::pair<const char*, float> kBase[] = {
        {"ワーム", 60},      {"イマーゴ", 80},    {"ハンド", 160},     {"ワンダラー", 200},
        {"ヴァーミン", 220}, {"サーペント", 120}, {"スクラップ", 250}, {"パニッシャー", 680},
        {"ラフレシア", 250}, {"ガーゴイル", 420}, {"プレデター", 650}, {"オーガ", 800},
    };
    static const std::pair<const char*, float> kFamily[] = {
        {"フロスト", 1.4f}, {"フレイム", 1.6f}, {"エレキ", 1.6f}, {"ラース", 1.8f}, {"ヴォイド", 2.0f},
    };
    // The 0 for no match means two things below: as a price it leaves the row untouched, as a
    // factor it brings the product to 0.
    auto first = [&](const auto& list) {
        for (const auto& [word, value] : list)
            if (row.NAME.find(word) != std::string::npos) return value;
        return 0.0f;
    };
    const float price = first(kBase);
    const float factor = first(kFamily);
    // フレイムワーム takes 60 and 1.6 and gets 96; rounding also absorbs the float error of the product.
    if (price != 0) row.DROP_YEN = Mathf::RoundToInt(price * factor);
}

// Asking for the mark also raises the tally, so call it once per listed weakness, or CSVText
// reports repeats that aren't there.
std::string EnemySheetTools::ChangeCrush(EnemyObject& sheet, CharaData::ECRUSH crush) {
    using C = CharaData::ECRUSH;
    switch (crush) {
        case C::SLASH:
            ++sheet.CNT_SLASH;
            return "斬";
        case C::THRUST:
            ++sheet.CNT_THRUST;
            return "突";
        case C::STRIKE:
            ++sheet.CNT_STRIKE;
            return "打";
        case C::SHOT:
            ++sheet.CNT_SHOT;
            return "射";
        default:
            return "×";
    }
}

// Kinds outside these five share one mark and have no counter, so repeats of them go unflagged.
std::string EnemySheetTools::ChangeElem(EnemyObject& sheet, CharaData::EELEMNT element) {
    using E = CharaData::EELEMNT;
    switch (element) {
        case E::FLAME:
            ++sheet.CNT_FLAME;
            return "火";
        case E::ICE:
            ++sheet.CNT_ICE;
            return "氷";
        case E::VOLT:
            ++sheet.CNT_VOLT;
            return "雷";
        case E::WIND:
            ++sheet.CNT_WIND;
            return "風";
        case E::GROUND:
            ++sheet.CNT_GROUND;
            return "土";
        default:
            return "×";
    }
}

// Needs no sheet, because repeats are judged by kind and not by reaction.
std::string EnemySheetTools::ChangeWeak(CharaData::EWEAK weak) {
    using W = CharaData::EWEAK;
    switch (weak) {
        case W::REGIST:
            return "耐";
        case W::INVAILD:
            return "無";
        case W::WEAK:
            return "弱";
        default:
            return "×";
    }
}

std::string EnemySheetTools::CSVText(EnemyObject& sheet) {
    std::string out = std::string(kHeader) + "\n";
    for (const auto& e : sheet.ENEMYs) {
        std::string line = e.NAME + ",";
        for (int v : {e.MAXHP, e.DROP_YEN, e.DROP_SF, e.DROP_EXP, e.ATK, e.DEF, e.PSY, e.TEC, e.SPD})
            line += std::to_string(v) + ",";
        for (float v : {e.ELEMF_ATK, e.ELEMI_ATK, e.ELEMV_ATK, e.ELEMW_ATK, e.ELEMG_ATK}) line += Number(v) + ",";
        // Reset for each row, so a kind counts as repeated only within one enemy. After the dump
        // the fields hold the last row's counts.
        sheet.CNT_SLASH = sheet.CNT_STRIKE = sheet.CNT_THRUST = sheet.CNT_SHOT = 0;
        sheet.CNT_FLAME = sheet.CNT_ICE = sheet.CNT_VOLT = sheet.CNT_WIND = sheet.CNT_GROUND = 0;
        // A slash weakness gives 斬弱/ here, and further entries follow in the same column. An empty
        // list leaves the column empty.
        for (const auto& w : e.WEAKCRUSHs) line += ChangeCrush(sheet, w.eCRUSH) + ChangeWeak(w.eWEAK) + "/";
        line += ",";
        for (const auto& w : e.WEAKELEMENTs) line += ChangeElem(sheet, w.eELEMNT) + ChangeWeak(w.eWEAK) + "/";
        line += ",";
        line += std::to_string(e.MAXBREAK) + ",";
        line += std::to_string(e.RECIVEHAND) + ",";
        // An empty drop still writes its comma, which keeps the later columns in place.
        for (const auto* drop : {&e.DROP_ITEM_N, &e.DROP_ITEM_R, &e.DROP_ITEM_SR, &e.DROP_ITEM_UR})
            line += DropName(*drop) + ",";
        // Each card takes a column of its own, starting under the last heading, so lines vary in
        // length. A row without a weapon adds none.
        if (e.WEAPON_M) {
            for (const auto& sb : e.WEAPON_M->item.SPDATAs) {
                const SoulPanel* card = sheet.SBOBJ ? sheet.SBOBJ->Find(sb.ESPID) : nullptr;
                // A card that isn't found keeps its count behind an empty name, as in (2).
                line += (card ? card->NAME : std::string()) + "(" + std::to_string(sb.COUNT) + ")";
                if (sb.ESPTYPE != ESPTYPE::NORMAL) line += "【TYPENG】";
                line += ",";
            }
        }
        // A kind listed twice in one row's weaknesses.
        const std::pair<int, const char*> kTwice[] = {
            {sheet.CNT_SLASH, "斬エラー"}, {sheet.CNT_STRIKE, "打エラー"}, {sheet.CNT_THRUST, "突エラー"},
            {sheet.CNT_SHOT, "射エラー"},  {sheet.CNT_FLAME, "火エラー"},  {sheet.CNT_ICE, "氷エラー"},
            {sheet.CNT_VOLT, "雷エラー"},  {sheet.CNT_WIND, "風エラー"},   {sheet.CNT_GROUND, "土エラー"},
        };
        // Two 斬 entries add 斬エラー once, even if their reactions differ; the words follow the last
        // comma with no separator.
        for (const auto& [count, word] : kTwice)
            if (count > 1) line += word;
        out += line + "\n";
    }
    return out;
}

std::optional<std::filesystem::path> EnemySheetTools::textSave(const std::string& text,
                                                               const std::filesystem::path& workDir) {
    // The stamp counts whole seconds, so two dumps within one second share a path.
    const std::filesystem::path file =
        workDir / ".." / ("ENEMY_" + DateTime::Now().ToString("yyyyMMddHHmmss") + ".csv");
    TextFile f = TextFile::Create(file.string());
    // The file counts as written only after write, flush and close have all succeeded, since an
    // error may surface as late as the close.
    if (!f.IsOpen() || !f.WriteLine(text) || !f.Flush() || !f.Close()) {
        Debug::LogError("書き出しエラー:" + file.string() + " " + f.error());
        return std::nullopt;
    }
    return file;
}

std::optional<std::filesystem::path> EnemySheetTools::OutCSV(EnemyObject& sheet, const std::filesystem::path& workDir) {
    return textSave(CSVText(sheet), workDir);
}

namespace {
// A float field as its shortest text ("0.3", not the double nearest to the float 0.3f).
void ShortenFloats(OrderedJson& j) {
    if (j.is_structured()) {
        for (auto& item : j) ShortenFloats(item);
    } else if (j.is_number_float()) {
        char buf[32];
        // Narrowing to float first is what shortens the text: 0.30000001192092896 becomes 0.3f,
        // prints as 0.3 and is read back as the double 0.3.
        auto r = std::to_chars(buf, buf + sizeof buf, static_cast<float>(j.get<double>()));
        double shortest = 0;
        std::from_chars(buf, r.ptr, shortest);
        j = shortest;
    }
}
}  // namespace

std::optional<RecordError> EnemySheetTools::WriteSheetFile(const std::filesystem::path& file,
                                                           const EnemyObject& sheet) {
    OrderedJson doc = WriteRecord(sheet, EnumForm::Name);
    ShortenFloats(doc);
    // The export tallies are work fields: a file authored without them stays without them.
    OrderedJson authored;
    // Any top-level key missing from the file is dropped, not just the tallies, so a new record
    // field must be added to the file before a save keeps it. If the file can't be read as an
    // object, the whole document is written. erase returns the next position, so the loop must not
    // advance again after it.
    if (ReadAssetFile(file.string(), authored) && authored.is_object())
        for (auto it = doc.begin(); it != doc.end();) it = authored.contains(it.key()) ? std::next(it) : doc.erase(it);
    // Indents by two spaces, leaves Japanese text unescaped, and replaces invalid UTF-8 where the
    // default handler would throw.
    AtomicFile::Result written =
        AtomicFile::Replace(file.string(), doc.dump(2, ' ', false, OrderedJson::error_handler_t::replace) + "\n");
    if (!written.ok()) return RecordError{file.string(), "", written.error};
    return std::nullopt;
}
