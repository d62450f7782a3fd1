#pragma once
// A line through points, its width and colour blending from start to end. Points are world units, or
// local to the object with useWorldSpace off.
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"

struct UiDrawContext;

class LineRenderer : public Behaviour {
public:
    float startWidth = 1, endWidth = 1;
    Color startColor = Color::white(), endColor = Color::white();
    bool useWorldSpace = true;
    int sortingOrder = 0;
    std::shared_ptr<Material> material;

    int positionCount() const { return int(positions_.size()); }
    void SetPositionCount(int n) { positions_.resize(n < 0 ? 0 : size_t(n)); }
    void SetPosition(int index, const Vector3& p);  // out of range: logged, ignored
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& points) { positions_ = points; }
    const std::vector<Vector3>& positions() const { return positions_; }

    void Emit(UiDrawContext& ctx);

private:
    std::vector<Vector3> positions_;
};
