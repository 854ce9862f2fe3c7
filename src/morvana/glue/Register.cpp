#include "morvana/glue/Register.h"

#include "morvana/glue/Actions.h"
#include "morvana/glue/ConfigurationValues.h"
#include "morvana/glue/Dispatchers.h"
#include "morvana/glue/ObjectSwitches.h"
#include "morvana/glue/SimpleEventMessage.h"
#include "morvana/glue/Tags.h"

using namespace Engine;

namespace Morvana {

void RegisterGlue() {
    RegisterTypes<ActionsBehaviour, SimpleEventMessage, TagActionMessage, MorvanaTagComponent>();
    RegisterTypes<ConfigurationValues>();
    RegisterTypes<CommandArgsDispatch, DispatchBooleanEvent, LocalizeDispatch, PlaformFilterActions>();
    RegisterTypes<ActiveSceneObjects, PlaformFilterActiveSceneObjects, SceneobjectsToggle>();
}

} // namespace Morvana
