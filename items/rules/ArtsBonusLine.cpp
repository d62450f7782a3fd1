#include "items/rules/ArtsBonusLine.h"

#include <charconv>

namespace ITEM {
namespace {
std::string Shortest(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

bool GuardCard(ESPID c) {
    return c == ESPID::HIGHGURD || c == ESPID::MIGTYGURD || c == ESPID::STEPGURD || c == ESPID::DUALGURD ||
           c == ESPID::MIRAGE || c == ESPID::CENTINEL || c == ESPID::CRYONICS || c == ESPID::GAIASHELD;
}
}  // namespace

std::string ArtsBonusLine(const WordFn& word, KIND kind, ESPID card, int value, float totalMag, int lv) {
    if (lv <= 1) return "";
    const float levels = static_cast<float>(lv - 1);
    if (kind == KIND::DMG || kind == KIND::HEAL || kind == KIND::DMG_DEBUFF) {
        const float x = totalMag * 0.5f / 100.0f * levels;
        return "\n[" + word("Lv") + std::to_string(lv) + word("ボーナス:いりょく+") + Shortest(x) + "%]";
    }
    if (kind == KIND::BUF) {
        const float x = static_cast<float>(value) / 10.0f * levels;
        if (GuardCard(card))
            return "\n[" + word("Lv") + std::to_string(lv) + word("ボーナス:こうか+") + Shortest(x) + "%]";
        return "\n[LV" + std::to_string(lv) + word("ボーナス:こうか+") + Shortest(x) + "%]";
    }
    return "";
}
}  // namespace ITEM
