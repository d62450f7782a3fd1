/*
 * Finds the text to show for words, cards, items, tutorials, missions, dictionary entries and
 * enemies in a given language. Japanese is the base language and comes straight from the record;
 * otherwise the first row of the language is used. General words are looked up by their base text,
 * then get their placeholders filled. A missing translation is handled in two ways: words, titles,
 * stories and enemy names fall back to the base text, while item names and descriptions come back
 * empty. The tables are passed in by the caller, and nothing is cached.
 */
#include "shell/WordLookup.h"

#include "cards/records/SoulPanelObject.h"
#include "engine/loc/LocalizationSettings.h"
#include "items/records/ItemObjects.h"
#include "shell/LanguageTable.h"

namespace {
// Equal once every backslash of `authored` is dropped; `text` is taken as it is.
bool EqualsWithoutBackslashes(std::string_view authored, std::string_view text) {
    // Counts the characters of `text` matched so far; it stands still while a backslash is
    // skipped, so `A\B` matches "AB".
    size_t j = 0;
    for (char c : authored) {
        if (c == '\\') continue;
        if (j >= text.size() || text[j] != c) return false;
        ++j;
    }
    // All of `text` must be used up, or "AB" would also match "ABC".
    return j == text.size();
}

std::string WithoutBackslashes(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (c != '\\') out += c;
    return out;
}

// Works in one pass and goes on behind each hit, so a value that contains the placeholder itself
// isn't replaced again. The placeholder must not be empty: the search would then find the same
// place for ever.
void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value) {
    std::string out;
    size_t from = 0;
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, from)) {
        out.append(text, from, at - from);
        out += value;
        from = at + placeholder.size();
    }
    // Each hit moves `from` past the placeholder, so 0 means that none was found and the text
    // stays as it is.
    if (from == 0) return;
    out.append(text, from, std::string::npos);
    text = std::move(out);
}

// When an ITEMID occurs twice, the earlier entry wins. The result points into `items` and is valid
// only as long as that list is.
const ITEM::Item* FirstItem(const ITEM::ItemObjects* items, int ITEMID) {
    if (!items) return nullptr;
    for (const auto& entry : items->ALLITEMs)
        if (entry && entry->item.ITEMID == ITEMID) return &entry->item;
    return nullptr;
}

// The first row of the language, or null.
template <class Row>
const Row* RowOf(const std::vector<Row>& rows, ELANG lang) {
    for (const auto& r : rows)
        if (r.LANG == lang) return &r;
    return nullptr;
}

// Both numbers must match; on duplicates the first in list order is taken.
const SoulDataRecord::Mission* FirstMission(const std::vector<SoulDataRecord::Mission>& list, int ID, int SUB_ID) {
    for (const auto& m : list)
        if (m.ID == ID && m.SUB_ID == SUB_ID) return &m;
    return nullptr;
}

// The row's text when there is one and it isn't empty, else the base text.
std::string OrBase(const std::string* row, const std::string& base) { return row && !row->empty() ? *row : base; }
}  // namespace

// "@A x@B" with A "Potion" and B "3" becomes "Potion x3". An empty argument leaves its placeholder
// standing in the text. The replacements run one after the other, so an "@B" inside the value of A
// is filled in as well, but an "@A" inside the value of B is not.
std::string WordLookup::Substitute(std::string text, std::string_view A, std::string_view B, std::string_view C) {
    if (text.empty()) return text;
    if (!A.empty()) ReplaceAll(text, "@A", A);
    if (!B.empty()) ReplaceAll(text, "@B", B);
    if (!C.empty()) ReplaceAll(text, "@C", C);
    return text;
}

// Starts from the given text and replaces it only when a translation that isn't empty is found, so
// an unknown word is shown as it was passed in. The placeholders are filled in last and therefore
// work in the translated and in the base text alike.
std::string WordLookup::Word(const std::vector<CCHANGE>& table, ELANG lang, std::string_view text, std::string_view A,
                             std::string_view B, std::string_view C) {
    std::string result(text);
    if (lang != ELANG::JAPANESE) {
        for (const auto& row : table) {
            // Backslashes are dropped from the table's side only, so callers pass the text without
            // them; a text that holds one matches no row.
            if (!EqualsWithoutBackslashes(row.BASEWORD, text)) continue;
            // Only the first matching row counts, even without a word of this language.
            if (const CWORD* w = RowOf(row.WORDs, lang)) {
                std::string word = WithoutBackslashes(w->WORD);
                // A row whose word is empty, or holds nothing but backslashes, counts as not
                // translated.
                if (!word.empty()) result = std::move(word);
            }
            break;
        }
    }
    return Substitute(std::move(result), A, B, C);
}

// The card table chooses the name for the language itself; without a table the name is empty.
std::string WordLookup::CardName(const SoulPanelObject* cards, ELANG lang, ESPID kind) {
    return cards ? cards->DisplayName(kind, lang) : std::string();
}

// An unknown item and a missing row both give an empty string; the Japanese name isn't used in
// place of a translation.
std::string WordLookup::ItemName(const ITEM::ItemObjects* items, ELANG lang, int ITEMID) {
    const ITEM::Item* item = FirstItem(items, ITEMID);
    if (!item) return {};
    if (lang == ELANG::JAPANESE) return item->NAME;
    const auto* row = RowOf(item->NAMEs, lang);
    return row ? row->NAME : std::string();
}

std::string WordLookup::ItemDescA(const ITEM::ItemObjects* items, ELANG lang, int ITEMID) {
    const ITEM::Item* item = FirstItem(items, ITEMID);
    if (!item) return {};
    if (lang == ELANG::JAPANESE) return item->DESCRIPTION;
    const auto* row = RowOf(item->DESCRIPTION_As, lang);
    return row ? row->DESC : std::string();
}

// The Japanese text is the field DESCRIPTION_E, its translations are in DESCRIPTION_Bs, whereas
// ItemDescA pairs DESCRIPTION with DESCRIPTION_As.
std::string WordLookup::ItemDescB(const ITEM::ItemObjects* items, ELANG lang, int ITEMID) {
    const ITEM::Item* item = FirstItem(items, ITEMID);
    if (!item) return {};
    if (lang == ELANG::JAPANESE) return item->DESCRIPTION_E;
    const auto* row = RowOf(item->DESCRIPTION_Bs, lang);
    return row ? row->DESC : std::string();
}

// Finds the item by the kind its SOULUNION leads to instead of by ITEMID. The first such item
// decides: if it lacks a row of the language the result is empty, and later items of the same kind
// aren't tried.
std::string WordLookup::ItemDescB(const ITEM::ItemObjects* items, ELANG lang, ESPID kind) {
    if (!items) return {};
    for (const auto& entry : items->ALLITEMs) {
        if (!entry || entry->item.SOULUNION.ToSPID != kind) continue;
        const ITEM::Item& item = entry->item;
        if (lang == ELANG::JAPANESE) return item.DESCRIPTION_E;
        const auto* row = RowOf(item.DESCRIPTION_Bs, lang);
        return row ? row->DESC : std::string();
    }
    return {};
}

// Here a missing or empty translation shows the Japanese title; an empty result means that the id
// isn't in the list or that its own title is empty.
std::string WordLookup::TrTitle(const std::vector<SoulDataRecord::Tutorial>& list, ELANG lang, ECONFIRM id) {
    for (const auto& t : list) {
        if (t.TutorialID != id) continue;
        if (lang == ELANG::JAPANESE) return t.Title;
        const auto* row = RowOf(t.Titles, lang);
        // `row` may be null, so the address of its title is taken only after the test.
        return OrBase(row ? &row->Title : nullptr, t.Title);
    }
    return {};
}

// Needs ID and SUB_ID together, since the entries of one ID differ in their SUB_ID.
std::string WordLookup::MisTitle(const std::vector<SoulDataRecord::Mission>& list, ELANG lang, int ID, int SUB_ID) {
    const SoulDataRecord::Mission* m = FirstMission(list, ID, SUB_ID);
    if (!m) return {};
    if (lang == ELANG::JAPANESE) return m->TITLE;
    const auto* row = RowOf(m->TITLEs, lang);
    return OrBase(row ? &row->TITLE : nullptr, m->TITLE);
}

std::string WordLookup::MisStory(const std::vector<SoulDataRecord::Mission>& list, ELANG lang, int ID, int SUB_ID) {
    const SoulDataRecord::Mission* m = FirstMission(list, ID, SUB_ID);
    if (!m) return {};
    if (lang == ELANG::JAPANESE) return m->STORY;
    const auto* row = RowOf(m->STORIEs, lang);
    return OrBase(row ? &row->STORY : nullptr, m->STORY);
}

// Dictionary entries have the same record type as missions, so the caller passes the dictionary as
// the list and gets the same fallback to the base title.
std::string WordLookup::DicTitle(const std::vector<SoulDataRecord::Mission>& list, ELANG lang, int ID, int SUB_ID) {
    return MisTitle(list, lang, ID, SUB_ID);
}

// The names are part of the enemy record, so no table is searched; a null enemy gives an empty
// name.
std::string WordLookup::EnemyName(const Enemy* enemy, ELANG lang) {
    if (!enemy) return {};
    if (lang == ELANG::JAPANESE) return enemy->NAME;
    const auto* row = RowOf(enemy->ENAMEs, lang);
    return OrBase(row ? &row->NAME : nullptr, enemy->NAME);
}

// The colour tag must be closed here, because DicStory may append further story text behind the
// marker. The wording goes through Word and so follows the language.
std::string WordLookup::LockMarker(const std::vector<CCHANGE>& words, ELANG lang) {
    return "<color=\"#660000\">\n\n▼\n" + Word(words, lang, kEpisodeLocked) + "</color>";
}

// Joins the story of the chosen entry with those of its sub-entries, in list order. A sub-entry is
// shown once its cut was cleared; for the ones still locked a single marker stands in.
std::string WordLookup::DicStory(const std::vector<SoulDataRecord::Mission>& dictionary, ELANG lang, int ID, int SUB_ID,
                                 const ClearedTest& isCleared, const std::vector<CCHANGE>& words) {
    const SoulDataRecord::Mission* entry = FirstMission(dictionary, ID, SUB_ID);
    if (!entry) return {};
    // Without a test function nothing counts as cleared, so each sub-entry is treated as locked.
    auto cleared = [&](CUT::ECUTID cut) { return isCleared && isCleared(cut); };

    // `storyOf` gives a sub-entry's part in the language being shown.
    auto withSubEntries = [&](std::string result, auto storyOf) {
        // Limits the marker to one without ending the loop. With sub-entries cleared, locked,
        // locked, cleared, the result is the story, the first part, one marker and the fourth
        // part.
        bool locked = false;
        for (const auto& sub : dictionary) {
            // SUB_ID 0 is the main entry of an ID, not one of its parts.
            if (sub.ID != ID || sub.SUB_ID == 0) continue;
            if (cleared(sub.SHOW_CUTID)) {
                result += "\n\n";
                result += storyOf(sub);
            } else if (!locked) {
                locked = true;
                result += LockMarker(words, lang);
            }
        }
        return result;
    };

    if (lang == ELANG::JAPANESE)
        return withSubEntries(entry->STORY,
                              [](const SoulDataRecord::Mission& sub) -> const std::string& { return sub.STORY; });

    std::string result;
    for (size_t p = 0; p < entry->STORIEs.size(); ++p) {
        // The position p is needed later to pick the sub-entries' rows, which is why RowOf isn't
        // used here.
        if (entry->STORIEs[p].LANG != lang) continue;
        // The rows of one ID list their languages in the same order, so a sub-entry's row is taken by
        // position. A sub-entry with fewer rows shows its Japanese story rather than reading past its list.
        result = withSubEntries(entry->STORIEs[p].STORY, [p](const SoulDataRecord::Mission& sub) -> const std::string& {
            return p < sub.STORIEs.size() ? sub.STORIEs[p].STORY : sub.STORY;
        });
        break;
    }
    // Without a row of the language the loop adds nothing, and the Japanese story is returned
    // alone, with neither sub-entries nor a marker.
    return result.empty() ? entry->STORY : result;
}

// Prepares one text per locale for a Localizer, keyed by the locale's code, so the language can
// change later without another look at the table. A language without a translation still gets an
// entry, holding the base text that Word returns.
std::map<std::string, std::string> WordLookup::LocalizerEntries(const std::vector<CCHANGE>& table,
                                                                std::string_view base) {
    std::map<std::string, std::string> entries;
    const LocalizationSettings& loc = LocalizationSettings::Instance();
    for (const auto& row : LanguageTable::Rows())
        if (const Locale* locale = loc.LocaleAt(row.position)) entries[locale->code] = Word(table, row.LANG, base);
    return entries;
}
