#pragma once

#include "engine/scene/Component.h"
#include "morvana/data/SerializableBindingData.h"

namespace Morvana {

class IMorvanaBindingTarget;
class IMorvanaBindingTargetDescriptor;

/// Ties a variable to whichever widget is on its object, through a target that the registry provides.
///
/// The widget's changes are written to the variable; the variable is shown in the widget only on enabling.
class MorvanaBinding : public Engine::Component {
public:
    Engine::Shared<AMorvanaData> mVariable;
    /// The target's settings, as the text of a JSON object.
    std::string jsonData;
    /// The full name of the target class last chosen, which is tried first.
    std::string mMorvanaBindingTargetName;
    Engine::Shared<IMorvanaBindingTarget> mMorvanaBindingTarget;

    // How the author picked the variable; only authoring tools read these.
    Engine::Shared<SerializableBindingData> mSource;
    int indexVariablePopup = -1;
    bool mSelectSourceAutomatically = true;

    /// Keeps a target that is still valid, or else looks for one. False when no widget here can be served.
    bool FindTarget();

    static void Describe(Engine::Type<MorvanaBinding>& type);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

    bool TakeTargetFrom(const IMorvanaBindingTargetDescriptor& descriptor);
};

} // namespace Morvana
