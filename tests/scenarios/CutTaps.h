#pragma once
// A cut scene read through as a player reads it: its question pages are closed and its tap area is tapped,
// until `done`, or the time runs out. On the way the stage is held to what a player must see: every line
// of a balloon reads forwards and lies on the screen, and while the cut plays no battle shadow or battle
// label is left on the stage. A fault is reported once, with the cut it happened in.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "battle/BattleManager.h"
#include "battle/ShadowManager.h"
#include "cutscenes/FukidashiManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace cut_taps {

inline Rect WorldRect(const RectTransform* rt) {
    Vector3 c[4];
    rt->GetWorldCorners(c);
    const float x0 = std::min(c[0].x, c[2].x), x1 = std::max(c[0].x, c[2].x);
    const float y0 = std::min(c[0].y, c[2].y), y1 = std::max(c[0].y, c[2].y);
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

inline std::string CutName(const BattleManager& bm) {
    const auto& cut = bm.CUTSUB_FLG ? bm.CUTDATASUB : bm.CUTDATA;
    return cut ? std::string(EnumName(cut->CID)) : std::string("(no cut)");
}

// The faults of the balloon on show: its line or the speaker's name reading backwards, or off the screen.
inline void BalloonFaults(const BattleManager& bm, std::vector<std::string>& faults) {
    Ref<FukidashiManager> balloon = ComponentOf<FukidashiManager>(bm.ActiveFukidashi);
    if (!balloon || !balloon->Message || balloon->Message->text.empty()) return;
    Ref<CanvasGroup> group = balloon->GetComponent<CanvasGroup>();
    if (group && group->alpha <= 0.01f) return;
    const std::string line = "\"" + balloon->Message->text + "\"";
    for (const Ref<Text>& t : {balloon->Message, balloon->UiNAME})
        if (t && !t->text.empty() && t->transform()->TransformDirection({1, 0, 0}).x < 0)
            faults.push_back(line + " reads backwards");
    const Vector2 view = SceneRenderer::SceneViewSize();
    const float centre = Camera::main() ? Camera::main()->transform()->position().x : 0;
    const Rect screen(centre - view.x / 2, -view.y / 2, view.x, view.y);
    // The words start at their box's left edge and may be narrower than it.
    const Rect box = WorldRect(balloon->Message->rectTransform());
    const float words = std::min(balloon->Message->preferredWidth(), box.width);
    const Rect plate = WorldRect(RectTransform::Of(balloon.get()));
    if (box.x < screen.x - 1 || box.x + words > screen.xMax() + 1 || box.y < screen.y - 1 ||
        box.yMax() > screen.yMax() + 1)
        faults.push_back(line + " runs off the screen");
    if (plate.x < screen.x - 1 || plate.xMax() > screen.xMax() + 1)
        faults.push_back(line + "'s balloon runs off the screen");
}

// While a cut plays its own stage: the battle's shadows and labels gone.
inline void BattleLeftovers(const BattleManager& bm, std::vector<std::string>& faults) {
    if (!bm.CutSceneFLG || (bm.DUNGEONFLG && !bm.CUTSUB_FLG)) return;
    for (const auto& shadow : GameObject::FindObjectsOfType<ShadowManager>())
        if (shadow->gameObject()->name == "Shadow(Clone)") faults.push_back("a battle shadow stays on the stage");
    if (bm.UiESCAPE && bm.UiESCAPE->activeInHierarchy()) faults.push_back("the battle's ESCAPE stays on the stage");
    if (bm.UiINFO && bm.UiINFO->gameObject()->activeInHierarchy())
        faults.push_back("the battle's INFO stays on the stage");
}

inline std::vector<std::string> StageFaults() {
    std::vector<std::string> faults;
    Ref<BattleManager> bm = ComponentOf<BattleManager>(GameObject::Find(BattleManager::kObjectName));
    if (!bm) return faults;
    BalloonFaults(*bm, faults);
    BattleLeftovers(*bm, faults);
    for (auto& f : faults) f = CutName(*bm) + ": " + f;
    return faults;
}

}  // namespace cut_taps

inline bool TapThroughCut(Driver& play, const std::function<bool()>& done, float seconds) {
    std::set<std::string> reported;
    auto check = [&reported] {
        for (const std::string& fault : cut_taps::StageFaults())
            if (reported.insert(fault).second) ADD_FAILURE() << fault;
    };
    return play.RunUntil(
        [&] {
            check();
            if (done()) return true;
            if (play.IsActive("UiCONFIRM"))
                play.Tap("UiCLOSE");
            else if (play.IsActive("UiNEXTCUT"))
                play.Tap("UiNEXTCUT");
            play.RunSeconds(0.3f);
            check();
            return done();
        },
        seconds);
}
