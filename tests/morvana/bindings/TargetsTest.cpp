/*
 * Checks how a MorvanaBinding finds the target that fits the widget beside it, and how that target
 * passes values between widget and variable. The manager holds the descriptors of the possible
 * targets, sorted by priority, and the binding keeps the name of the one it found. A variable
 * reaches its widget when the binding is enabled; from then on the widget writes to the variable,
 * changed on the way by the options in `jsonData`. The last case covers the lists that
 * MorvanaBindingData draws from a catalogue.
 */
#include "morvana/bindings/internal/targets/MorvanaBindingData.h"
#include "morvana/bindings/internal/targets/MorvanaBindingManager.h"
#include "morvana/bindings/targets/WidgetTargets.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;

namespace {

class Targets : public Testing::EngineTest {
protected:
    /// A widget and a binding to `variable` on an object of their own.
    template <class Widget>
    MorvanaBinding& Bind(
        Shared<AMorvanaData> variable, std::string json = "", std::string_view name = "Widget",
        const std::function<void(Widget&)>& prepare = [](Widget&) {}) {
        // The widget has to be there before the binding, which looks for its target while it is
        // being added. For the same reason the variable and the options are filled in through the
        // preparing function and not afterwards.
        Object& object = Object::Create(std::string(name));
        object.Add<Widget>(prepare);
        return object.Add<MorvanaBinding>([&](MorvanaBinding& binding) {
            binding.mVariable = std::move(variable);
            binding.jsonData = std::move(json);
        });
    }

    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& descriptor : MorvanaBindingManager::Targets())
            names.push_back(descriptor->Name);
        return names;
    }
};

template <class Widget, class Target, class Variable>
void Register(std::string name, int priority) {
    // The manager takes ownership of the descriptor, including one whose name turns out to be
    // taken.
    MorvanaBindingManager::RegisterTarget(
        std::make_unique<MorvanaBindingTargetDesc_Type<Widget, Target, Variable>>(std::move(name), priority));
}

TEST_F(Targets, TheRegistryKeepsTheFirstOfANameAndOrdersByPriority) {
    using ToggleTarget = MorvanaBindingTarget_EngineUI_Toggle;
    // The built-in slider already holds this name, so this descriptor is dropped. Had it been
    // kept, its priority of 0 would put it in front of D. Registering the built-in slider once
    // more adds no second entry either.
    Register<Toggle, ToggleTarget, BooleanVariable>("Slider", 0);
    MorvanaBindingTarget_EngineUI_Slider::AutoRegister();
    for (const auto& [name, priority] : {std::pair{"A", 100}, {"B", 50}, {"C", 100}, {"D", 10}})
        Register<Toggle, ToggleTarget, BooleanVariable>(name, priority);
    // Lower numbers come first: D with 10, B with 50, and at the end A and C, which share 100 and
    // stay in the order in which they were registered.
    EXPECT_THAT(Names(), ElementsAre("D", "B", "InputField", "Slider", "Toggle", "A", "C"));
    // The entry named Slider handles floats, while the one offered above under that name was for
    // booleans.
    EXPECT_EQ(MorvanaBindingManager::Targets()[3]->GetBindingType(), typeid(FloatVariable));
}

TEST_F(Targets, ASliderWritesItsValueClampedAsItsSettingsSay) {
    struct Case {
        const char* json;
        float moved;
        float written;
    };
    const char* const clamped = R"({"clampValue": true, "minMaxValue": {"x": 0, "y": 10}})";
    // With the clamp from 0 to 10, a move to 12 writes 10 and a move to -3 writes 0. Without
    // options both pass unchanged.
    for (const auto& [json, moved, written] : {Case{clamped, 12, 10}, {clamped, -3, 0}, {"", 12, 12}, {"", -3, -3}}) {
        const auto level = MakeVariable<FloatVariable>(5);
        MorvanaBinding& binding = Bind<Slider>(level, json, "Widget", [](Slider& slider) {
            // The slider's own range is wider than the clamp and holds both 12 and -3, so a
            // limited result can only come from the options.
            slider.SetMin(-20);
            slider.SetMax(20);
        });
        Slider& slider = *binding.Get<Slider>();
        EXPECT_EQ(slider.Value(), 5);
        slider.SetValue(moved);
        EXPECT_EQ(level->Value(), written) << json << " " << moved;
        binding.GetObject().Destroy();
        Step();
    }
    // The last case of the loop moves to -3 without a clamp, and the message carries the value
    // written.
    EXPECT_EQ(TakeInfos().back(), "[MorvanaBindingTarget_EngineUI_Slider] - [OnSliderValueChanged] Widget :: -3");
}

TEST_F(Targets, AnInvertedToggleShowsAndWritesTheOpposite) {
    const auto visible = MakeVariable<BooleanVariable>(true);
    // The variable is true, so the inverted toggle starts off; turning it on writes false.
    MorvanaBinding& binding = Bind<Toggle>(visible, R"({"invert": true})");
    Toggle& toggle = *binding.Get<Toggle>();
    EXPECT_FALSE(toggle.IsOn());
    toggle.SetOn(true);
    EXPECT_FALSE(visible->Value());
    // The toggle was on already and stays so, although an inverted true means off. Disabling and
    // enabling the binding reads the variable again and turns it off.
    visible->Set(true);
    EXPECT_TRUE(toggle.IsOn()) << "the variable reaches the widget only on enabling";
    binding.SetEnabled(false);
    binding.SetEnabled(true);
    EXPECT_FALSE(toggle.IsOn());

    // A binding without a variable still leaves its toggle usable.
    Toggle& unbound = *Bind<Toggle>(nullptr).Get<Toggle>();
    unbound.SetOn(true);
    EXPECT_TRUE(unbound.IsOn());
}

TEST_F(Targets, AnInputFieldKeepsTheFirstMatchAndHidesAMaskedText) {
    const auto text = MakeVariable<StringVariable>("");
    MorvanaBinding& binding = Bind<InputField>(text, R"({"useRegexOperation": true, "regex": "[0-9]+"})", "Code");
    InputField& field = *binding.Get<InputField>();
    // Of the two runs of digits, 12 and 345, only the first is kept. A text without any digits is
    // not emptied but written whole, as the next step shows.
    field.onEndEdit.Raise("order12of345");
    EXPECT_EQ(text->Text(), "12");
    field.onEndEdit.Raise("order");
    EXPECT_EQ(text->Text(), "order");
    // Masking changes only the message, which shows three stars. The variable still receives the
    // real match, 42.
    field.SetMasked(true);
    field.onEndEdit.Raise("secret 42");
    EXPECT_EQ(text->Text(), "42");
    EXPECT_THAT(TakeInfos(),
                ElementsAre("[MorvanaBindingTarget_EngineUI_InputField] - [OnInputValueChanged] Code :: 12",
                            "[MorvanaBindingTarget_EngineUI_InputField] - [OnInputValueChanged] Code :: order",
                            "[MorvanaBindingTarget_EngineUI_InputField] - [OnInputValueChanged] Code :: ***"));
}

TEST_F(Targets, ABindingFindsATargetAgainWhenItsWidgetOrItsTargetClassIsGone) {
    const auto visible = MakeVariable<BooleanVariable>(true);
    Object& object = Object::Create("Widget");
    object.Add<Toggle>();
    MorvanaBinding& binding = object.Add<MorvanaBinding>([&](MorvanaBinding& binding) {
        binding.mVariable = visible;
        // No target has this name, so the binding searches by the widget and replaces the name
        // with that of the target it finds.
        binding.mMorvanaBindingTargetName = "Gone";
    });
    EXPECT_EQ(binding.mMorvanaBindingTargetName, "Morvana::MorvanaBindingTarget_EngineUI_Toggle");
    const auto target = binding.mMorvanaBindingTarget.As<MorvanaBindingTarget_EngineUI_Toggle>();
    ASSERT_TRUE(target);

    // The target is pointed at a toggle on another object. Searching again turns the same target
    // back to the toggle beside the binding instead of making a new one.
    target->mTarget = Object::Create("Elsewhere").Add<Toggle>();
    EXPECT_TRUE(binding.FindTarget());
    EXPECT_EQ(binding.mMorvanaBindingTarget, target);
    EXPECT_EQ(target->mTarget.Get(), object.Get<Toggle>());

    // A variable of the wrong type is refused with an exception, and the refusal must come before
    // anything is assigned: the boolean variable stays bound.
    EXPECT_THROW(target->SetData(MakeVariable<FloatVariable>(1)), std::invalid_argument);
    EXPECT_EQ(target->bindingValue, visible);

    // With no widget beside the binding there is nothing to find, which is reported by false and
    // not by an exception.
    EXPECT_FALSE(Object::Create().Add<MorvanaBinding>().FindTarget());
}

TEST_F(Targets, AuthoringToolsListTheVariablesOfACatalogueByType) {
    const auto name = MakeAsset<StringVariable>();
    const auto shown = MakeAsset<BooleanVariable>();
    SerializableBindingData catalogue;
    catalogue.data = {{"Name", name}, {"Missing", {}}, {"Shown", shown}, {"Level", MakeAsset<FloatVariable>()}};
    // The unfiltered list keeps the entry that has no variable, hence four.
    EXPECT_EQ(MorvanaBindingData::GetAppDataSubAssets(catalogue).size(), 4u);
    EXPECT_THAT(*MorvanaBindingData::GetAppDataSubAssets(&catalogue, "string"), ElementsAre(name));
    EXPECT_THAT(*MorvanaBindingData::GetAppDataSubAssets(&catalogue, "bool"), ElementsAre(shown));
    // Two results are empty and must be tested before use: the one for "float", although Level is
    // a FloatVariable, and the one for a null catalogue, which is accepted.
    EXPECT_FALSE(MorvanaBindingData::GetAppDataSubAssets(&catalogue, "float"));
    EXPECT_FALSE(MorvanaBindingData::GetAppDataSubAssets(nullptr, "string"));
    EXPECT_EQ(MorvanaBindingData::knowTypes.at(typeid(FloatVariable)), "FLOAT");
}

} // namespace
