#pragma once
// The layout pass: every rectangle follows its parent's size (anchors), then the layout controllers on it
// run, top-down through the scene. The event system runs it at the end of each frame (after LateUpdate);
// drawing and hit-testing run it too, so what is drawn and what is tapped agree. Only the trees under a change
// (LayoutMark, set through Engine::LayoutChanged) are laid out again; elsewhere the pass only runs the
// controllers, and while nothing changed at all (Engine::layoutStamp) it runs the last pass's list of them.
#include <cstddef>

class UiLayout {
public:
    static void Run();
    // How many rectangles the last pass made follow their parents (for tests and benchmarks).
    static size_t lastPassFollowed();
};
