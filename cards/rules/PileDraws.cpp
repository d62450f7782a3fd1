/*
 * Decides how many cards go from a pile to a hand, when a reload is offered, and how piles are
 * refilled or topped. The draw functions take sizes and return a count, leaving the moving to the
 * caller. The refill functions change the vectors they are given, and where they insert matters,
 * since the front of a pile is drawn first.
 */
#include "cards/rules/PileDraws.h"

#include <algorithm>

#include "shell/rules/ListExtension.h"

namespace {
// A hand already over its limit would give a negative count; this makes it 0.
int Clamp0(int n) { return std::max(0, n); }
}  // namespace

int FirstHandDraws(int hand, int pile, int STARTHAND) { return std::min(pile, Clamp0(STARTHAND - hand)); }

int FirstEnemyHandDraws(int hand, int pile, int RECIVEHAND, bool alive) {
    return alive ? std::min(pile, Clamp0(RECIVEHAND - hand)) : 0;
}

int RefillDraws(int hand, int pile, int MAXHAND, bool alive) {
    return alive ? std::min(pile, Clamp0(MAXHAND - hand)) : 0;
}

int EnemyDraws(int hand, int pile, int MAXHAND, int RECIVEHAND, int RECIVEHANDADD, bool alive) {
    if (!alive) return 0;
    // The smallest of three limits wins: a pile of 10, a hand of 5 with MAXHAND 6 and 3 to receive
    // gives 1 card.
    return std::min({pile, Clamp0(MAXHAND - hand), Clamp0(RECIVEHAND + RECIVEHANDADD)});
}

int NewWaveEnemyDraws(int hand, int badStatusInHand, int pile, int MAXHAND) {
    // With MAXHAND 6, a hand of 4 holding 2 bad-status cards still draws 4, so it can end above
    // MAXHAND.
    return std::min(pile, Clamp0(MAXHAND - (hand - badStatusInHand)));
}

bool PromptAfterFirstHand(int hand, int pile, bool RELOADFLG, bool alive) {
    return hand <= 4 && pile == 0 && !RELOADFLG && alive;
}

bool PromptAfterRefill(int hand, int pile, int MAXHAND, bool RELOADFLG, bool alive) {
    return hand < MAXHAND && pile == 0 && !RELOADFLG && alive;
}

bool EnemyPileRunsLow(int pile, int RECIVEHAND) { return pile < RECIVEHAND; }

void RebuildEnemyPile(const std::vector<SPOWData>& deck, std::vector<SPOWData>& pile) {
    pile = deck;
    LE::ListExtension::Shuffle(pile);
}

void ReloadUnderPile(std::vector<SPOWData>& deck, std::vector<SPOWData>& pile) {
    LE::ListExtension::Shuffle(deck);
    // Cards left in the pile stay in front and are drawn first. The deck must be another vector
    // than the pile, as inserting a vector's own range into itself is undefined.
    pile.insert(pile.end(), deck.begin(), deck.end());
}

void ReloadAndShufflePile(const std::vector<SPOWData>& deck, std::vector<SPOWData>& pile) {
    pile.insert(pile.end(), deck.begin(), deck.end());
    LE::ListExtension::Shuffle(pile);
}

void PutPassiveAwakeCards(const std::vector<ITEM::ItemData>& items, int charaId, std::vector<SPOWData>& pile) {
    for (const auto& item : items) {
        if (item.TYPE != ITEM::EITEMTYPE::SOULFUL) continue;
        if (item.SOULABILITY.ESOULABITYPE != ITEM::ESOULABITYPE::PASSIVE_AWAKE || !item.UNIONSWITCH) continue;
        if (item.LEARNINGID != charaId) continue;
        for (const auto& card : item.SPDATAs) {
            SPOWData entry(card.ESPID, card.LV, card.ESPTYPE);
            entry.ETARGETTYPE = card.ETARGETTYPE;
            entry.VALUE = 0;
            entry.ABIFLG = true;
            // Inserting at the front reverses the order: cards A then B end as B, A above the old
            // pile, and later items lie above earlier ones.
            pile.insert(pile.begin(), entry);
        }
    }
}

SPOWData MakeTutorialTMPDeck(int eSPID, int eSPTYPE) {
    SPOWData entry(static_cast<ESPID>(eSPID), 1, static_cast<ESPTYPE>(eSPTYPE));
    entry.VALUE = 0;
    entry.ETARGETTYPE = ETARGETTYPE::NO;
    entry.ABIFLG = false;
    return entry;
}

std::optional<EnvironmentCard> EnvironmentCardOf(int adddebuff) {
    using E = EnvironmentEffect;
    switch (adddebuff) {
        case 500:
            return EnvironmentCard{ESPID::DPOISON, E::Poison, "どく", false, "しょうきでどく！", false};
        case 501:
            return EnvironmentCard{ESPID::DSLIP, E::None, "スリップ", true, "あしもとがぬれている！", true};
        case 502:
            return EnvironmentCard{ESPID::DYAKEDO, E::Burn, "やけど", false, "ねっきでやけど！", false};
        case 503:
            return EnvironmentCard{ESPID::DTOKETSU, E::Freeze, "とうけつ", false, "れいきでとうけつ！", false};
        case 504:
            return EnvironmentCard{ESPID::DKANDEN, E::Shock, "かんでん", true, "きんぞくせいのギアでかんでん！", true};
        default:
            return std::nullopt;
    }
}

bool EnvironmentSpares(int adddebuff, int bodyArmourItemId) { return adddebuff == 504 && bodyArmourItemId == 2007; }
