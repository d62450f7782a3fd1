#pragma once
// One scripted line of a credits step.
#include <string>

namespace CUT {

struct TextScript {
    int SEQ = 0;
    float wait = 0.0f;  // seconds
    std::string title;
    std::string text;

    template <class V>
    void Fields(V& v) {
        v("SEQ", SEQ);
        v("wait", wait);
        v("title", title);
        v("text", text);
    }
};

}  // namespace CUT
