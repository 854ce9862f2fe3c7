/*
 * Checks which events the condition components raise, and in what order, as the variables and sets
 * they watch change. Each test fills a component in the callback of Spawn, before it is enabled,
 * so listeners added there also hear the announcements made on enabling. The listeners append to a
 * string or a vector, which is compared with the expected sequence and emptied between steps.
 * Tests that loop over cases destroy their component and step a frame before the next case. Logged
 * errors and notices are part of the expected outcome.
 */
#include "morvana/bindings/conditions/CheckFloatVariableRange.h"
#include "morvana/bindings/conditions/SetTests.h"
#include "morvana/bindings/conditions/ValueTests.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Collects the events of all watched items in one string, so the order between items can be
// checked too.
class Conditions : public Testing::EngineTest {
protected:
    /// Writes what the four events of an item say, as "T" or "F" for the result, then "t" or "f".
    void Watch(TestItem& item) {
        // One evaluation that raises everything reads TTt when it passes and FFf when it fails.
        // The inverted event carries the opposite of the result, so its letters are swapped back;
        // a T beside an F would mean that the two disagree.
        item.onTestChanged.Add(&listener, [this](bool result) { heard += result ? "T" : "F"; });
        item.onTestChangeInverted.Add(&listener, [this](bool inverted) { heard += inverted ? "F" : "T"; });
        item.onTestChangeTrue.Add(&listener, [this] { heard += "t"; });
        item.onTestChangeFalse.Add(&listener, [this] { heard += "f"; });
    }

    // Empties the record as it returns it, so each expectation covers what happened since the last
    // one.
    std::string Heard() { return std::exchange(heard, ""); }

    std::string heard;
};

TEST_F(Conditions, ARangeAnnouncesAllAtEnablingAndThenOnlyChanges) {
    struct Case {
        float value;
        std::vector<bool> announced; ///< In range, not in range, lower or equal, upper or equal.
        std::vector<bool> afterAHalfMore;
    };
    const auto level = MakeVariable<FloatVariable>();
    // The lower bound is left at its default, which the cases take to be 0; bounds count as in
    // range. Going from 10 to 10.5 leaves the range but stays at or above the upper bound, so two
    // events speak and the upper one is silent. From 5 to 5.5 no answer changes, so nothing is
    // heard.
    for (const auto& [value, announced, afterAHalfMore] : {Case{10, {true, false, false, true}, {false, true}},
                                                           {0, {true, false, true, false}, {false}},
                                                           {5, {true, false, false, false}, {}},
                                                           {-1, {false, true, true, false}, {}}}) {
        level->Set(value);
        std::vector<bool> heard;
        auto& range = Spawn<CheckFloatVariableRange>([&](CheckFloatVariableRange& range) {
            range.mValue = level;
            range.mMax = FloatReference(10.f);
            // The vector holds results in the order the component raises them, whatever the order
            // of this list.
            for (auto* event : {&range.onInRangeEvent, &range.onNotInRangeEvent, &range.onLowerBoundOrEqualEvent,
                                &range.onUpperBoundOrEqualEvent})
                event->Add(&listener, [&](bool result) { heard.push_back(result); });
        });
        EXPECT_EQ(heard, announced) << value;
        heard.clear();
        level->Set(value + 0.5f);
        EXPECT_EQ(heard, afterAHalfMore) << value;
        // The level outlives each round but the vector does not, so the component has to be gone
        // before the next value is set, or its listeners would write to a dead vector.
        range.GetObject().Destroy();
        Step();
    }
}

TEST_F(Conditions, AClampedRangeKeepsItsValueInsideUnlessTheBoundsCross) {
    const auto level = MakeVariable<FloatVariable>(5);
    const auto lowest = MakeVariable<FloatVariable>(0);
    auto& range = Spawn<CheckFloatVariableRange>([&](CheckFloatVariableRange& range) {
        range.mValue = level;
        range.mMin = FloatReference(lowest);
        range.mMax = FloatReference(10.f);
        range.clampValue = true;
    });
    std::vector<bool> upper;
    // Added after enabling, so the first announcement is missed and the single true below comes
    // from setting 12.
    range.onUpperBoundOrEqualEvent.Add(&listener, [&](bool result) { upper.push_back(result); });
    level->Set(12);
    EXPECT_EQ(level->Value(), 10);
    EXPECT_THAT(upper, ElementsAre(true));
    EXPECT_TRUE(range.InRange());

    // The lower bound is now 20 and the upper 10, so no value can satisfy both. The value is left
    // alone and counts as out of range, and 15 is accepted as it stands.
    lowest->Set(20);
    EXPECT_EQ(level->Value(), 10);
    EXPECT_FALSE(range.InRange());
    level->Set(15);
    EXPECT_EQ(level->Value(), 15);
    // Changing a bound is enough to clamp again: the range is 0 to 10 once more, and 15 becomes
    // 10.
    lowest->Set(0);
    EXPECT_EQ(level->Value(), 10);
    EXPECT_TRUE(range.InRange());
}

TEST_F(Conditions, IntegerTestsAnnounceEveryEvaluationAndFollowTheirConditions) {
    const auto floor = MakeVariable<IntVariable>(3);
    const auto wanted = MakeVariable<IntVariable>(5);
    auto& test = Spawn<IntValueTest>([&](IntValueTest& test) {
        test.bindedValue = floor;
        test.items.push_back({});
        test.items[0].testValue = IntReference(wanted);
        Watch(test.items[0]);
    });
    EXPECT_EQ(Heard(), "FFf");
    // The result is the same failure as before, 4 against 5, yet it is announced again; the range
    // above stays silent in such a case.
    floor->Set(4);
    EXPECT_EQ(Heard(), "FFf");
    wanted->Set(4);
    EXPECT_EQ(Heard(), "TTt");
    // The number passed in is tested instead of the variable, which still holds 4 and would pass.
    test.Process(5.9f);
    EXPECT_EQ(Heard(), "FFf");
    // Once disabled, the test follows neither its value nor its condition.
    test.SetEnabled(false);
    floor->Set(5);
    wanted->Set(3);
    EXPECT_EQ(Heard(), "");

    struct Case {
        const char* format;
        const char* pattern;
        int value;
        bool passes;
    };
    // D3 pads 7 to 007. A bare 1 does not occur in 207. The last pattern is malformed: it raises
    // no event at all, and accounts for the single error expected after the loop.
    for (const auto& [format, pattern, value, passes] :
         {Case{"D3", "^007$", 7, true}, {"D", "^-7$", -7, true}, {"D", "1", 207, false}, {"D", "([", 1, false}}) {
        auto& regexTest = Spawn<IntValueRegexTest>([&](IntValueRegexTest& test) {
            test.bindedValue = MakeVariable<IntVariable>(value);
            test.items.push_back({});
            test.items[0].format = format;
            test.items[0].regex = StringReference(std::optional<std::string>(pattern));
            Watch(test.items[0]);
        });
        EXPECT_EQ(Heard(), std::string(pattern) == "([" ? "" : passes ? "TTt" : "FFf") << pattern;
        regexTest.GetObject().Destroy();
        Step();
    }
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Conditions, AnEnumerationTestMatchesFlagsByItsMethodAndIgnoresTextsThatAreNoKeys) {
    const auto keys = MakeAsset<EnumVariable>();
    keys->Replace({"A", "B", "C"});
    struct Case {
        bool asFlags;
        EnumStateTest::CompareMethodEnum method;
        const char* heard; ///< For the items A###B, C and an empty one.
    };
    using enum EnumStateTest::CompareMethodEnum;
    // The bound text holds the keys A and C. With AtLeastOne, A###B passes through A, and the
    // empty item fails as it shares nothing. With RequireAll, A###B fails for want of B, and the
    // empty item passes as it requires nothing. Without flags the whole text A###C is taken as one
    // key, which does not exist, so no event is raised.
    for (const auto& [asFlags, method, expected] :
         {Case{true, AtLeastOne, "TTtTTtFFf"}, {true, RequireAll, "FFfTTtTTt"}, {false, RequireAll, ""}}) {
        auto& test = Spawn<EnumStateTest>([&](EnumStateTest& test) {
            test.data = keys;
            test.bindedValue = MakeVariable<StringVariable>("A###C");
            test.useBindedAsFlags = asFlags;
            test.compareMethod = method;
            test.items.resize(3);
            test.items[0].testValue = "A###B";
            test.items[1].testValue = "C";
            for (auto& item : test.items)
                Watch(item);
        });
        EXPECT_EQ(Heard(), expected) << asFlags << int(method);
        test.GetObject().Destroy();
        Step();
    }
    EXPECT_THAT(TakeInfos(), testing::Contains("[ToggleEnumBinding] binded value(s) is not valid : EnumStateTest"));
}

TEST_F(Conditions, TextAndSetTestsFollowTheirState) {
    const auto mail = MakeVariable<StringVariable>("ada@");
    std::vector<bool> valid;
    Spawn<StringValueTest>([&](StringValueTest& test) {
        test.mBindingValue = mail;
        // Asks for a dot and lower-case letters after the @, so the first text fails on enabling
        // and the full address passes.
        test.items.push_back({R"(^[^@]+@[^@]+\.[a-z]+$)"});
        test.items[0].onTestResult.Add(&listener, [&](bool result) { valid.push_back(result); });
    });
    mail->Set("ada@example.org");
    EXPECT_THAT(valid, ElementsAre(false, true));

    const auto options = MakeAsset<StringSet>();
    // Starts as false, so finding it true after spawning shows that the component wrote it on
    // enabling.
    const auto isEmpty = MakeVariable<BooleanVariable>(false);
    Spawn<StringSetIsEmpty>([&](StringSetIsEmpty& test) {
        test.bindingValue = options;
        test.stringSetIsEmptyVariable = isEmpty;
    });
    Spawn<StringSetTest>([&](StringSetTest& test) {
        test.stringSet = options;
        test.items.push_back({});
        test.items[0].data = StringReference(std::optional<std::string>("pool"));
        Watch(test.items[0]);
    });
    EXPECT_TRUE(isEmpty->Value());
    options->Add("pool");
    EXPECT_FALSE(isEmpty->Value());
    options->Remove("pool");
    EXPECT_TRUE(isEmpty->Value());
    // Three evaluations: the empty set on enabling, then the text added, then removed.
    EXPECT_EQ(Heard(), "FFfTTtFFf");
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

} // namespace
