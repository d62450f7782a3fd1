/*
 * Turns item enums and effect lists into display words, passing Japanese keys through the lookup
 * functions supplied by the caller. GetStatusUPString is the hub: it walks the lists it is given
 * and uses the smaller functions for weakness, crush, element and state words. The others each map
 * one value, or a type and a material, to a text. Values without a text mostly yield an empty
 * string instead of an error.
 */
#include "items/rules/ItemDescriptionTexts.h"

#include <cmath>
#include <string>

namespace ITEM {
namespace {

// Takes a separate lookup for element names so that a caller could word them differently;
// GetStatusUPString passes the same one for both. "ITEM" is returned as it stands, without a
// lookup.
std::string Stat(const WordFn& word, VALUTYPE v, const WordFn& element) {
    switch (v) {
        case VALUTYPE::HPMAX:
            return word("H P");
        case VALUTYPE::SPMAX:
            return word("S P");
        case VALUTYPE::ATK:
            return word("ATK");
        case VALUTYPE::DEF:
            return word("DEF");
        case VALUTYPE::PSY:
            return word("PSY");
        case VALUTYPE::TEC:
            return word("TEC");
        case VALUTYPE::SPD:
            return word("SPD");
        case VALUTYPE::HATE:
            return word("HATE");
        case VALUTYPE::ABISLOTMAX:
            return word("SLOT");
        case VALUTYPE::BATTLESTORAGE:
            return "ITEM";
        case VALUTYPE::ELEMF_ATK:
            return element("ほのお");
        case VALUTYPE::ELEMI_ATK:
            return element("こおり");
        case VALUTYPE::ELEMV_ATK:
            return element("でんき");
        case VALUTYPE::ELEMW_ATK:
            return element("か ぜ");
        case VALUTYPE::ELEMG_ATK:
            return element("だいち");
        case VALUTYPE::ELEML_ATK:
            return element("ひかり");
        case VALUTYPE::ELEMD_ATK:
            return element("やみ");
        case VALUTYPE::ELEMH_ATK:
            return element("いやし");
        default:
            return "";
    }
}

// Removes ordinary spaces only, turning the padded "H P" into "HP"; a full-width space would stay.
std::string WithoutSpaces(std::string s) {
    std::erase(s, ' ');
    return s;
}

}  // namespace

// Has two modes. With `SDs`, status-ups, crushes and elements become rows and add nothing to the
// returned line; without it they are joined into the line. States go into the returned line in
// both modes. Null lists are skipped, and rows are appended without clearing what `SDs` already
// holds.
std::string GetStatusUPString(const WordFn& word, const StatusLists& l, std::vector<IBUTTON::StatusData>* SDs) {
    using IBUTTON::ELABELTYPE;
    std::string text;
    if (l.SU)
        for (const StatusUP& st : *l.SU) {
            IBUTTON::StatusData row;
            // The driver flag wins over the slot number, so a driver's rows keep one label even
            // for an enhanced effect.
            row.LabelType = l.DriverBaseFLG      ? ELABELTYPE::DRIVERBAS
                            : st.ENHANCE_SEQ > 0 ? ELABELTYPE::ENHANCE
                                                 : ELABELTYPE::NORMAL;
            // Scales by the sync rate and rounds to a whole number: 30 at 0.5 gives "15". In the
            // default rounding mode halves go to the even neighbour, so 5 at 0.5 gives "2".
            row.Data = std::to_string(static_cast<long>(std::nearbyint(l.sync * static_cast<float>(st.VALUE))));
            row.Type = Stat(word, st.vALUTYPE, word);
            if (SDs)
                SDs->push_back(row);
            else
                text += WithoutSpaces(row.Type) + "+" + row.Data;
        }
    // Soul bits are summed up in one row, and only in row mode.
    if (l.SP && SDs) {
        int added = 0;
        // Counts the entries added through enhancement slots, not their COUNT: two added bits with
        // COUNT 3 each show 2.
        for (const SPItemData& sb : *l.SP)
            if (sb.ENHANCE_SEQ > 0) ++added;
        if (added > 0) SDs->push_back({word("SBついか:") + std::to_string(added), "", "", ELABELTYPE::SBADD});
    }
    if (l.WC)
        for (const CharaData::WeakCrush& w : *l.WC) {
            // The weakness mark sits in its own field of the row. The one-line form takes only
            // Type and so leaves the mark out.
            IBUTTON::StatusData row{GetCrushString(word, w.eCRUSH, false), "", GetWeakString(word, w.eWEAK)};
            if (SDs)
                SDs->push_back(row);
            else
                text += row.Type;
        }
    if (l.WE)
        for (const CharaData::WeakElement& w : *l.WE) {
            IBUTTON::StatusData row{GetElementString(word, w.eELEMNT), "", GetWeakString(word, w.eWEAK)};
            if (SDs)
                SDs->push_back(row);
            else
                text += row.Type;
        }
    if (l.WS)
        for (const CharaData::WeakState& w : *l.WS) {
            // The separator also divides the first state from status-ups or weaknesses already on
            // the line.
            if (!text.empty()) text += "/";
            text += GetStateString(word, w);
        }
    return text;
}

// Only the single marks are looked up; the repeated ones and the dash are returned directly, so a
// changed word for "◯" does not carry over to "◯◯".
std::string GetWeakString(const WordFn& word, CharaData::EWEAK w) {
    using W = CharaData::EWEAK;
    switch (w) {
        case W::REGIST:
            return word("◯");
        case W::WEAK:
            return word("×");
        case W::MID_REGIST:
            return "◯◯";
        case W::HIGH_REGIST:
            return "◯◯◯";
        case W::INVAILD:
            return "-";
        case W::MID_WEAK:
            return "××";
        case W::HIGH_WEAK:
            return "×××";
        default:
            return "";
    }
}

std::string GetCrushString(const WordFn& word, CharaData::ECRUSH c, bool psy) {
    using C = CharaData::ECRUSH;
    const char* base = nullptr;
    switch (c) {
        case C::NO:
            // Returns before the suffix step, so `psy` makes no difference for this kind.
            return word("サイキック");
        case C::SLASH:
            base = "ざんげき";
            break;
        case C::THRUST:
            base = "しとつ";
            break;
        case C::STRIKE:
            base = "だげき";
            break;
        case C::SHOT:
            base = "しゃげき";
            break;
        default:
            return "";
    }
    // The suffix is joined before the lookup, so the whole compound, such as "ざんげきサイキック", is the
    // key and needs its own entry in the word list.
    return word(psy ? std::string(base) + "サイキック" : std::string(base));
}

std::string GetElementString(const WordFn& word, CharaData::EELEMNT e) {
    using E = CharaData::EELEMNT;
    switch (e) {
        case E::NO:
            return word("む");
        case E::FLAME:
            return word("ほのお");
        case E::ICE:
            return word("こおり");
        case E::VOLT:
            return word("でんき");
        case E::WIND:
            return word("か ぜ");
        case E::GROUND:
            return word("だいち");
        case E::LIGHT:
            return word("ひかり");
        case E::DARK:
            return word("やみ");
        case E::OTHER:
            return word("ど く");
        case E::HEAL:
            return word("いやし");
        default:
            return "";
    }
}

// Gives the state's name, a colon and the weakness mark for poison and slip; other states have no
// text.
std::string GetStateString(const WordFn& word, const CharaData::WeakState& s) {
    using S = CharaData::ESTATE;
    if (s.eSTATE == S::POISON) return word("どく") + ":" + GetWeakString(word, s.eWEAK);
    if (s.eSTATE == S::SLIP) return word("スリップ") + ":" + GetWeakString(word, s.eWEAK);
    return "";
}

// Uses the enum's numeric value as an index into the list, so the order of the words must follow
// EMATERIALTYPE.
std::string GetMaterialString(const WordFn& material, EMATERIALTYPE m) {
    static constexpr const char* kWords[] = {
        "",
        "モクザイでできた",
        "レイボクせいの",
        "シンボクせいの",
        "アイアンせいの",
        "スティールせいの",
        "チタンせいの",
        "メテオライトせいの",
        "ハルジウムせいの",
        "オリハルコンせいの",
        "ソウルダイトせいの",
        "ルビーせいの",
        "トルマリンせいの",
        "サファイヤせいの",
        "エメラルドせいの",
        "オニキスせいの",
        "ダイアモンドせいの",
        "ダークニウムせいの",
        "クリスタルせいの",
        "ガラスせいの",
        "ファブリックな",
        "ナイロンせいの",
        "プラスチックせいの",
        "セイミツキカイの",
        "デンシ",
        "レザーせいの",
        "カーボンせいの",
        "ぼうかんよう",
        "たいねつよう",
        "ラバーせいの",
        "シルバーせいの",
        "ゴールドせいの",
        "プラチナせいの",
    };
    const int i = static_cast<int>(m);
    // Accepts 1 to 32. Zero, negative values and anything past the list give an empty string
    // before the array is read.
    if (i <= 0 || i >= static_cast<int>(std::size(kWords))) return "";
    return material(kWords[i]);
}

std::string GetSBtype(const WordFn& word, ESPTYPE t) {
    switch (t) {
        case ESPTYPE::QUICK:
            return word("クイック");
        case ESPTYPE::HEAVY:
            return word("ヘヴィ");
        case ESPTYPE::DIRTY:
            return word("ダーティ");
        // NORMAL falls here too and gets no word.
        default:
            return "";
    }
}

std::string GetEquipString(const WordFn& word, EITEMTYPE t) {
    switch (t) {
        case EITEMTYPE::ARMOR_A:
        case EITEMTYPE::ARMOR_B:
            return word("ぼうぐ");
        case EITEMTYPE::ACCE:
            return word("アクセサリ");
        case EITEMTYPE::WEAPON:
            return word("ぶき");
        default:
            return "";
    }
}

// Looks up the whole phrase first and puts the material in afterwards, so a translated phrase can
// place "@A" wherever its grammar needs it. ARMOR_B has no phrase here, although GetEquipString
// names it.
std::string GetWeaponSBString(const WordFn& word, const WordFn& material, EITEMTYPE t, EMATERIALTYPE m) {
    std::string pattern;
    if (t == EITEMTYPE::WEAPON)
        pattern = word("ソウルがやどる@Aウェポンギア");
    else if (t == EITEMTYPE::ARMOR_A)
        pattern = word("ソウルがやどる@Aアーマーギア");
    else if (t == EITEMTYPE::ACCE)
        pattern = word("ソウルがやどる@Aアクセサリギア");
    else
        return "";
    const std::string made = GetMaterialString(material, m);
    // Material 4 with a weapon gives "ソウルがやどるアイアンせいのウェポンギア" when the lookups return their keys. An
    // empty material simply removes the marker, and a phrase without the marker is left unchanged.
    if (const std::size_t at = pattern.find("@A"); at != std::string::npos) pattern.replace(at, 2, made);
    return pattern;
}

// Takes no lookup function: the caller receives the Japanese text itself and must translate it if
// needed.
std::string AccessoryCaption(int ITEMID) {
    switch (ITEMID) {
        case 3001:
            return "ソウルがやどるアクセサリギア/シンクレートUP";
        case 3002:
            return "ソウルがやどるアクセサリギア/ドロップUP";
        case 3003:
            return "ソウルがやどるアクセサリギア/エンカウント+1";
        case 3063:
            return "ソウルがやどるアクセサリギア/エンカウント-1";
        case 3084:
        case 3085:
        case 3086:
        case 3200:
        case 3201:
            return "ソウルがやどるアクセサリギア/AP+1(ふっかつごむこう)";
        case 3087:
            return "ソウルがやどるアクセサリギア/デスむこう";
        default:
            return "";
    }
}

}  // namespace ITEM
