#pragma once
// One row of a stat label: a caption and its value, or weakness marks that replace the value, drawn in the
// look of where the stat comes from.
#include <string>

namespace IBUTTON {
enum class ELABELTYPE : int { NORMAL = 0, ENHANCE = 1, DRIVERBAS = 2, SBADD = 3 };

struct StatusData {
    std::string Type;    // the caption
    std::string Data;    // the value text
    std::string WRData;  // weakness or resistance marks; when not empty they are shown instead of the value
    ELABELTYPE LabelType = ELABELTYPE::NORMAL;
};
}  // namespace IBUTTON
