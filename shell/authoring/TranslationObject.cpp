/*
 * Fills the per-language word lists of the game's records from the translation sheets, one
 * language at a time. Most operations share a skeleton: check the language and the references,
 * remove the language's old words, then match sheet rows to records by key and append the new
 * text. Items, missions, the dictionary and battle talk have loops of their own because a row
 * fills several lists or is grouped differently. UseSheets, the record pointers and LANGUAGE have
 * to be set before an operation runs; ImportLanguage then calls the per-language ones in turn.
 * Changes stay in memory, and saving is left to the caller.
 */
#include "shell/authoring/TranslationObject.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

#include "battle/records/EnemyObject.h"
#include "cards/records/SoulPanelObject.h"
#include "engine/core/Debug.h"
#include "items/records/ItemObjects.h"

namespace {
// Removes every word of `lang` from a list of per-language records.
template <class W>
void RemoveLanguage(std::vector<W>& words, ELANG lang) {
    // Keeps the other languages in their order, so importing one language doesn't reshuffle the
    // rest of the list.
    words.erase(std::remove_if(words.begin(), words.end(), [lang](const W& w) { return w.LANG == lang; }), words.end());
}

template <class W>
bool HoldsLanguage(const std::vector<W>& words, ELANG lang) {
    // After RemoveLanguage has run on a list, true here means that this import has already filled
    // it.
    return std::any_of(words.begin(), words.end(), [lang](const W& w) { return w.LANG == lang; });
}

// A reference the operation needs and the author left unset: the operation stops before changing anything.
bool Missing(const void* ref, const char* field, const char* operation) {
    // Returns true when the reference is null. Callers chain it with || after Importable, so the
    // first failed check logs its message and the rest are skipped.
    if (ref) return false;
    Debug::LogError(std::string(operation) + ": " + field + " が設定されていません");
    return true;
}

// One target entry of the per-language skeleton: its key and its word list for the language.
template <class W>
struct Target {
    // The key is a copy but words points into the record itself, so the table behind a set of
    // targets must not grow or shrink while they are in use.
    std::string key;
    std::vector<W>* words;
};

// The per-language skeleton: clear the language from every target, then give each row's text to the first
// target whose key is the row key and that has no word of the language yet.
template <class W, class Make>
void ImportOneText(ELANG L, std::vector<Target<W>>& targets, const TranslationSheet& sheet, std::string_view keyColumn,
                   std::string_view prefix, Make make) {
    // Every target is cleared before the first row is read. This makes a repeated import give the
    // same result, and lets HoldsLanguage below tell filled targets from open ones. Records with
    // no row in the sheet end up without the language.
    for (auto& t : targets) RemoveLanguage(*t.words, L);
    const std::string column = TranslationSheet::LanguageColumn(L);
    for (const auto& page : sheet.sheets) {
        for (const auto& row : page.list) {
            const std::string& rawKey = sheet.Cell(row, keyColumn);
            std::string text = TranslationObject::LineBreaks(sheet.Cell(row, column));
            // An empty text is only logged. It is still stored and takes up its target, so a later
            // row with the same key won't replace it.
            if (TranslationObject::IsEmptyText(text))
                Debug::Log(std::string(prefix) + TranslationObject::LanguageName(L) + "/" + rawKey);
            // Keys go through the same conversion as texts, since the records hold real line
            // breaks where a cell spells them as a backslash and an n.
            const std::string key = TranslationObject::LineBreaks(rawKey);
            for (auto& t : targets) {
                // Repeated keys are served in order: with two targets keyed "Gate" and three rows
                // of that key, the first row fills the first target, the second row the second,
                // and the third finds no open target and is dropped.
                if (HoldsLanguage(*t.words, L)) continue;
                if (t.key != key) continue;
                // Moving from text inside the loop is sound because the break below ends it right
                // after the one use.
                t.words->push_back(make(L, std::move(text)));
                break;
            }
        }
    }
}

CWORD Word(ELANG L, std::string text) {
    CWORD w;
    w.LANG = L;
    w.WORD = std::move(text);
    return w;
}

// Takes the address of each row's WORDs, so the result is valid only while the table keeps its
// size.
std::vector<Target<CWORD>> WordTargets(std::vector<CCHANGE>& table) {
    std::vector<Target<CWORD>> out;
    out.reserve(table.size());
    for (auto& row : table) out.push_back({row.BASEWORD, &row.WORDs});
    return out;
}

// Shared by the five CCHANGE tables, which differ only in sheet, key column and log prefix.
void ImportWordTable(ELANG L, std::vector<CCHANGE>& table, const TranslationSheet& sheet, std::string_view keyColumn,
                     std::string_view prefix) {
    auto targets = WordTargets(table);
    ImportOneText(L, targets, sheet, keyColumn, prefix, Word);
}

// The whole cell has to be an integer in range: "12" gives 12, while "12.0", " 12", "12a" and an
// empty cell give nothing. from_chars skips no spaces and ignores the locale.
std::optional<std::int32_t> ParseInt32(const std::string& cell) {
    std::int32_t v = 0;
    auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), v);
    if (ec != std::errc() || end != cell.data() + cell.size() || cell.empty()) return std::nullopt;
    return v;
}

// A dictionary ID as the log writes it: 12.0 as "12", 12.5 as "12.5".
std::string PlainNumber(const std::string& cell) {
    double v = 0;
    auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), v);
    // Anything that isn't wholly a number is returned as it came, so the log shows the cell
    // itself.
    if (ec != std::errc() || end != cell.data() + cell.size() || cell.empty()) return cell;
    char buf[64];
    // The cast to long long needs a finite value within its range. from_chars also reads "inf" and
    // "nan", and the 1e18 bound stays below the type's limit of about 9.2e18.
    auto r = (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e18)
                 ? std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v))
                 : std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// White space as the trimming rule knows it: ASCII and the Unicode space characters.
size_t SpaceAt(std::string_view s, size_t i) {
    // Returns the length in bytes of the space character starting at i, or 0 if there is none. The
    // index has to be inside s.
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
    // substr shortens at the end of the text, so a sequence cut off there compares unequal instead
    // of reading past it.
    auto is = [&](std::string_view seq) { return s.substr(i, seq.size()) == seq; };
    for (std::string_view seq : {"\xC2\x85", "\xC2\xA0", "\xE1\x9A\x80", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF",
                                 "\xE2\x81\x9F", "\xE3\x80\x80"})
        if (is(seq)) return seq.size();
    // U+2000 .. U+200A
    if (c == 0xE2 && i + 2 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0x80 &&
        static_cast<unsigned char>(s[i + 2]) >= 0x80 && static_cast<unsigned char>(s[i + 2]) <= 0x8A)
        return 3;
    return 0;
}

// Walks backwards over UTF-8 by trying the last one, two and three bytes. The length has to match
// exactly: for the ideographic space E3 80 80, lengths 1 and 2 start on a continuation byte and
// fail, and length 3 succeeds.
size_t SpaceEndingAt(std::string_view s, size_t end) {
    for (size_t len = 1; len <= 3 && len <= end; ++len)
        if (SpaceAt(s, end - len) == len) return len;
    return 0;
}

// The battle moments the sheet labels, and the list of a record each one fills.
using TalkList = std::vector<std::string> CTALKDATA::*;
// A pointer to member stands for the list, so SetBattleTalk can choose the destination by table
// lookup instead of a branch per label.
struct Moment {
    const char* label;
    TalkList list;
};
// Labels are compared byte for byte with the sheet's PART cell, so a changed label on either side
// drops its lines from the import.
constexpr Moment kMoments[] = {
    {"通常戦闘開始前", &CTALKDATA::TALK_BATTLE_READYs},
    {"強敵戦闘開始前", &CTALKDATA::TALK_BATTLE_READYBOSSs},
    {"攻撃時", &CTALKDATA::TALK_BATTLE_ATTACKs},
    {"サポート行動", &CTALKDATA::TALK_BATTLE_SUPPORTs},
    {"サポート行動への感謝", &CTALKDATA::TALK_BATTLE_SUPPORTHXs},
    {"被ダメージ時", &CTALKDATA::TALK_BATTLE_DAMAGEs},
    {"回避、防御時", &CTALKDATA::TALK_BATTLE_COOLs},
    {"戦闘不能時", &CTALKDATA::TALK_BATTLE_DEATHs},
    {"アーツ発動前", &CTALKDATA::TALK_BATTLE_UNIONSTARTs},
    {"特殊アビリティ発動時", &CTALKDATA::TALK_BATTLE_LVUPs},
    {"オルタネイション発動時", &CTALKDATA::TALK_ALTANATEs},
    {"オルタネイション終了時", &CTALKDATA::TALK_ALTANATE_RETURNs},
    {"連携時", &CTALKDATA::TALK_BATTLE_LINKs},
};
}  // namespace

// ---------------------------------------------------------------- cell rules

std::string TranslationObject::LineBreaks(std::string_view cell) {
    std::string out;
    out.reserve(cell.size());
    for (size_t i = 0; i < cell.size(); ++i) {
        // The length test keeps a lone backslash at the end of the cell as it is. A backslash
        // before any other character is also copied unchanged.
        if (cell[i] == '\\' && i + 1 < cell.size() && cell[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += cell[i];
        }
    }
    return out;
}

// Trims the front first, then the back no further than begin, so a text of nothing but spaces
// gives an empty string.
std::string TranslationObject::Trim(std::string_view text) {
    size_t begin = 0, end = text.size();
    while (begin < end) {
        size_t n = SpaceAt(text, begin);
        if (!n) break;
        begin += n;
    }
    while (end > begin) {
        size_t n = SpaceEndingAt(text, end);
        if (!n) break;
        end -= n;
    }
    return std::string(text.substr(begin, end - begin));
}

std::string TranslationObject::LanguageName(ELANG lang) {
    auto name = EnumName(lang);
    // Values without a name are shown as their number, which keeps log lines readable for any
    // language value.
    return name.empty() ? std::to_string(static_cast<int>(lang)) : std::string(name);
}

bool TranslationObject::Importable(ELANG lang) {
    if (!TranslationSheet::LanguageColumn(lang).empty()) return true;
    // Japanese is every table's key and English has no column outside the general sheet: running the clear
    // step for them would only wipe their words, so nothing is touched.
    Debug::LogWarning("翻訳シートに列のない言語です。インポートしません:" + LanguageName(lang));
    return false;
}

// Names other than these four give 0. SetBattleTalk still imports such rows, so all of them share
// the record with ID 0 for the language.
int TranslationObject::SpeakerId(std::string_view name) {
    if (name == "ヤクモ") return 8;
    if (name == "ゲンゾウ") return 3;
    if (name == "イズナ") return 9;
    if (name == "ヒヅメ") return 6;
    return 0;
}

// Keeps addresses and copies nothing, so s has to outlive every operation that is run afterwards.
void TranslationObject::UseSheets(const TranslationSheets& s) {
    Enemy_tr = &s.Entity_enemy;
    _tutorial_tr = &s.Entity_tutorial;
    _mission_tr = &s.Entity_MISSION;
    _dictionary_tr = &s.Entity_sv_tr_dictionary;
    _battle_tr = &s.Entity_battletalk;
    _cuttalk_tr = &s.Entity_Cuttalk;
    _objtalk_tr = &s.Entity_objtalk;
    _system_tr = &s.Entity_system;
    _area_tr = &s.Entity_area;
    _material_tr = &s.Entity_material;
    _soulbit_tr = &s.Entity_soulbit;
    _item_tr = &s.Entity_item;
}

// ---------------------------------------------------------------- the general table

void TranslationObject::SetSystemClear() {
    if (Missing(_gameManager, "_gameManager", "SetSystemClear")) return;
    auto& table = _gameManager->CCHANGEs;
    // Drops the whole row, including whatever words it holds.
    table.erase(std::remove_if(table.begin(), table.end(), [](const CCHANGE& c) { return c.BASEWORD.empty(); }),
                table.end());
}

void TranslationObject::SetSystemWORDNullClear() {
    if (Missing(_gameManager, "_gameManager", "SetSystemWORDNullClear")) return;
    // Unlike SetSystemClear, this removes words and never rows: a row whose words are all empty
    // stays with an empty list. The number removed is logged beside its base word.
    for (auto& row : _gameManager->CCHANGEs) {
        auto empty = [](const CWORD& w) { return w.WORD.empty(); };
        auto count = std::count_if(row.WORDs.begin(), row.WORDs.end(), empty);
        if (count < 1) continue;
        Debug::Log(row.BASEWORD + "/" + std::to_string(count));
        row.WORDs.erase(std::remove_if(row.WORDs.begin(), row.WORDs.end(), empty), row.WORDs.end());
    }
}

// Adds rows and never edits them: a base word that is already in the table keeps its words, even
// where the sheet differs. Updating those is SetSystem's work, one language at a time.
void TranslationObject::SetSystemMarge() {
    if (Missing(_gameManager, "_gameManager", "SetSystemMarge") || Missing(_system_tr, "_system_tr", "SetSystemMarge"))
        return;
    static constexpr ELANG kOrder[] = {ELANG::ENGLISH, ELANG::CHINES_S,  ELANG::CHINES_T, ELANG::FRENCH, ELANG::DEUTSCH,
                                       ELANG::ITALIAN, ELANG::BRAZILIAN, ELANG::SPAINISH, ELANG::KOREAN, ELANG::HINDI};
    auto& table = _gameManager->CCHANGEs;
    const TranslationSheet& sheet = *_system_tr;
    for (const auto& page : sheet.sheets) {
        for (const auto& row : page.list) {
            const std::string& rawBase = sheet.Cell(row, "BASE");
            const std::string base = LineBreaks(rawBase);
            // The search covers rows added earlier in this same run, so a base word that appears
            // twice in the sheet is added once, with the words of its first row.
            if (std::any_of(table.begin(), table.end(), [&](const CCHANGE& c) { return c.BASEWORD == base; })) continue;
            CCHANGE added;
            added.BASEWORD = base;
            Debug::Log(base + "を追加しました");
            for (ELANG lang : kOrder) {
                // English is named directly because LanguageColumn has no column to give for it.
                const std::string column =
                    lang == ELANG::ENGLISH ? std::string("english_en") : TranslationSheet::LanguageColumn(lang);
                std::string text = LineBreaks(sheet.Cell(row, column));
                if (IsEmptyText(text)) Debug::Log("system_nullエラー:" + LanguageName(lang) + "/" + rawBase);
                // An empty translation is logged but still added, so each new row starts with ten
                // words in the order of kOrder.
                added.WORDs.push_back(Word(lang, std::move(text)));
            }
            table.push_back(std::move(added));
        }
    }
}

// ---------------------------------------------------------------- one language

void TranslationObject::SetSystem() {
    const ELANG L = LANGUAGE;
    // All checks come before the import, because its first step already clears the language's
    // words.
    if (!Importable(L) || Missing(_gameManager, "_gameManager", "SetSystem") ||
        Missing(_system_tr, "_system_tr", "SetSystem"))
        return;
    ImportWordTable(L, _gameManager->CCHANGEs, *_system_tr, "BASE", "system_nullエラー:");
}

void TranslationObject::SetArea() {
    const ELANG L = LANGUAGE;
    if (!Importable(L) || Missing(_gameManager, "_gameManager", "SetArea") || Missing(_area_tr, "_area_tr", "SetArea"))
        return;
    ImportWordTable(L, _gameManager->CEVENTSs, *_area_tr, "BASE", "area_nullエラー:");
}

void TranslationObject::SetMaterial() {
    const ELANG L = LANGUAGE;
    if (!Importable(L) || Missing(_gameManager, "_gameManager", "SetMaterial") ||
        Missing(_material_tr, "_material_tr", "SetMaterial"))
        return;
    ImportWordTable(L, _gameManager->CMATEIRALs, *_material_tr, "BASE", "material_nullエラー:");
}

void TranslationObject::SetCuttalk() {
    const ELANG L = LANGUAGE;
    if (!Importable(L) || Missing(_gameManager, "_gameManager", "SetCuttalk") ||
        Missing(_cuttalk_tr, "_cuttalk_tr", "SetCuttalk"))
        return;
    // This sheet keeps its key in BASEWORD, where the other four word tables use BASE.
    ImportWordTable(L, _gameManager->CCUTTALKs, *_cuttalk_tr, "BASEWORD", "Cuttalk_nullエラー:");
}

void TranslationObject::SetObjtalk() {
    const ELANG L = LANGUAGE;
    if (!Importable(L) || Missing(_gameManager, "_gameManager", "SetObjtalk") ||
        Missing(_objtalk_tr, "_objtalk_tr", "SetObjtalk"))
        return;
    ImportWordTable(L, _gameManager->COBJTALKs, *_objtalk_tr, "BASE", "objtalk_nullエラー:");
}

void TranslationObject::SetEnemy() {
    const ELANG L = LANGUAGE;
    if (!Importable(L) || Missing(EOBJ, "EOBJ", "SetEnemy") || Missing(Enemy_tr, "Enemy_tr", "SetEnemy")) return;
    std::vector<Target<Enemy::CENAME>> targets;
    // The key is the enum name of the enemy's ID, so the sheet's ID column has to spell it exactly
    // that way.
    for (auto& e : EOBJ->ENEMYs) targets.push_back({std::string(EnumName(e.ID)), &e.ENAMEs});
    ImportOneText(L, targets, *Enemy_tr, "ID", "Enemy_nullエラー:", [](ELANG lang, std::string text) {
        Enemy::CENAME n;
        n.LANG = lang;
        n.NAME = std::move(text);
        return n;
    });
}

// Changes LANGUAGE as it goes and leaves it at HINDI, so a caller that goes on with another
// operation has to set it again.
void TranslationObject::SetEnemyAll() {
    static constexpr ELANG kSeven[] = {ELANG::FRENCH,   ELANG::DEUTSCH, ELANG::ITALIAN, ELANG::BRAZILIAN,
                                       ELANG::SPAINISH, ELANG::KOREAN,  ELANG::HINDI};
    if (Missing(EOBJ, "EOBJ", "SetEnemyAll")) return;
    for (ELANG lang : kSeven) {
        LANGUAGE = lang;
        for (auto& e : EOBJ->ENEMYs) RemoveLanguage(e.ENAMEs, lang);
        SetEnemy();
    }
}

void TranslationObject::SetSoulbit() {
    const ELANG L = LANGUAGE;
    if (!Importable(L) || Missing(SOBJ, "SOBJ", "SetSoulbit") || Missing(_soulbit_tr, "_soulbit_tr", "SetSoulbit"))
        return;
    std::vector<Target<SoulPanel::CNAME>> targets;
    // Matched like enemies, by the enum name of SPID. Names are stored as the cell gives them,
    // without the trimming that items get.
    for (auto& sp : SOBJ->SPs) targets.push_back({std::string(EnumName(sp.SPID)), &sp.NAMEs});
    ImportOneText(L, targets, *_soulbit_tr, "ID", "Soulbit_nullエラー:", [](ELANG lang, std::string text) {
        SoulPanel::CNAME n;
        n.LANG = lang;
        n.NAME = std::move(text);
        return n;
    });
}

void TranslationObject::SetItem() {
    const ELANG L = LANGUAGE;
    if (!Importable(L) || Missing(IOBJ, "IOBJ", "SetItem") || Missing(_item_tr, "_item_tr", "SetItem")) return;
    // Collects plain pointers to the items and skips empty slots. IOBJ still owns them, and its
    // list must not change during the import.
    std::vector<ITEM::Item*> items;
    for (auto& mono : IOBJ->ALLITEMs)
        if (mono) items.push_back(&mono->item);
    // All three lists are cleared together, so an old description can't stay beside a new name
    // when the sheet no longer has one.
    for (ITEM::Item* item : items) {
        RemoveLanguage(item->NAMEs, L);
        RemoveLanguage(item->DESCRIPTION_As, L);
        RemoveLanguage(item->DESCRIPTION_Bs, L);
    }
    const TranslationSheet& sheet = *_item_tr;
    const std::string nameColumn = TranslationSheet::LanguageColumn(L);
    // The row's two descriptions sit in columns of the same language, told apart by the prefixes
    // D_ and DE_.
    const std::string aColumn = TranslationSheet::LanguageColumn(L, "D_");
    const std::string bColumn = TranslationSheet::LanguageColumn(L, "DE_");
    for (const auto& page : sheet.sheets) {
        for (const auto& row : page.list) {
            const std::string name = LineBreaks(sheet.Cell(row, nameColumn));
            const std::string descA = LineBreaks(sheet.Cell(row, aColumn));
            const std::string descB = LineBreaks(sheet.Cell(row, bColumn));
            const auto id = ParseInt32(sheet.Cell(row, "ID"));
            // Logged before the ID is checked, so a row with an unreadable ID still shows up, with
            // the raw cell in place of the number.
            if (IsEmptyText(name))
                Debug::Log("Item_nullエラー:" + LanguageName(L) + "/" +
                           (id ? std::to_string(*id) : sheet.Cell(row, "ID")));
            if (!id) continue;
            for (ITEM::Item* item : items) {
                // The name list alone marks an item as done for this language, which is why the
                // name is stored even when it is empty. Otherwise a second row with the same ID
                // could add another set of descriptions.
                if (HoldsLanguage(item->NAMEs, L)) continue;
                if (item->ITEMID != *id) continue;
                item->NAMEs.push_back({L, Trim(name)});
                // Empty descriptions are left out, so an item may have a name in a language
                // without a description in it.
                if (!IsEmptyText(descA)) item->DESCRIPTION_As.push_back({L, Trim(descA)});
                if (!IsEmptyText(descB)) item->DESCRIPTION_Bs.push_back({L, Trim(descB)});
                break;
            }
        }
    }
}

void TranslationObject::SetTutorial() {
    const ELANG L = LANGUAGE;
    if (!Importable(L) || Missing(_gameManager, "_gameManager", "SetTutorial") ||
        Missing(_tutorial_tr, "_tutorial_tr", "SetTutorial"))
        return;
    std::vector<Target<SoulDataRecord::CTITLE>> targets;
    // The key is the game's own title. The sheet carries that title in its ID column, so changing
    // it in the game breaks the match until the sheet follows.
    for (auto& t : _gameManager->Tutorial) targets.push_back({t.Title, &t.Titles});
    ImportOneText(L, targets, *_tutorial_tr, "ID", "tutorial_nullエラー:", [](ELANG lang, std::string text) {
        SoulDataRecord::CTITLE t;
        t.LANG = lang;
        t.Title = std::move(text);
        return t;
    });
}

namespace {
// Missions and the dictionary: a title and a story per row, keyed by the Japanese title.
void ImportTitleAndStory(ELANG L, std::vector<SoulDataRecord::Mission>& list, const TranslationSheet& sheet,
                         std::string_view keyColumn, std::string_view prefix, bool dictionary) {
    // Titles and stories are cleared as a pair, since each matched row adds one of both.
    for (auto& m : list) {
        RemoveLanguage(m.TITLEs, L);
        RemoveLanguage(m.STORIEs, L);
    }
    if (!dictionary) {
        // Stories imported empty by the last run go now, whatever their language.
        for (auto& m : list)
            m.STORIEs.erase(std::remove_if(m.STORIEs.begin(), m.STORIEs.end(),
                                           [](const SoulDataRecord::CMISSION_STORY& s) { return s.STORY.empty(); }),
                            m.STORIEs.end());
    }
    const std::string titleColumn = TranslationSheet::LanguageColumn(L);
    const std::string storyColumn = TranslationSheet::LanguageColumn(L, "D_");
    for (const auto& page : sheet.sheets) {
        for (const auto& row : page.list) {
            std::string title = TranslationObject::LineBreaks(sheet.Cell(row, titleColumn));
            std::string story = TranslationObject::LineBreaks(sheet.Cell(row, storyColumn));
            if (TranslationObject::IsEmptyText(title)) {
                const std::string& id = sheet.Cell(row, "ID");
                // The dictionary's ID serves only the log here and may be written as a decimal, so
                // 12.0 is shown as 12. Rows are matched through keyColumn.
                Debug::Log(std::string(prefix) + TranslationObject::LanguageName(L) + "/" +
                           (dictionary ? PlainNumber(id) : id));
            }
            const std::string key = TranslationObject::LineBreaks(sheet.Cell(row, keyColumn));
            for (auto& m : list) {
                // Only the titles are tested. The story goes in with the title, so the two lists
                // fill together, and an empty story is stored as well.
                if (HoldsLanguage(m.TITLEs, L)) continue;
                if (m.TITLE != key) continue;
                m.TITLEs.push_back({L, std::move(title)});
                m.STORIEs.push_back({L, std::move(story)});
                break;
            }
        }
    }
}
}  // namespace

void TranslationObject::SetMission() {
    const ELANG L = LANGUAGE;
    if (!Importable(L) || Missing(_gameManager, "_gameManager", "SetMission") ||
        Missing(_mission_tr, "_mission_tr", "SetMission"))
        return;
    // In the mission sheet the ID column holds the Japanese title, so one column serves as both
    // key and log text.
    ImportTitleAndStory(L, _gameManager->Mission, *_mission_tr, "ID", "mission_nullエラー:", false);
}

void TranslationObject::SetDictionary() {
    const ELANG L = LANGUAGE;
    if (!Importable(L) || Missing(_gameManager, "_gameManager", "SetDictionary") ||
        Missing(_dictionary_tr, "_dictionary_tr", "SetDictionary"))
        return;
    // The dictionary sheet has a separate Japanese column for the title, and its ID is used for
    // logging alone.
    ImportTitleAndStory(L, _gameManager->Dictionary, *_dictionary_tr, "Japanese", "dictionary_nullエラー:", true);
}

void TranslationObject::SetBattleTalk() {
    const ELANG L = LANGUAGE;
    if (!Importable(L) || Missing(_gameManager, "_gameManager", "SetBattleTalk") ||
        Missing(_battle_tr, "_battle_tr", "SetBattleTalk"))
        return;
    // A record here belongs to one speaker in one language, so the language is cleared by removing
    // whole records rather than words inside them.
    auto& talks = _gameManager->CTALKS;
    talks.erase(std::remove_if(talks.begin(), talks.end(), [L](const CTALKDATA& t) { return t.LANG == L; }),
                talks.end());
    const TranslationSheet& sheet = *_battle_tr;
    const std::string column = TranslationSheet::LanguageColumn(L);
    for (const auto& page : sheet.sheets) {
        for (const auto& row : page.list) {
            const std::string& speaker = sheet.Cell(row, "ID");
            const int id = SpeakerId(speaker);
            std::string text = LineBreaks(sheet.Cell(row, column));
            if (IsEmptyText(text)) {
                Debug::Log("BATTLETALK_nullエラー:" + LanguageName(L) + "/" + speaker);
                // Empty lines are skipped, unlike in the word tables: the lists hold several lines
                // per moment, and a blank one would count as a line to say.
                continue;
            }
            const std::string& part = sheet.Cell(row, "PART");
            const Moment* moment = nullptr;
            for (const auto& m : kMoments)
                if (part == m.label) moment = &m;
            // Rows with an unlisted PART are ignored without a log line. Testing this before the
            // search below avoids creating a record that would stay empty.
            if (!moment) continue;
            // Finds the speaker's record for the language or makes one at the end, so rows of one
            // speaker needn't stand together in the sheet.
            auto found =
                std::find_if(talks.begin(), talks.end(), [&](const CTALKDATA& t) { return t.ID == id && t.LANG == L; });
            if (found == talks.end()) {
                CTALKDATA made;
                made.ID = id;
                made.LANG = L;
                talks.push_back(std::move(made));
                // push_back may move the vector's storage and invalidate iterators, so the
                // position is taken again from the end.
                found = talks.end() - 1;
            }
            ((*found).*(moment->list)).push_back(std::move(text));
        }
    }
}

void TranslationObject::ImportLanguage() {
    // Each operation makes this check itself; doing it here first gives one warning instead of
    // twelve.
    if (!Importable(LANGUAGE)) return;
    // Every operation fills a list of its own, so none relies on the result of another, and one
    // that stops over an unset reference doesn't keep the rest from running.
    SetSystem();
    SetArea();
    SetMaterial();
    SetCuttalk();
    SetObjtalk();
    SetEnemy();
    SetSoulbit();
    SetItem();
    SetTutorial();
    SetMission();
    SetDictionary();
    SetBattleTalk();
}
