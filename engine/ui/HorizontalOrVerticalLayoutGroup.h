#pragma once
// A row (HorizontalLayoutGroup) or a column (VerticalLayoutGroup) of the children, `spacing` apart. A column
// runs from the top down. With childControl on an axis the group sets the children's size on it: to the
// free space when childForceExpand is on (shared out along the row or column), else it leaves them.
#include "engine/ui/LayoutGroup.h"

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = false, childForceExpandHeight = false;

    Vector2 preferredSize() const override;
    void ApplyLayout() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};
