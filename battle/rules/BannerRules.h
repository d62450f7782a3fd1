#pragma once
// The action-name banners' rules: a new party banner dims the previous one unless it is an "up" banner,
// which is also not remembered; a new enemy banner darkens the previous enemy banner to a third of its
// colour; long-worded languages get bigger GET/info/mission banners; and the sound a banner asks for.
#include <optional>

#include "engine/core/Color.h"
#include "shell/records/ELANG.h"
#include "shell/records/ESE.h"

struct PartyBannerPlan {
    bool dimPrevious;
    bool rememberNew;
};

constexpr float kDimmedBannerAlpha = 0.3f;

PartyBannerPlan PlanPartyBanner(bool hasPrevious, bool up);
Color DarkenedEnemyBanner(Color c);
bool EnlargeBanner(bool union_, bool get, bool info, bool mission, ELANG lang);
// The clip PlayMessageSE plays for a request: GET plays GET, INFO and SUBM_START play SUBM_START.
std::optional<ESE> BannerSoundFor(ESE requested);
