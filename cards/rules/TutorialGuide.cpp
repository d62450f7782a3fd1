/*
 * Holds the tutorial's fixed data: two card piles, the step texts and the rule for which cards are
 * focused. The turn number selects both the text and the focus rule, so the two switches must be
 * changed together, along with the pile that supplies the cards they name.
 */
#include "cards/rules/TutorialGuide.h"

const std::vector<TutorialPileEntry>& OpeningPile() {
    using enum ESPID;
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const std::vector<TutorialPileEntry> pile = {
        {SLASH, ESPTYPE::NORMAL}, {CHARGE, ESPTYPE::NORMAL}, {GURD, ESPTYPE::NORMAL},
        {SLASH, ESPTYPE::NORMAL}, {SLASH, ESPTYPE::NORMAL},  {PUNCH, ESPTYPE::NORMAL},
        {KICK, ESPTYPE::HEAVY},   {KICK, ESPTYPE::QUICK},    {HEAT, ESPTYPE::NORMAL},
    };
    return pile;
}

const std::vector<TutorialPileEntry>& FirstEnemyPile() {
    using enum ESPID;
    static const std::vector<TutorialPileEntry> pile = {
        {VMFANG, ESPTYPE::NORMAL}, {SHOT, ESPTYPE::NORMAL},         {SHOT, ESPTYPE::NORMAL},  {SLASH, ESPTYPE::NORMAL},
        {VMFANG, ESPTYPE::NORMAL}, {PIERCINGSHOT, ESPTYPE::NORMAL}, {SLASH, ESPTYPE::NORMAL}, {SLASH, ESPTYPE::NORMAL},
    };
    return pile;
}

std::optional<TutorialStep> TutorialStepOf(int turn) {
    switch (turn) {
        case 1:
            return TutorialStep{" 1", "スラッシュ、チャージ、ガードいずれかをタップし\nACTIONボタンをタップ"};
        case 2:
            return TutorialStep{" 2", "スラッシュを2つタップしてACTIONボタンをタップ"};
        case 3:
            return TutorialStep{" 3", "クイックタイプとヘヴィタイプのソウルビットをせんたくして\nACTIONボタンをタップ"};
        case 4:
            return TutorialStep{
                " 4", "アビリティ「イルドヒート」でヒートをロードし\nヒートを2つタップしてACTIONボタンをタップ"};
        case kAlternateFormStep:
            return TutorialStep{" 5", "アビリティ「オルタネイション」で\nチカラをときはなつ"};
        default:
            return std::nullopt;
    }
}

bool TutorialFocused(int turn, int number, ESPID kind, ESPTYPE recordType) {
    switch (turn) {
        case 1:
            // The opening pile starts SLASH, CHARGE, GURD, SLASH; if the hand is in that order,
            // the fourth card is a SLASH too, but its number keeps it out of focus.
            return (kind == ESPID::CHARGE || kind == ESPID::SLASH || kind == ESPID::GURD) && number <= 3;
        case 2:
            return kind == ESPID::SLASH;
        case 3:
            return recordType != ESPTYPE::NORMAL;
        case 4:
            return kind == ESPID::HEAT;
        default:
            return false;
    }
}
