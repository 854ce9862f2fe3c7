#pragma once

#include "morvana/toolbox/Detections.h"

#include <map>

namespace Morvana {

/// Knows which objects are inside the trigger of its own object, and announces in which such zones each object is.
class TriggerDetection : public DetectionBase, public Engine::TriggerListener {
public:
    /// The most recently entered first; empty for an object that has left the last one.
    using Zones = std::vector<Engine::Ref<TriggerDetection>>;

    /// Raised whenever any object enters or leaves any zone.
    static Engine::Event<Engine::Object&, const Zones&>& onObjectDetectionChange();

    // Each counts one collider of the object.
    void AddSceneObject(Engine::Object& object);
    void RemoveSceneObject(Engine::Object& object) { Remove(object); }

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    static void Describe(Engine::Type<TriggerDetection>& type);

private:
    void OnFrame() override;
    void OnDisabled() override;

    /// The object may have been destroyed.
    void Remove(const Engine::Ref<Engine::Object>& object);

    std::map<Engine::Ref<Engine::Object>, int> mInside;
};

enum class CheckTypeEnum { OnlyCheckFirst, CheckAll, NeedAll };

/// Which objects an entry of `ObjectDetectionTest` switches, and for which zones.
struct ObjectDetectionTestItem {
    /// A label for authors.
    std::string itemName;
    std::vector<std::string> triggerNames;
    CheckTypeEnum checkType = CheckTypeEnum::OnlyCheckFirst;
    bool invert = false;
    std::vector<Engine::Ref<Engine::Object>> targets;

    static void Describe(Engine::Type<ObjectDetectionTestItem>& type);
};

/// Shows and hides objects by the names of the zones that an object has entered, whichever object that is.
class ObjectDetectionTest : public Engine::Component {
public:
    std::vector<ObjectDetectionTestItem> items;
    /// The name of the zone most recently entered, as last applied.
    std::string lastTriggerName;

    void HandleOnObjectDetectionChange(Engine::Object& go, const TriggerDetection::Zones& triggerDetectors);

    static void Describe(Engine::Type<ObjectDetectionTest>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace Morvana
