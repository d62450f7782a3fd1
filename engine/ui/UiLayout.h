#pragma once
// The layout pass: every rectangle follows its parent's size (anchors), then the layout controllers on it
// run, top-down through the whole scene. The event system runs it at the end of each frame (after
// LateUpdate); drawing and hit-testing run it too, so what is drawn and what is tapped agree. While nothing the
// walk depends on changed since the last one (Engine::layoutStamp), a pass only runs the controllers again.
class UiLayout {
public:
    static void Run();
};
