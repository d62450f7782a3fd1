#pragma once
// The game's colours, named once. The shell's colour constants (GameManager::COLROR_Y and its kin) start from
// these; a screen built where the shell isn't at hand (the title scene, a factory) takes them from here.
#include "engine/core/Color.h"

namespace Palette {

inline constexpr Color COLROR_Y{0.925f, 0.7f, 0, 1};
inline constexpr Color COLROR_WY{0.925f, 0.7f, 0, 0.7f};
inline constexpr Color COLROR_WWY{0.925f, 0.7f, 0, 0.3f};
inline constexpr Color COLROR_RB{0.2f, 0, 0, 1};
inline constexpr Color COLROR_B{0.29f, 0.21f, 0, 1};
inline constexpr Color COLROR_DB{0.094f, 0.072f, 0, 1};
inline constexpr Color COLROR_DBA{0.094f, 0.072f, 0, 0.7f};
inline constexpr Color COLROR_WB{0.29f, 0.22f, 0, 0.2f};
inline constexpr Color COLROR_WDB{0.094f, 0.072f, 0, 0.5f};
inline constexpr Color COLROR_ALERT{0.9f, 0, 0.3f, 1};
inline constexpr Color COLROR_RED{0.85f, 0, 0, 1};
inline constexpr Color COLROR_ALERTDARK{0.2f, 0.1f, 0.1f, 1};
inline constexpr Color COLROR_SKILLNEC{0.4f, 0.3f, 1, 1};
inline constexpr Color COLROR_BLUE{0.18f, 0.65f, 1, 1};
inline constexpr Color COLROR_BLUEDARK{0.05f, 0.1f, 0.5f, 1};
inline constexpr Color COLROR_BLUEDARK2{0.025f, 0.5f, 0.25f, 1};
inline constexpr Color COLROR_BLUEDARK3{0, 0, 0.16f, 0.34f};
inline constexpr Color COLROR_PETRO{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color COLROR_WGATE{1, 0.5f, 0.5f, 1};

inline constexpr Color Night{0.06f, 0.05f, 0.12f, 1};     // behind the title and the stage
inline constexpr Color TitleGlow{0.45f, 0.3f, 0.12f, 1};  // the title light

}  // namespace Palette
