/*
 * Two components that watch a string set: one tests it for a list of strings, the other writes
 * whether it is empty to a variable. Both follow the set's changes while enabled and evaluate once
 * on enabling, since following reports later changes alone.
 */
#include "morvana/bindings/conditions/SetTests.h"

using namespace Engine;

namespace Morvana {

void StringSetTest::OnEnabled() {
    Follow(stringSet, &StringSetTest::Process);
    Process();
}

void StringSetTest::Process() {
    if (stringSet)
        for (const BindingItem& item : items)
            item.Dispatch(stringSet->Contain(item.data.Text()));
}

void StringSetTest::BindingItem::Describe(Type<BindingItem>& type) {
    // The quoted setting names differ from the fields, so renaming a field must leave them as they
    // are.
    type.Setting("data", &BindingItem::data)
        .Setting("onEventChange", &BindingItem::onTestChanged)
        .Setting("onEventChangeInverted", &BindingItem::onTestChangeInverted)
        .Setting("onEventChangeTrue", &BindingItem::onTestChangeTrue)
        .Setting("onEventChangeFalse", &BindingItem::onTestChangeFalse);
}

void StringSetTest::Describe(Type<StringSetTest>& type) {
    type.Setting("stringSet", &StringSetTest::stringSet)
        .Setting("items", &StringSetTest::items)
        .Operation("Process", &StringSetTest::Process);
}

void StringSetIsEmpty::OnEnabled() {
    Follow(bindingValue, &StringSetIsEmpty::OnRefresh);
    OnRefresh();
}

void StringSetIsEmpty::OnRefresh() {
    // Without a set the variable keeps its value.
    if (bindingValue && stringSetIsEmptyVariable)
        stringSetIsEmptyVariable->Set(bindingValue->Count() == 0);
}

void StringSetIsEmpty::Describe(Type<StringSetIsEmpty>& type) {
    type.Setting("bindingValue", &StringSetIsEmpty::bindingValue)
        .Setting("stringSetIsEmptyVariable", &StringSetIsEmpty::stringSetIsEmptyVariable)
        .Operation("OnRefresh", &StringSetIsEmpty::OnRefresh);
}

} // namespace Morvana
