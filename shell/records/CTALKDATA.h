#pragma once
// The battle talk of one character in one language: a pool of lines per battle moment.
#include <string>
#include <vector>

#include "battle/records/BattleTalkLines.h"
#include "shell/records/ELANG.h"

class CTALKDATA : public BattleTalkLines {
public:
    int ID = 0;
    ELANG LANG = ELANG::JAPANESE;

    template <class V>
    void Fields(V& v) {
        v("ID", ID);
        v("LANG", LANG);
        BattleTalkLines::Fields(v);
    }
};
