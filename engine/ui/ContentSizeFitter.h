#pragma once
// Sizes its rectangle to what its content needs: the layout group on the same object (a list's content grows
// with its entries), else its text.
#include "engine/scene/Behaviour.h"
#include "engine/ui/LayoutController.h"

class ContentSizeFitter : public Behaviour, public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    int layoutPriority() const override { return -10; }
    void ApplyLayout() override;
};
