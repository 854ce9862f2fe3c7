/*
 * Passes the toolbox's component and data types to the engine's type registration, with one call
 * for each group of related types.
 */
#include "morvana/toolbox/Register.h"

#include "morvana/toolbox/AuthoringRecords.h"
#include "morvana/toolbox/ParticleShape.h"
#include "morvana/toolbox/TriggerDetection.h"
#include "morvana/toolbox/fsm/VornFsm.h"
#include "morvana/toolbox/maths/Curves.h"
#include "morvana/toolbox/transform/TransformComponents.h"

using namespace Engine;

namespace Morvana {

void RegisterToolbox() {
    RegisterTypes<BezierCurveBehaviour, Vector3LinearCurveBehaviour, MorvanaFilterDataAsset, TestCustomArrayProperty>();
    RegisterTypes<TriggerDetection, ObjectDetectionTest, CollisionDetection, Collision2dDetection,
                  Trigger2dDetection>();
    // Only the integer input is listed, not its base AVornFsmInput, which the input's own Describe
    // names through Inherits.
    RegisterTypes<VornFsmIntInput, VornFsmStateMachine>();
    RegisterTypes<ClampTransformPosition, CopyTransformFull, SetParentBehaviour, SunTimeBehaviour,
                  CrossSectionPlaneBehaviour, BoxFadeBehaviour>();
    RegisterTypes<ParticleShape>();
}

} // namespace Morvana
