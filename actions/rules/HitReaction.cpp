/*
 * Turns the type of a blow into reaction values by scanning two constant tables, one for enemies
 * and one for party members. Each lookup fills in defaults first and then overwrites them from the
 * matching row, so a type without a row still gets a usable result. Nothing is kept between calls.
 */
#include "actions/rules/HitReaction.h"

#include <array>

namespace HitReaction {

namespace {

struct EnemyRow {
    EDAMGETYPE type;
    std::optional<EDASHTYPE> dust;
    float x, y;
    int vibrato;
    float fixedDuration;  // 0: the reaction time the caller gives
};

using D = EDASHTYPE;
// An explicit lack of dust, unlike a type missing from a table, which keeps the default S puff.
constexpr auto kNone = std::nullopt;

const std::array<EnemyRow, 13> kEnemyRows{{
    {EDAMGETYPE::NOMAL, D::S, -40, 0, 10, 0},
    {EDAMGETYPE::SHOOTING, D::S, -40, 0, 10, 0},
    {EDAMGETYPE::MIDDLE, D::M, -60, 0, 10, 0},
    {EDAMGETYPE::DOWN, D::M2, -80, 0, 10, 0},
    {EDAMGETYPE::DEBUFF, D::S, -40, 0, 40, 0},
    {EDAMGETYPE::GURD, kNone, -40, 0, 10, 0},
    {EDAMGETYPE::KIRIMOMI, kNone, -40, 0, 10, 0},
    {EDAMGETYPE::SHAGAMI, D::M2, -60, 0, 10, 0},
    {EDAMGETYPE::FUTTOBI, D::M2, -80, 20, 10, 0},
    {EDAMGETYPE::LOW, D::S, 10, 0, 10, 0.05f},
    {EDAMGETYPE::LOW_UP, D::S, 0, 10, 10, 0.05f},
    {EDAMGETYPE::MINI, D::S, -5, 0, 10, 0},
    {EDAMGETYPE::NONE, D::S, 0, 0, 10, 0},
}};

struct PartyRow {
    EDAMGETYPE type;
    std::optional<EDASHTYPE> dust;
    const char* trigger;
    bool shake;
};

// NOMAL, GURD and other types without a row keep the "DAMAGE" trigger. DEBUFF and SHOOTING need
// their rows so that the empty trigger replaces that default.
const std::array<PartyRow, 6> kPartyRows{{
    {EDAMGETYPE::MIDDLE, D::M, "DAMAGE_MID", false},
    {EDAMGETYPE::DOWN, D::M2, "DOWN", true},
    {EDAMGETYPE::DEBUFF, D::S, "", false},
    {EDAMGETYPE::SHAGAMI, D::M, "SHAGAMI", false},
    {EDAMGETYPE::FUTTOBI, D::M2, "FUTTOBI", true},
    {EDAMGETYPE::SHOOTING, kNone, "", false},
}};

}  // namespace

Enemy OfEnemy(EDAMGETYPE type, float shakewait) {
    Enemy out;
    out.dust = D::S;
    out.duration = shakewait;
    for (const auto& row : kEnemyRows) {
        // The scan doesn't stop at a match, so if a type had two rows the later one would win.
        if (row.type != type) continue;
        out.dust = row.dust;
        out.punch = {row.x, row.y, 0};
        out.vibrato = row.vibrato;
        // LOW and LOW_UP last 0.05 whatever shakewait is.
        out.duration = row.fixedDuration > 0 ? row.fixedDuration : shakewait;
    }
    return out;
}

Party OfParty(EDAMGETYPE type) {
    Party out;
    out.dust = D::S;
    out.trigger = "DAMAGE";
    for (const auto& row : kPartyRows) {
        if (row.type != type) continue;
        out.dust = row.dust;
        out.trigger = row.trigger;
        out.shake = row.shake;
    }
    out.dustX = type == EDAMGETYPE::MIDDLE ? 25.0f : 20.0f;
    return out;
}

}  // namespace HitReaction
