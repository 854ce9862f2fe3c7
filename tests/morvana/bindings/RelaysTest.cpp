/*
 * Checks components that pass values on: from variables to events, objects, materials and sets,
 * and from input or a speed to variables. Spawn sets up each component before it is enabled, so
 * what it does on enabling is part of the expected result. Afterwards the tests change the source
 * and compare what arrived, stepping frames where the effect takes time. Several also disable the
 * component, to see that it stops and takes back what it must.
 */
#include "engine/input/Input.h"
#include "morvana/bindings/relays/BooleanActivatorBinding.h"
#include "morvana/bindings/relays/EventRelays.h"
#include "morvana/bindings/relays/FloatVariableSetter.h"
#include "morvana/bindings/relays/MaterialsColorBinding.h"
#include "morvana/bindings/relays/MorvanaInputBinding.h"
#include "morvana/bindings/relays/StringSetBinding.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Relays : public Testing::EngineTest {};

TEST_F(Relays, RelaysFireOnEnablingAsTheirKindSays) {
    const auto count = MakeVariable<IntVariable>(1);
    const auto share = MakeVariable<FloatVariable>(0.5f);
    const auto name = MakeVariable<StringVariable>("a");
    std::vector<std::string> heard;
    auto& ints = Spawn<IntValueEvent>([&](IntValueEvent& relay) {
        relay.mValue = count;
        relay.onChangeEvent.Add(&listener, [&](int value) { heard.push_back(fmt::format("i{}", value)); });
    });
    auto& floats = Spawn<FloatEventBinding>([&](FloatEventBinding& relay) {
        relay.floatVariable = share;
        relay.onChanged.Add(&listener, [&](float value) { heard.push_back(fmt::format("f{}", value)); });
    });
    auto& texts = Spawn<StringEventBinding>([&](StringEventBinding& relay) {
        relay.stringVariable = name;
        relay.processOnEnable = true;
        relay.onChanged.Add(&listener, [&](const std::string& value) { heard.push_back("s" + value); });
    });
    // The float relay stays silent on enabling, while the integer relay fires and the text relay
    // does so because processOnEnable is set.
    EXPECT_THAT(heard, ElementsAre("i1", "sa"));
    heard.clear();
    // Enabling again behaves like the first time, so the integer and the text are heard once more
    // before the float's change.
    for (Component* relay : std::initializer_list<Component*>{&ints, &floats, &texts}) {
        relay->SetEnabled(false);
        relay->SetEnabled(true);
    }
    share->Set(0.25f);
    // The variable already holds 1, so this raises nothing and the list below has no second i1.
    count->Set(1);
    EXPECT_THAT(heard, ElementsAre("i1", "sa", "f0.25"));

    const auto tint = MakeVariable<ColorVariable>(Colors::kRed);
    std::vector<Color> colours;
    auto& relay = Spawn<ColorEventBinding>([&](ColorEventBinding& relay) {
        relay.colorVariable = tint;
        // Without this the red already in the variable would be heard first; now the blue passed
        // to SetColor is the only colour.
        relay.syncOnEnable = false;
        relay.onChanged.Add(&listener, [&](Color colour) { colours.push_back(colour); });
    });
    relay.SetColor(Colors::kBlue);
    EXPECT_THAT(colours, ElementsAre(Colors::kBlue));
}

TEST_F(Relays, TheInverseSetOfAnActivatorIsAppliedLast) {
    Object& both = Object::Create("Both");
    Object& normal = Object::Create("Normal");
    const auto lit = MakeVariable<BooleanVariable>(true);
    Spawn<BooleanActivatorBinding>([&](BooleanActivatorBinding& binding) {
        binding.mValue = lit;
        // One object is in both sets, so the set applied last decides its state. While lit is true
        // the normal set would switch it on and the inverse set switches it off. The null entry
        // must be passed over.
        binding.normalSet.sceneObjectList = {both, normal, nullptr};
        binding.inverseSet.sceneObjectList = {both};
    });
    EXPECT_FALSE(both.IsActive());
    EXPECT_TRUE(normal.IsActive());
    lit->Set(false);
    EXPECT_TRUE(both.IsActive());
    EXPECT_FALSE(normal.IsActive());
}

// Gives each test a material, a tint and a flag that tells whether a transition is running.
class MaterialColours : public Relays {
protected:
    // Hides the fixture's own Spawn, which therefore has to be called by its qualified name. The
    // null beside the paint shows that empty entries are tolerated.
    MaterialsColorBinding& Spawn(bool useCoroutine = true) {
        return Relays::Spawn<MaterialsColorBinding>([&](MaterialsColorBinding& binding) {
            binding.m_Materials = {paint, nullptr};
            binding.color = tint;
            binding.isLerping = isLerping;
            binding.useCoroutine = useCoroutine;
        });
    }

    Color Paint() const { return MaterialsColorBinding::GetMaterialColor(*paint); }

    const Shared<Material> paint = MakeAsset<Material>();
    const Shared<ColorVariable> tint = MakeVariable<ColorVariable>(Colors::kBlack);
    const Shared<BooleanVariable> isLerping = MakeVariable<BooleanVariable>();
};

TEST_F(MaterialColours, ATransitionTakesItsTimeAndRestartsFromTheColourReached) {
    MaterialsColorBinding::SetMaterialColor(*paint, Colors::kWhite);
    Spawn();
    // The paint is white and the tint black, so enabling alone starts a transition.
    EXPECT_TRUE(isLerping->Value());
    StepSeconds(0.5f);
    EXPECT_NEAR(Paint().r, 0.5f, 0.02f);
    tint->Set(Colors::kRed);
    // The new transition starts from the grey reached half way, not from white or black. Half a
    // second later green has halved, and red has gone from about 0.5 to 0.75.
    const float reached = Paint().g;
    StepSeconds(0.5f);
    EXPECT_NEAR(Paint().g, reached / 2, 0.02f);
    EXPECT_NEAR(Paint().r, 0.75f, 0.02f);
    // Goes a little past the full second, so that the end colour can be compared exactly.
    StepSeconds(0.6f);
    EXPECT_EQ(Paint(), Colors::kRed);
    EXPECT_FALSE(isLerping->Value());
}

TEST_F(MaterialColours, WithoutTransitionsColoursChangeAtOnce) {
    Spawn(false);
    tint->Set(Colors::kGreen);
    EXPECT_EQ(Paint(), Colors::kGreen);
    EXPECT_FALSE(isLerping->Value());
}

TEST_F(MaterialColours, DisablingOrDeactivatingMidTransitionEndsItAndRestoresTheDefault) {
    // Switching off the component and switching off its object must both end the transition, so
    // both are tried.
    for (const bool deactivate : {false, true}) {
        MaterialsColorBinding& binding = Spawn();
        Step(3);
        tint->Set(Colors::kRed);
        Step(3);
        if (deactivate)
            binding.GetObject().SetActive(false);
        else
            binding.SetEnabled(false);
        EXPECT_FALSE(isLerping->Value()) << deactivate;
        // Longer than a whole transition, so one that still ran would show. The tint stays red,
        // hence the black paint comes from restoring the default.
        StepSeconds(1.5f);
        EXPECT_EQ(Paint(), Colors::kBlack) << deactivate;
        binding.GetObject().Destroy();
        Step();
    }
}

TEST_F(Relays, ASetBindingKeepsEachTextOnceAndTakesBackWhatItAdded) {
    const auto first = MakeVariable<StringVariable>("a");
    const auto second = MakeVariable<StringVariable>("a");
    const auto set = MakeAsset<StringSet>();
    set->Add("kept");
    int raises = 0;
    // Added after the first text, so that the count covers the binding's changes alone.
    set->onChanged.Add(&listener, [&] { ++raises; });
    auto& binding = Spawn<StringSetBinding>([&](StringSetBinding& binding) {
        binding.stringSet = set;
        // Both items start with the same text, which the set must hold once. The second maps gone
        // to an empty text, which adds nothing, and b to bb, as $1 repeats the captured letter.
        binding.bindingItems = {{StringReference(first)}, {StringReference(second)}};
        binding.bindingItems[1].remapItems = {{"^gone$", StringReference(std::optional<std::string>(""))},
                                              {"^(b)$", StringReference(std::optional<std::string>("$1$1"))}};
    });
    EXPECT_THAT(set->Items, ElementsAre("kept", "a"));
    // The a stays in the set, because the first item still supplies it.
    second->Set("b");
    EXPECT_THAT(set->Items, ElementsAre("kept", "a", "bb"));
    // Nobody supplies a any longer, so it goes; bb is already there and is not added twice.
    first->Set("bb");
    EXPECT_THAT(set->Items, ElementsAre("kept", "bb"));
    // The second item gives up bb, but the first still holds it, so the set does not change.
    second->Set("gone");
    EXPECT_THAT(set->Items, ElementsAre("kept", "bb"));
    // One for enabling, one for each of the next two changes, and none for the last, which left
    // the set as it was.
    EXPECT_EQ(raises, 3);
    // Takes out what the binding added and leaves the text that was there before it.
    binding.SetEnabled(false);
    EXPECT_THAT(set->Items, ElementsAre("kept"));
}

TEST_F(Relays, ASetterMovesAtItsSpeedWithinLimitsOrSmoothly) {
    const auto position = MakeVariable<FloatVariable>(9);
    auto& setter = Spawn<FloatVariableSetter>([&](FloatVariableSetter& setter) {
        setter.target = position;
        setter.useLimit = BooleanReference(true);
        setter.maxValue = FloatReference(10.f);
        setter.smoothValueTime = FloatReference(1.f);
    });
    // A quarter of a second at speed 4 adds 1 and takes 9 exactly to the limit; the next quarter
    // must not go beyond it.
    setter.SetSpeed(4);
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(position->Value(), 10);
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(position->Value(), 10);

    // Also ends the movement at speed 4, which would otherwise go on from the new value.
    setter.SetImmediate(0);
    EXPECT_EQ(setter.Speed(), 0);
    setter.SetValue(10);
    StepSeconds(0.25f);
    // The way eases in and out: at a quarter of the time, 3 * 0.25² - 2 * 0.25³ = 0.15625 of the
    // 10 is covered, and at half the time exactly half. The tolerance allows for the length of a
    // frame.
    EXPECT_NEAR(position->Value(), 1.5625f, 0.2f);
    StepSeconds(0.25f);
    EXPECT_NEAR(position->Value(), 5, 0.2f);
    // Disabling in mid-movement leaves the value where it is.
    setter.SetEnabled(false);
    const float stopped = position->Value();
    StepSeconds(1);
    EXPECT_EQ(position->Value(), stopped);
    setter.SetEnabled(true);
    // The target lies below the lower limit, so the movement ends at 0 and not at -5.
    setter.SetValue(-5);
    StepSeconds(1.1f);
    EXPECT_EQ(position->Value(), 0);
}

TEST_F(Relays, AnInputAxisIsWrittenOnlyWhenItMoves) {
    const auto steer = MakeVariable<FloatVariable>(7);
    Spawn<MorvanaInputBinding>([&](MorvanaInputBinding& binding) {
        // No axis has this name. Three frames run, but the error is expected once, and the item
        // after it must still work.
        binding.morvanaInputBindingItems.push_back({"Sideways", steer, 2});
        binding.morvanaInputBindingItems.push_back({"Horizontal", steer, 2});
    });
    Step(3);
    EXPECT_EQ(TakeErrors().size(), 1u) << "an unknown axis is reported once";
    // Horizontal is at rest, so the 7 set from outside is not overwritten with 0.
    EXPECT_EQ(steer->Value(), 7);
    Input::Get().SetKey(Key::Right, true);
    Step(2);
    // Full deflection times the factor 2 of the item.
    EXPECT_EQ(steer->Value(), 2);
    // The key is still held, but the axis no longer moves, so this value stays until the release
    // brings the axis back to 0.
    steer->Set(7);
    Step(2);
    EXPECT_EQ(steer->Value(), 7);
    Input::Get().SetKey(Key::Right, false);
    Step(2);
    EXPECT_EQ(steer->Value(), 0);
}

} // namespace
