#pragma once

#include "morvana/building/labels/PointOfInterestOverlay2.h"
#include "morvana/toolbox/SingletonTemplate.h"

namespace Morvana {

/// Updates every label once a frame, nudges them apart, and dims those that a nearer one covers.
class PointOfInterestOverlay2Manager : public SingletonTemplate<PointOfInterestOverlay2Manager> {
public:
    /// With the frame, with each physics step, or after the frame's other work.
    enum class UpdateMethod { Update, FixedUpdate, LateUpdate };

    UpdateMethod updateMethod = UpdateMethod::LateUpdate;

    void Register(PointOfInterestOverlay2& label);
    void UnRegister(const PointOfInterestOverlay2& label);
    void UpdateFunction();

    static void Describe(Engine::Type<PointOfInterestOverlay2Manager>& type);

private:
    using Labels = std::vector<PointOfInterestOverlay2*>;

    void OnFrame() override { UpdateIf(UpdateMethod::Update); }
    void OnPhysicsStep() override { UpdateIf(UpdateMethod::FixedUpdate); }
    void OnLateFrame() override { UpdateIf(UpdateMethod::LateUpdate); }
    void UpdateIf(UpdateMethod now);

    static void ResolveOverlaps(const Labels& shown, int labelCount);

    std::vector<Engine::Ref<PointOfInterestOverlay2>> mList;
};

} // namespace Morvana
