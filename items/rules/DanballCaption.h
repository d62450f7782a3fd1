#pragma once
// Where the item box pops a caption: 6 units left per character of the message (UTF-16 units), 60 up and
// 100 toward the viewer from the box.
#include <string_view>

#include "engine/core/Vector3.h"

Vector3 DanballCaptionPosition(const Vector3& box, std::string_view msg);
