/*
 * Computes how a talk balloon is placed and sized from its kind, the language and the side it
 * faces. One switch picks the offsets of the kind, and three small helpers inside the function
 * apply their values outside Japanese only. Whatever a case does not set stays at the default of
 * BalloonLayout.
 */
#include "cutscenes/rules/BalloonLayout.h"

using K = CUT::ETALKFUKIDASHITYPE;
using Look = BalloonLayout::Look;

namespace {

// The languages whose words run longer than English (not English or Russian).
bool LongWordLanguage(ELANG lang) {
    // Tests the numbers of ELANG directly, so renumbering that enumeration changes the answer: 2
    // to 9 and 11 are true, 10 is false.
    const int v = static_cast<int>(lang);
    return (v >= 2 && v <= 9) || v == 11;
}

}  // namespace

BalloonLayout BalloonLayoutFor(K kind, ELANG lang, bool flip) {
    const bool jp = lang == ELANG::JAPANESE;
    const bool longWords = LongWordLanguage(lang);
    BalloonLayout b;
    b.look = Look::Plain;
    // Outside Japanese the balloon moves away from its speaker, to the side it points to.
    auto shift = [&](float d) {
        // With d = 30 this gives -30 unflipped and 30 flipped.
        if (!jp) b.balloonDx = flip ? d : -d;
    };
    auto widen = [&](float w) {
        if (!jp) b.width = w;
    };
    auto message = [&](float w, float h) {
        if (!jp) b.messageSize = {w, h};
    };
    switch (kind) {
        case K::S:
            // The shift is -20 for either value of flip, unlike shift(20).
            if (!jp) b.balloonDx = -20;
            b.messageMove.y = -15;
            break;
        case K::M:
            shift(30), widen(320);
            b.nameMove.y = -15, b.messageMove.y = -15, b.nextMove.x = 30;
            break;
        case K::L:
            shift(40), widen(440), message(350, 120);
            b.nameMove.y = -20, b.nextMove.x = 50;
            break;
        case K::X:
            shift(45), widen(550), message(445, 120);
            b.nameMove.y = -20, b.messageMove.y = 15, b.nextMove.x = 70;
            // The message() call above did nothing for Japanese, so this sets the width alone and
            // the height keeps its default.
            if (jp) b.messageSize.x = 260, b.messageMove.x = 2.2f;
            break;
        case K::S_R:
        case K::S_MIND:
            b.messageMove.y = -15;
            break;
        case K::M_R:
        case K::M_MIND:
            b.messageMove.y = -15, b.nextMove.x = 30;
            break;
        case K::L_R:
        case K::L_MIND:
            b.messageMove.y = -10, b.nextMove.x = 50;
            break;
        case K::S_TOGE:
            if (!jp) b.balloonDx = -20;
            b.messageMove.y = -15, b.nextMove.y = 3;
            break;
        case K::M_TOGE:
            shift(20), widen(440), message(250, 0);
            b.nameMove.y = -12, b.messageMove = {jp ? -25.0f : -30.0f, -8}, b.nextMove = {20, 3};
            break;
        case K::L_TOGE:
            shift(20), widen(540), message(340, 0);
            b.nameMove.y = -35, b.messageMove = {jp ? -4.0f : -10.0f, -35}, b.nextMove = {50, 3};
            break;
        case K::S_TELCK:
            shift(20);
            b.messageMove.y = -15;
            break;
        case K::M_TELCK:
            // Unflipped and outside Japanese, the shift is -30 and the width 390 for a long-word
            // language or 350 for another.
            shift(30), widen(longWords ? 390 : 350);
            b.nameMove.y = -15, b.messageMove.y = -15, b.nextMove.x = 30;
            break;
        case K::L_TELCK:
            shift(40), widen(longWords ? 380 : 370);
            // Only long-word languages replace the message size here; the rest keep the default.
            if (longWords) b.messageSize = {227, 0};
            b.nameMove.y = -10, b.messageMove.y = -9, b.nextMove.x = 50;
            break;
        case K::X_TELCK:
            shift(50), widen(longWords ? 460 : 440), message(longWords ? 380 : 340, 120);
            b.nameMove.y = -10, b.messageMove.y = 15, b.nextMove.x = 50;
            break;
        case K::OBJ:
        case K::OBJ_MI:
        case K::OBJ_HEAL:
        case K::OBJ_WEAPON:
        case K::OBJ_ARMMOR:
        case K::OBJ_ACCE:
        case K::OBJ_ITEM:
        case K::OBJ_SHOP:
        case K::OBJ_ARTS:
            b.look = Look::Marker;
            // Returns at once, so a marker carries default offsets and sizes.
            return b;
        default:
            // A kind without a case, such as X_R, differs from the default layout in its look
            // alone.
            b.look = Look::Template;
            return b;
    }
    // The look of the four TELCK kinds is settled here, after their cases; without this they would
    // keep the Plain set at the top.
    if (kind == K::S_TELCK || kind == K::M_TELCK || kind == K::L_TELCK || kind == K::X_TELCK) b.look = Look::Telepathy;
    return b;
}
