/*
 * Checks the value of a variable against a list of conditions and raises events with the results.
 * The enumeration and text components follow their variable once enabled and hand its text to each
 * item, which decides its own result. Integer and enumeration conditions share one dispatch for
 * their events, while a text condition raises a single event with the result.
 */
#include "morvana/bindings/conditions/ValueTests.h"

#include "engine/base/text/Pattern.h"
#include "engine/base/text/Text.h"

using namespace Engine;

namespace Morvana {

namespace {

// Empty pieces are dropped, so "A######B" gives A and B, and an empty text gives an empty list
// rather than one empty key.
std::vector<std::string> SplitFlags(std::string_view flags) {
    return Text::Split(flags, "###", Text::EmptyPieces::Drop);
}

} // namespace

void TestItem::Dispatch(bool result) const {
    onTestChanged.Raise(result);
    onTestChangeInverted.Raise(!result);
    (result ? onTestChangeTrue : onTestChangeFalse).Raise();
}

void TestItem::Describe(Type<TestItem>& type) {
    type.Setting("onTestChanged", &TestItem::onTestChanged)
        .Setting("onTestChangeInverted", &TestItem::onTestChangeInverted)
        .Setting("onTestChangeTrue", &TestItem::onTestChangeTrue)
        .Setting("onTestChangeFalse", &TestItem::onTestChangeFalse);
}

void IntEqualityItem::Describe(Type<IntEqualityItem>& type) {
    type.Inherits<TestItem>().Setting("testValue", &IntEqualityItem::testValue);
}

bool IntPatternItem::Passes(int value) const {
    // The search is not anchored: a value written as 120 passes for "12" but not for "^12$".
    return Pattern(regex.Text()).FoundIn(Culture::Invariant().Format(value, format));
}

void IntPatternItem::Describe(Type<IntPatternItem>& type) {
    type.Inherits<TestItem>().Setting("regex", &IntPatternItem::regex).Setting("format", &IntPatternItem::format);
}

void EnumStateTest::EnumStateTestItem::Process(const std::vector<std::string>& values, CompareMethodEnum method) const {
    const std::vector<std::string> wanted = SplitFlags(testValue);
    const auto isHeld = [&](const std::string& key) { return std::ranges::count(values, key) > 0; };
    // With A and B held, a wanted "A###C" passes for at least one but not for all. An empty wanted
    // list passes when all are required and fails otherwise.
    Dispatch(method == CompareMethodEnum::RequireAll ? std::ranges::all_of(wanted, isHeld)
                                                     : std::ranges::any_of(wanted, isHeld));
}

void EnumStateTest::OnEnabled() {
    for (const EnumStateTestItem& item : items)
        if (data && !data->IsValide(item.testValue))
            Log::Info("[EnumStateTest : {}] binded value is not valid : {}", GetObject().Name(), item.testValue);
    Follow(bindedValue, &EnumStateTest::Refresh);
    if (syncOnEnable)
        Refresh();
}

void EnumStateTest::Refresh() {
    if (!bindedValue || !data)
        return;
    const std::vector<std::string> values =
        useBindedAsFlags ? SplitFlags(bindedValue->Text()) : std::vector{bindedValue->Text()};
    // One unknown key rejects the whole value before an item has announced anything. An empty text
    // read as flags yields no keys, so it passes this check and still reaches the items.
    if (!std::ranges::all_of(values, [this](const std::string& value) { return data->IsValide(value); })) {
        Log::Info("[ToggleEnumBinding] binded value(s) is not valid : {}", GetObject().Name());
        return;
    }
    // A single key cannot match several wanted ones, so requiring all would fail "A###B" even for
    // A. The chosen method therefore counts only with flags.
    for (const EnumStateTestItem& item : items)
        item.Process(values, useBindedAsFlags ? compareMethod : CompareMethodEnum::AtLeastOne);
}

void EnumStateTest::EnumStateTestItem::Describe(Type<EnumStateTestItem>& type) {
    type.Inherits<TestItem>().Setting("testValue", &EnumStateTestItem::testValue);
}

void EnumStateTest::Describe(Type<EnumStateTest>& type) {
    type.Setting("bindedValue", &EnumStateTest::bindedValue)
        .Setting("data", &EnumStateTest::data)
        .Setting("items", &EnumStateTest::items)
        .Setting("syncOnEnable", &EnumStateTest::syncOnEnable)
        .Setting("useBindedAsFlags", &EnumStateTest::useBindedAsFlags)
        .Setting("compareMethod", &EnumStateTest::compareMethod)
        .Operation("Refresh", &EnumStateTest::Refresh);
}

void StringValueTest::StringValueTestItem::Process(std::string_view text) const {
    onTestResult.Raise(Pattern(regex).FoundIn(text));
}

void StringValueTest::OnEnabled() {
    Follow(mBindingValue, &StringValueTest::MBindingValue_OnChanged);
    if (mBindingValue)
        MBindingValue_OnChanged();
}

void StringValueTest::MBindingValue_OnChanged() {
    // Needs a variable, which OnEnabled checks before its direct call. Each item runs in a guard
    // of its own, not one around the whole loop.
    for (const StringValueTestItem& item : items)
        Guarded([&] { item.Process(mBindingValue->Text()); });
}

void StringValueTest::StringValueTestItem::Describe(Type<StringValueTestItem>& type) {
    type.Setting("regex", &StringValueTestItem::regex).Setting("onTestResult", &StringValueTestItem::onTestResult);
}

void StringValueTest::Describe(Type<StringValueTest>& type) {
    type.Setting("mBindingValue", &StringValueTest::mBindingValue).Setting("items", &StringValueTest::items);
}

} // namespace Morvana
