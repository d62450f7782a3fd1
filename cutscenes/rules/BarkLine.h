#pragma once
// Which line a character barks at a battle moment, when it shows and how fast it fades: with chance `prob`
// a uniform pick from the first talk record of the language and character, else nothing. The draws, in
// order: the chance, the line, then the moment's random delay (battle start, win, level up).
#include <string>
#include <vector>

#include "cutscenes/records/ETALKTIMING.h"
#include "engine/core/Random.h"
#include "shell/records/CTALKDATA.h"

struct BarkLine {
    std::string line;        // empty: the balloon stays invisible
    float wait = 0;          // seconds before the line shows
    float talkspan = 0.15f;  // fade-out seconds per UTF-16 unit of the line (plus one)
};

BarkLine PickBarkLine(const std::vector<CTALKDATA>& talks, ELANG lang, int id, CUT::ETALKTIMING moment, float prob,
                      RandomSource& random);
