#include "engine/anim/AnimatorControllerAsset.h"

#include "engine/io/AssetFile.h"
#include "engine/io/RequiredKeys.h"

std::string AnimatorControllerPath(std::string_view name) { return "animations/" + std::string(name); }

std::vector<RecordError> ReadAnimatorControllerAsset(const std::filesystem::path& assetsDir, std::string_view name,
                                                     std::shared_ptr<const AnimatorController>& out) {
    // Every key the animator reads without a default that plays: the lists, what names a state, clip,
    // parameter or event, and the times.
    static const char* const kRequired[] = {
        "parameters",
        "parameters[].name",
        "parameters[].type",
        "clips",
        "clips[].name",
        "clips[].length",
        "clips[].events[].time",
        "clips[].events[].function",
        "clips[].frames[].time",
        "clips[].frames[].sprite",
        "states",
        "states[].name",
        "states[].clip",
        "defaultState",
        "transitions",
        "transitions[].from",
        "transitions[].to",
    };
    const std::string file = (assetsDir / (AnimatorControllerPath(name) + ".json")).string();
    OrderedJson doc;
    if (auto read = ReadAssetFile(file, doc); !read) return {read.error()};
    if (!doc.is_object()) return {{file, "", "does not hold an object"}};
    auto controller = std::make_shared<AnimatorController>();
    // A wrong value is reported as such rather than as missing, and a key left out rather than what follows from it.
    if (auto err = ReadRecord(doc, *controller, EnumForm::Name, file)) return {*err};
    std::vector<RecordError> errors = RequiredKeys(doc, file, kRequired);
    if (!errors.empty()) return errors;
    for (auto& fault : controller->Validate()) errors.push_back({file, "", std::move(fault)});
    if (!errors.empty()) return errors;
    if (controller->name.empty()) controller->name = std::string(name);
    out = std::move(controller);
    return {};
}
