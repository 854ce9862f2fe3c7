/*
 * Announces the data classes to the engine's type system in a single call, from plain variables
 * through sets and events to snapshots and scene bindings.
 */
#include "morvana/data/Register.h"

#include "morvana/data/EnumVariable.h"
#include "morvana/data/SerializableBindingData.h"
#include "morvana/data/Sets.h"
#include "morvana/data/StateBindings.h"
#include "morvana/data/ThemeColorVariable.h"
#include "morvana/data/events/DataEvents.h"
#include "morvana/data/snapshots/DataSets.h"
#include "morvana/data/variables/DictionaryVariable.h"
#include "morvana/data/variables/UiVariables.h"

using namespace Engine;

namespace Morvana {

// Nothing here finds classes by itself, so a new data class has to be added to one of these lists.
void RegisterData() {
    RegisterTypes<BooleanVariable, IntVariable, FloatVariable, StringVariable, ColorVariable, GradientVariable>();
    RegisterTypes<Vector2Variable, Vector3Variable, Vector4Variable, StringFloatDictionaryVariable>();
    // The templates SliderVariable and BaseSet are listed through their named subclasses, one for
    // each kind of content.
    RegisterTypes<SliderVariableFloat, SliderVariableInt, EnumVariable, ThemeColorVariable>();
    RegisterTypes<StringSet, MaterialSet, SceneObjectSet, TextSettingsData, uiLayoutElementData>();
    RegisterTypes<MorvanaDataEvent, MorvanaEvent, MorvanaEventListener>();
    RegisterTypes<ResetDataSet, SerializableDataSet, SerializedDataSetSaveBehaviour, SerializableBindingData>();
    RegisterTypes<SceneNameBinding, LangCodeBinding>();
}

} // namespace Morvana
