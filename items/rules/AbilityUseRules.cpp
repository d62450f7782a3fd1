#include "items/rules/AbilityUseRules.h"

namespace {

constexpr const char* kNotNow = "いまはしようできない！";
constexpr const char* kNoSP = "SPがフソクしている！";
constexpr const char* kNoEffect = "[@A]のこうかはありません";

std::optional<AbilityRefusalText> Refuse(std::string message, std::string A = {}, std::string B = {}) {
    return AbilityRefusalText{std::move(message), std::move(A), std::move(B)};
}

}  // namespace

int AbilityCost(const ITEM::ItemData& ability) {
    switch (ability.ITEMID) {
        case 4646:
        case 4651:
            return 10;
        case 4647:
        case 4652:
            return 16;
        default:
            return ability.SOULABILITY.SPCOST;
    }
}

std::optional<AbilityRefusalText> AbilityRefusal(const ITEM::ItemData& ability, const AbilityUser& user,
                                                 const std::string& name) {
    if (ability.SOULABILITY.ESOULABITYPE == ITEM::ESOULABITYPE::ALTANATE) {
        if (user.ANTI_ALT) return Refuse("ソウルエラーのこうかでしようできない！");
        if (user.ALT_FLG) return Refuse(kNotNow);
        if (user.ALT_COOLTIME_MINUTE > 0) {
            const int m = user.ALT_COOLTIME_MINUTE;
            return Refuse("いまはしようできない！[リキャストまで:@Aジカン@Bフン]", std::to_string(m / 60),
                          std::to_string(m % 60));
        }
        const double x = user.MAXHP > 0 ? static_cast<double>(user.HP) / user.MAXHP : 1.0;
        if (x >= 0.4 && !user.debug && !user.alternationStage2)
            return Refuse("いまはしようできない！[トリガー:HP<40%]");
    }
    if (user.SP < AbilityCost(ability)) return Refuse(kNoSP);
    switch (ability.ITEMID) {
        case 4621:
            if (!user.otherMemberDown) return Refuse(kNoEffect, name);
            break;
        case 4622:
            if (user.OVERCLOCK) return Refuse(kNotNow);
            if (user.SELECT >= 5) return Refuse(kNoEffect, name);
            break;
        case 4690:
            if (user.REINFORCE) return Refuse(kNotNow);
            break;
        default:
            break;
    }
    return std::nullopt;
}
