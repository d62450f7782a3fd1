#pragma once
// Something the layout pass runs on its object each frame, after the object's own rectangle is placed and
// before its children are: layout groups, size fitters, sliders, scroll views, the canvas scaler.
class LayoutController {
public:
    virtual ~LayoutController() = default;
    // Lower runs first on one object (sizes before arrangement).
    virtual int layoutPriority() const { return 0; }
    virtual void ApplyLayout() = 0;
};
