// An animation controller (animations/BattleChara.json) as the boot loader reads it: whatever it accepts plays
// without a fault Validate would find, and writes and reads back to the same text.
#include "engine/anim/AnimatorControllerAsset.h"
#include "tests/fuzz/FuzzSupport.h"

int Fuzz_animations(const uint8_t* data, size_t size) {
    const auto assets = fuzz::AssetsWith("animations/BattleChara.json", fuzz::Text(data, size));
    std::shared_ptr<const AnimatorController> accepted;
    if (!ReadAnimatorControllerAsset(assets, "BattleChara", accepted).empty()) return 0;
    fuzz::Require(accepted && accepted->Validate().empty(), "an accepted controller is sound");
    fuzz::RequireRoundTrip(*accepted, EnumForm::Name, [](const OrderedJson& d, AnimatorController& out) {
        return !ReadRecord(d, out, EnumForm::Name) && out.Validate().empty();
    });
    return 0;
}
