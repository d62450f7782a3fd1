#pragma once
// A character's battle weight: its five fighting stats with their equipment bonuses (luck and will do not
// count). Worked out when its battle actor is built; the sync-rate factor weighs the wave by it.
struct CData;

int CharaDP(const CData& c);
