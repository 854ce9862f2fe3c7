#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Draws a flashing outline around the silhouette of whatever is drawn under its object.
class Highlighter : public Component {
public:
    /// The outline shows through what stands in front.
    bool seeThrough = false;

    /// Goes from one colour to the other and back `frequency` times a second.
    void StartFlashing(Color from, Color to, float frequency);
    void StopFlashing() { mFlashing = false; }
    bool IsFlashing() const { return mFlashing; }

    static void Describe(Type<Highlighter>& type);

private:
    void OnLateFrame() override;

    bool mFlashing = false;
    Color mFrom;
    Color mTo;
    float mFrequency = 1;
    float mPhase = 0;
    Shared<Material> mSilhouette;
    Shared<Material> mOutline;
};

} // namespace Engine
