#pragma once
// Boot reading of a shipped animation controller (assets/animations/<name>.json), held to the same rules as the
// other shipped files: a missing, unreadable or malformed file, a value of the wrong type, a key left out that the
// animator reads, and every fault Validate finds is an error naming the file and the entry. The controllers that
// pass are put in the resource cache, so AnimatorController::Load returns them without reading again.
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"

// The resource path of a controller: "animations/<name>".
std::string AnimatorControllerPath(std::string_view name);

std::vector<RecordError> ReadAnimatorControllerAsset(const std::filesystem::path& assetsDir, std::string_view name,
                                                     std::shared_ptr<const AnimatorController>& out);
