/*
 * Turns an element, an equipment menu slot or a weakness level into a fixed word. Each method is a
 * switch that reads nothing but its argument, so they share no state and can be called in any
 * order. They differ in what an unlisted value gives: an empty string for elements and weakness
 * levels, but the STATUS word for slots.
 */
#include "shell/rules/ChangeString.h"

namespace CHANGE {

std::string ChangeString::ElementString(CharaData::EELEMNT e) const {
    using E = CharaData::EELEMNT;
    switch (e) {
        case E::NO:
            return "なし";
        case E::FLAME:
            return "ほのお";
        case E::ICE:
            return "こおり";
        case E::VOLT:
            return "でんげき";
        case E::WIND:
            return "かぜ";
        case E::GROUND:
            return "だいち";
        case E::LIGHT:
            return "ひかり";
        case E::DARK:
            return "やみ";
        // This word has a space between its two characters, unlike the other elements, so text
        // compared with the result must keep it.
        case E::OTHER:
            return "ど く";
        default:
            return "";
    }
}

std::string ChangeString::EmenuString(MAIN::EquipMenu e) const {
    using E = MAIN::EquipMenu;
    // There is no default here: a value that matches no case leaves the switch and reaches the
    // return after it.
    switch (e) {
        case E::MW:
        case E::SW:
            return "ぶき";
        case E::AR1:
        case E::AR2:
            return "ぼうぐ";
        case E::AC1:
        case E::AC2:
            return "アクセサリ";
        case E::STATUS:
            return "めいしょう";
        case E::SB1:
        case E::SB2:
        case E::SB3:
        case E::SB4:
        case E::SB5:
            return "ソウルビット";
        case E::SF:
            return "ソウルフル.A";
        case E::UN:
            return "ユニオン.A";
        case E::UT:
            return "ウツワ";
    }
    return "めいしょう";
}

std::string ChangeString::WeakString(CharaData::EWEAK e) const {
    using E = CharaData::EWEAK;
    switch (e) {
        case E::REGIST:
            return "すこしつよい";
        case E::MID_REGIST:
            return "つよい";
        case E::HIGH_REGIST:
            return "とてもつよい";
        case E::INVAILD:
            return "むこう";
        case E::WEAK:
            return "すこしよわい";
        case E::MID_WEAK:
            return "よわい";
        case E::HIGH_WEAK:
            return "とてもよわい";
        default:
            return "";
    }
}

}  // namespace CHANGE
