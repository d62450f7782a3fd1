#include "items/rules/DanballCaption.h"

#include "engine/core/Utf16.h"

Vector3 DanballCaptionPosition(const Vector3& box, std::string_view msg) {
    float chars = static_cast<float>(Utf16::Length(msg));
    return {box.x - 6 * chars, box.y + 60, box.z - 100};
}
