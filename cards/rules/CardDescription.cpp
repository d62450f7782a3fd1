/*
 * Builds the text shown for a card from a name, a description and a line on its speed type. Union
 * cards take their name from the record and their description from two fixed texts or the item.
 * Other cards are looked up by kind in a table, and damage cards among them get a prefix and a
 * type line according to SPTYPE. The three parts are joined at the end.
 */
#include "cards/rules/CardDescription.h"

#include <array>

namespace {

// The Japanese texts serve as the keys handed to the word lookup, so changing one here also
// changes what is looked up.
struct KindText {
    ESPID kind;
    const char* name;
    const char* description;
};

constexpr const char* kBlunt = "むぞくせいのだげきをはなつ\n(えいきょうするステータス:ATKとSPD)";

// The cards with a written description; every other kind has neither name nor description.
constexpr std::array kTexts = {
    KindText{ESPID::PUNCH, "パンチ", kBlunt},
    KindText{ESPID::PUNCH_SUDE, "パンチ", kBlunt},
    KindText{ESPID::CHARGE, "チャージ", "のうりょくをたかめる(ATKとPSYをアップ)"},
    KindText{ESPID::KICK, "キック", kBlunt},
    KindText{ESPID::KICK_SUDE, "キック", kBlunt},
    KindText{ESPID::SLASH, "スラッシュ", "むぞくせいのざんげきをはなつ\n(えいきょうするステータス:ATKとSPD)"},
    KindText{ESPID::THRUST, "スラスト", "むぞくせいのしとつをはなつ\n(えいきょうするステータス:ATKとSPD)"},
    KindText{ESPID::STRIKE, "ストライク", kBlunt},
    KindText{ESPID::RAGE, "レイジ", "のうりょくをたかめる(ATKをアップ)"},
    KindText{ESPID::GURD, "ガード", "1どだけ「ぼうぎょ」かのうなじょうたいになる"},
    KindText{ESPID::SAVE, "セイブ", "のうりょくをたかめる(DEFをアップ)"},
    KindText{ESPID::AIM, "エイム", "のうりょくをたかめる(TECをアップ)"},
    KindText{ESPID::HEAT, "ヒート", "ほのおぞくせいのサイキックをはなつ\n(えいきょうするステータス:PSYとほのお)"},
    KindText{ESPID::ICE, "アイス", "こおりぞくせいのサイキックをはなつ\n(えいきょうするステータス:PSYとこおり)"},
    KindText{ESPID::VOLT, "ボルト", "でんきぞくせいのサイキックをはなつ\n(えいきょうするステータス:PSYとでんき)"},
    KindText{ESPID::GALE, "ゲイル", "かぜぞくせいのサイキックをはなつ\n(えいきょうするステータス:PSYとかぜ)"},
    KindText{ESPID::ROCK, "ロック", "だいちぞくせいのサイキックをはなつ\n(えいきょうするステータス:PSYとだいち)"},
    KindText{ESPID::HEAL, "ヒール",
             "SPをしょうひしてHPをかいふくするサイキックをはなつ\n(えいきょうするステータス:PSY)"},
    KindText{ESPID::WAKE, "ウェイク", "のうりょくをたかめる(PSYをアップ)"},
    KindText{ESPID::PPOISON, "ポイズン",
             "むぞくせいのサイキックダメージとかくりつで「どく」をふよ\n(えいきょうするステータス:PSY)"},
    KindText{ESPID::SHOT, "ショット", "むぞくせいのしゃげきをはなつ\n(えいきょうするステータス:TEC)"},
    KindText{ESPID::DODGE, "アクセル", "1どだけ「かいひ」かのうなじょうたいになりDEFがダウン"},
    KindText{ESPID::TARGET, "ターゲット", "のうりょくをたかめる(TECとSPDをアップ)"},
    KindText{ESPID::SWIFT, "スイフト", "のうりょくをたかめる(SPDをアップ)"},
};

}  // namespace

std::string CardDescription(const SoulPanel& Data, bool unionCard, const WordLookupFn& word,
                            const std::string& itemDescription) {
    std::string name, description, typeLine;
    if (unionCard) {
        // NAME and itemDescription go in as they are, while the two fixed texts pass through word.
        name = Data.NAME;
        if (Data.SPID == ESPID::ALT_HELLDIVE)
            description = word("6HITのむぞくせいのしとつをはなち\n540%のダメージをあたえる");
        else if (Data.SPID == ESPID::ALT_DEATHHEIL)
            description =
                word("6HITのこおりぞくせいによるざんげきとしゃげきを\nぜんたいにはなち420%のダメージをあたえる");
        else
            description = itemDescription;
    } else {
        // A kind missing from the table leaves name and description empty, so a QUICK damage card
        // of that kind shows just the prefix as its name.
        for (const auto& t : kTexts) {
            if (t.kind != Data.SPID) continue;
            name = word(t.name);
            description = word(t.description);
            break;
        }
        // Cards of another KIND keep an empty type line and no prefix, whatever their SPTYPE.
        if (Data.KIND == KIND::DMG) {
            switch (Data.SPTYPE) {
                case ESPTYPE::NORMAL:
                    typeLine = word("いりょく:ふつう/バーストこうか:ふつう");
                    break;
                case ESPTYPE::QUICK:
                    // Prefix and name are looked up separately and joined without a space: a QUICK
                    // PUNCH becomes クイックパンチ when word returns its input.
                    name = word("クイック") + name;
                    typeLine = word("いりょく:ちいさい/バーストこうか:おおきい");
                    break;
                case ESPTYPE::HEAVY:
                    name = word("ヘヴィ") + name;
                    typeLine = word("いりょく:おおきい/バーストこうか:なし");
                    break;
                case ESPTYPE::DIRTY:
                    name = word("ダーティ") + name;
                    typeLine = word("いりょく:ややちいさい/バーストこうか:ちいさい") + "\n" +
                               word("かくりつでステータスをダウンさせる");
                    break;
            }
        }
    }
    // The line breaks are added even around empty parts, so a union card's text ends in a line
    // break.
    return name + "\n\n" + description + "\n" + typeLine;
}
