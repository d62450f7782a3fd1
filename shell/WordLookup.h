#pragma once
// The rules behind the shell's ConvT_ lookups, on the tables they are given. GameManager's ConvT_ members
// pass its own tables and its current LANG; nothing here keeps state or caches, so a change of language
// shows at the next lookup.
//
//   WordLookup::Word(gm.CCHANGEs, ELANG::ENGLISH, "@Aをすてた", "ポーション")
//   WordLookup::MisTitle(gm.Mission, ELANG::FRENCH, 3, 0)
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "battle/records/Enemy.h"
#include "cards/records/ESPID.h"
#include "cutscenes/records/ECUTID.h"
#include "dialogs/records/ECONFIRM.h"
#include "shell/SoulData.h"
#include "shell/records/CCHANGE.h"
#include "shell/records/ELANG.h"
#include "shell/records/SoulDataText.h"

struct SoulPanelObject;
namespace ITEM {
class ItemObjects;
}

class WordLookup {
public:
    // Word tables: the first row whose base word (backslashes ignored) is exactly `text` gives its word in
    // `lang` (backslashes removed) when that word isn't empty; then "@A", "@B", "@C" take the arguments
    // that aren't empty. Japanese keeps the text and only substitutes.
    static std::string Word(const std::vector<CCHANGE>& table, ELANG lang, std::string_view text,
                            std::string_view A = {}, std::string_view B = {}, std::string_view C = {});
    // Only the substitution step: each placeholder in turn, on the result of the one before.
    static std::string Substitute(std::string text, std::string_view A, std::string_view B, std::string_view C);

    // Cards and items never fall back to Japanese: "" without a row of the language.
    static std::string CardName(const SoulPanelObject* cards, ELANG lang, ESPID kind);
    static std::string ItemName(const ITEM::ItemObjects* items, ELANG lang, int ITEMID);
    static std::string ItemDescA(const ITEM::ItemObjects* items, ELANG lang, int ITEMID);
    static std::string ItemDescB(const ITEM::ItemObjects* items, ELANG lang, int ITEMID);
    // The entry whose union recipe makes this card.
    static std::string ItemDescB(const ITEM::ItemObjects* items, ELANG lang, ESPID kind);

    // Tutorials, missions, dictionary titles and enemies fall back to their Japanese text; "" without an
    // entry.
    static std::string TrTitle(const std::vector<SoulDataRecord::Tutorial>& list, ELANG lang, ECONFIRM id);
    static std::string MisTitle(const std::vector<SoulDataRecord::Mission>& list, ELANG lang, int ID, int SUB_ID);
    static std::string MisStory(const std::vector<SoulDataRecord::Mission>& list, ELANG lang, int ID, int SUB_ID);
    static std::string DicTitle(const std::vector<SoulDataRecord::Mission>& list, ELANG lang, int ID, int SUB_ID);
    static std::string EnemyName(const Enemy* enemy, ELANG lang);

    // A dictionary entry's story followed by its sub-entries (same ID, SUB_ID not 0): a cleared one adds
    // two line breaks and its story, the first locked one adds the lock marker once. The lock marker's
    // words come from `words` like any other word.
    using ClearedTest = std::function<bool(CUT::ECUTID)>;
    static std::string DicStory(const std::vector<SoulDataRecord::Mission>& dictionary, ELANG lang, int ID, int SUB_ID,
                                const ClearedTest& isCleared, const std::vector<CCHANGE>& words);
    // The block standing for the first locked sub-entry.
    static std::string LockMarker(const std::vector<CCHANGE>& words, ELANG lang);

    // A text laid out by a template and bound to the localisation facility takes its words from the same
    // table: locale code -> the word lookup of `base` in that locale's language (Japanese: `base`).
    static std::map<std::string, std::string> LocalizerEntries(const std::vector<CCHANGE>& table,
                                                               std::string_view base);

    static constexpr std::string_view kEpisodeLocked = "<EPISODE LOCKED>";
};
