#include "morvana/glue/Dispatchers.h"

#include "engine/locale/Localization.h"
#include "morvana/toolbox/text/CommandLineParser.h"
#include "morvana/toolbox/text/Languages.h"

#include <algorithm>

using namespace Engine;

namespace Morvana {

void CommandArgsDispatch::Dispatch() {
    const CommandLineParser& parser = CommandLineParser::Instance();
    for (const CommandFlags& command : commandFlags) {
        const bool isGiven = parser.hasCommand(command.flag);
        command.stateEvent.Raise(isGiven);
        command.stateEventInv.Raise(!isGiven);
        (isGiven ? command.stateEventTrue : command.stateEventFalse).Raise();
    }
    for (const CommandInt& command : commandInt)
        command.stateEvent.Raise(parser.GetCommandInt(command.flag, command.defaultValue));
    for (const CommandFloat& command : commandFloats)
        command.stateEvent.Raise(parser.GetCommandFloat(command.flag, command.defaultValue));
}

void CommandArgsDispatch::CommandFlags::Describe(Type<CommandFlags>& type) {
    type.Setting("flag", &CommandFlags::flag)
        .Setting("stateEvent", &CommandFlags::stateEvent)
        .Setting("stateEventInv", &CommandFlags::stateEventInv)
        .Setting("stateEventTrue", &CommandFlags::stateEventTrue)
        .Setting("stateEventFalse", &CommandFlags::stateEventFalse);
}

template <class Number>
void CommandArgsDispatch::CommandNumber<Number>::Describe(Type<CommandNumber>& type) {
    type.Setting("flag", &CommandNumber::flag)
        .Setting("defaultValue", &CommandNumber::defaultValue)
        .Setting("stateEvent", &CommandNumber::stateEvent);
}

void CommandArgsDispatch::Describe(Type<CommandArgsDispatch>& type) {
    type.Setting("commandFlags", &CommandArgsDispatch::commandFlags)
        .Setting("commandInt", &CommandArgsDispatch::commandInt)
        .Setting("commandFloats", &CommandArgsDispatch::commandFloats)
        .Operation("Dispatch", &CommandArgsDispatch::Dispatch);
}

void DispatchBooleanEvent::Dispatch(bool state) {
    onEventChange.Raise(state);
    onEventChangeInverted.Raise(!state);
    (state ? onEventChangeTrue : onEventChangeFalse).Raise();
}

void DispatchBooleanEvent::OnEnabled() {
    if (!bindedValue)
        return;
    bindedValue->onChanged.Add(this, &DispatchBooleanEvent::OnBindedValueChanged);
    if (syncOnEnable)
        OnBindedValueChanged();
}

void DispatchBooleanEvent::OnDisabled() {
    if (bindedValue)
        bindedValue->onChanged.Remove(this, &DispatchBooleanEvent::OnBindedValueChanged);
}

void DispatchBooleanEvent::Describe(Type<DispatchBooleanEvent>& type) {
    type.Setting("bindedValue", &DispatchBooleanEvent::bindedValue)
        .Setting("syncOnEnable", &DispatchBooleanEvent::syncOnEnable)
        .Setting("onEventChange", &DispatchBooleanEvent::onEventChange)
        .Setting("onEventChangeInverted", &DispatchBooleanEvent::onEventChangeInverted)
        .Setting("onEventChangeTrue", &DispatchBooleanEvent::onEventChangeTrue)
        .Setting("onEventChangeFalse", &DispatchBooleanEvent::onEventChangeFalse)
        .Operation("Dispatch", &DispatchBooleanEvent::Dispatch);
}

void LocalizeDispatch::Process() {
    if (items.empty())
        return;
    const std::string current = Localization::Get().CurrentCode();
    const auto match = std::ranges::find_if(items, [&](const LocalizeDispatchItem& item) {
        return LocalizationHelper::AreTheSameLanguageCode(item.lang, current);
    });
    (match == items.end() ? items.front() : *match).message.Raise();
}

void LocalizeDispatch::LocalizeDispatchItem::Describe(Type<LocalizeDispatchItem>& type) {
    type.Setting("lang", &LocalizeDispatchItem::lang).Setting("message", &LocalizeDispatchItem::message);
}

void LocalizeDispatch::Describe(Type<LocalizeDispatch>& type) {
    type.Setting("items", &LocalizeDispatch::items).Operation("Process", &LocalizeDispatch::Process);
}

void PlaformFilterActions::ProcessActiveList(bool passes) {
    filterAction.Raise(passes);
    (passes ? filterSucces : filterFail).Raise();
}

void PlaformFilterActions::OnEnabled() {
    ProcessActiveList(!(ignoreInBatchMode && Device::Current().headless) && filter.CheckPlatform());
}

void PlaformFilterActions::Describe(Type<PlaformFilterActions>& type) {
    type.Setting("filter", &PlaformFilterActions::filter)
        .Setting("ignoreInBatchMode", &PlaformFilterActions::ignoreInBatchMode)
        .Setting("filterAction", &PlaformFilterActions::filterAction)
        .Setting("filterSucces", &PlaformFilterActions::filterSucces)
        .Setting("filterFail", &PlaformFilterActions::filterFail)
        .Operation("ProcessActiveList", &PlaformFilterActions::ProcessActiveList);
}

} // namespace Morvana
