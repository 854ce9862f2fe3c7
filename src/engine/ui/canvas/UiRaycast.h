#pragma once

#include "engine/base/Maths.h"
#include "engine/base/Ref.h"

#include <vector>

namespace Engine {

class Camera;
class Graphic;
class Object;

/// Implemented by components that let pointers through some of the graphics on and below their object.
class RaycastFilter {
public:
    virtual bool AcceptsHit(Vector2 screenPoint, const Camera* camera) = 0;

protected:
    ~RaycastFilter() = default;
};

/// A graphic under a screen point.
struct UiHit {
    Ref<Object> object;
    Ref<Graphic> graphic;
    /// Empty on an overlay canvas.
    Ref<Camera> camera;
};

/// All raycast targets under a point, over all canvases, front first.
std::vector<UiHit> RaycastUi(Vector2 screenPoint);

} // namespace Engine
