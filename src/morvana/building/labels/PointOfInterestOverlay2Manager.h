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
    /// Panels over the view, which labels keep clear of while they are active, by `clearance` pixels.
    std::vector<Engine::Ref<Engine::UiRect>> avoidAreas;
    /// Whether a label also keeps clear of the nearer ones, where it can, rather than be dimmed under them.
    bool keepLabelsApart = false;
    float clearance = 8;
    /// How many times a frame the layout may step, until no label moves by half a pixel: with more than one, a label
    /// comes to rest in the frame in which it shows, and stays still while the camera does.
    int layoutStepsPerFrame = 1;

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

    static Labels NearestFirst(const Labels& shown);
    /// Steps the layout until it rests, or as many times as a frame allows.
    void Settle(const Labels& shown, const Labels& nearestFirst, Engine::Vector2 meanPoint, int labelCount) const;
    static void ApplyForces(const Labels& shown, Engine::Vector2 meanPoint, int labelCount);
    void KeepClear(const Labels& nearestFirst) const;
    static void ResolveOverlaps(const Labels& nearestFirst, int labelCount);

    std::vector<Engine::Ref<PointOfInterestOverlay2>> mList;
};

} // namespace Morvana
