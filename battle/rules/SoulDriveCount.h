#pragma once
// How long a soul drive lasts, in hundredths of a second, for the soul-drive item's level: 10 s at level 1,
// 2 s more per level, never more than the card's clock can show (99:99).
int SoulDriveCount(int lv);
