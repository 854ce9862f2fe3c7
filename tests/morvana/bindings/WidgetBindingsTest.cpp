/*
 * Checks the components that tie a widget to a variable: texts, filled images, input fields,
 * toggles, sliders, dropdowns and text parameters. A case fills in the binding before it first
 * runs, then works from both ends, changing the variable to see the widget follow and moving the
 * widget to see what is written. Values travel at once through events; a step appears only where a
 * refused toggle is put back or objects are destroyed. Some cases count events, to show that a
 * binding does not answer its own updates.
 */
#include "engine/locale/Localization.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/text/LocalizedText.h"
#include "engine/ui/widgets/InputField.h"
#include "morvana/bindings/widgets/DisplayEnumFlag.h"
#include "morvana/bindings/widgets/EnumBindings.h"
#include "morvana/bindings/widgets/SliderBindings.h"
#include "morvana/bindings/widgets/TextBindings.h"
#include "morvana/bindings/widgets/ToggleBindings.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;

namespace {

class WidgetBindings : public Testing::EngineTest {
protected:
    /// A component `T` beside a widget `W`.
    template <class W, class T>
    T& Beside(const std::function<void(T&)>& prepare, std::string name = "Widget") {
        // The widget comes first, so the binding finds it when it is added.
        Object& object = Object::Create(std::move(name));
        object.Add<W>();
        return object.Add<T>(prepare);
    }

    void UseTerms() {
        // The keys are Floor and B. Roof is only the English text of B and no key, so looking it
        // up finds nothing; the case of the translated text depends on that.
        WriteContent("terms.json", R"({"type": "TermSource", "terms": {"Floor": {"en": "Floor", "fr": "Étage"},
                                        "B": {"en": "Roof", "fr": "Toit"}}})");
        Localization::Get().AddSource(TestContent().Load<TermSource>("terms.json"));
    }

    static Shared<EnumVariable> Keys(std::vector<std::string> keys) {
        const auto enumeration = MakeAsset<EnumVariable>();
        enumeration->Replace(std::move(keys));
        return enumeration;
    }

    // Counts the events a case listens to. The test framework makes a new fixture for each test,
    // so it starts at 0 every time.
    int raises = 0;
};

TEST_F(WidgetBindings, NumbersShowScaledInTheirFormatAndCulture) {
    struct Case {
        float value;
        float scale, offset;
        const char* format;
        const char* culture;
        const char* shown;
    };
    const Case cases[] = {{0.5f, 100, 0, "F0", "", "50 %"},
                          {0.5f, 100, 0, "F1", "fr-FR", "50,0 %"},
                          {1234.5f, 1, 0, "N1", "fr-FR", "1\u202F234,5 %"},
                          {2, 1, 0.25f, "", "", "2.25 %"}};
    for (const auto& [value, scale, offset, format, culture, shown] : cases) {
        auto& binding = Beside<Label, TextUiBindingFloat>([&](TextUiBindingFloat& binding) {
            binding.data = MakeVariable<FloatVariable>(value);
            binding.scale = scale;
            binding.offset = offset;
            binding.format = format;
            binding.culture = culture;
            binding.suffix = " %";
        });
        EXPECT_EQ(binding.Get<Label>()->Text(), shown) << format << " " << culture;
    }

    // The next binding names no culture of its own, so the current one is fixed here and the
    // decimal point in the expected texts does not depend on the machine.
    Culture::SetCurrent(*Culture::Named("en-GB"));
    auto& count = Beside<RichLabel, TextUiBindingInt>([](TextUiBindingInt& binding) {
        binding.data = MakeVariable<IntVariable>(3);
        // An integer variable is not rounded back after the offset: 3 shows as 3.5, and 4 as 4.5.
        binding.offset = 0.5f;
    });
    EXPECT_EQ(count.Get<RichLabel>()->Text(), "3.5");
    count.data->Set(4);
    EXPECT_EQ(count.Get<RichLabel>()->Text(), "4.5");

    // A culture name that does not exist is logged as one error and does not throw.
    Beside<Label, TextUiBindingFloat>([](TextUiBindingFloat& binding) { binding.culture = "xx-nowhere"; });
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(WidgetBindings, ATranslatedTextFollowsTheLanguage) {
    UseTerms();
    auto& binding = Beside<Label, TextUiBindingString>([](TextUiBindingString& binding) {
        binding.data = MakeVariable<StringVariable>("Floor");
        binding.useLocalisation = true;
        // The prefix is also a term, but it has a switch of its own. Until that is set it is shown
        // as it stands, while the text is translated.
        binding.prefix = "B";
        binding.suffix = " 2";
    });
    const Label& label = *binding.Get<Label>();
    EXPECT_EQ(label.Text(), "BFloor 2");
    // The label is rewritten by the change of language alone; the variable has not changed.
    Localization::Get().SetLanguage("fr");
    EXPECT_EQ(label.Text(), "BÉtage 2");
    // Setting the field redraws nothing by itself, so the change of the variable after it brings
    // the new prefix in. B becomes Toit, while Roof is no key and is shown unchanged.
    binding.useLocalisationPrefix = true;
    binding.data->Set("Roof");
    EXPECT_EQ(label.Text(), "ToitRoof 2");
}

TEST_F(WidgetBindings, AFilledImageAndAnInputFieldFollowTheirVariable) {
    const auto progress = MakeVariable<FloatVariable>(0.25f);
    auto& fill = Beside<Image, ImageFilledUiBindingFloat>([&](ImageFilledUiBindingFloat& binding) {
        binding.data = progress;
        binding.scale = 2;
        binding.offset = 0.1f;
    });
    // 0.25 times 2 plus 0.1 gives 0.6; after the change, 0.3 times 2 plus 0.1 gives 0.7.
    EXPECT_FLOAT_EQ(fill.Get<Image>()->FillAmount(), 0.6f);
    progress->Set(0.3f);
    EXPECT_FLOAT_EQ(fill.Get<Image>()->FillAmount(), 0.7f);

    const auto name = MakeVariable<StringVariable>("Ada");
    name->onChanged.Add(&listener, [this] { ++raises; });
    auto& echo = Beside<InputField, InputUiBindingString>([&](InputUiBindingString& binding) { binding.data = name; });
    InputField& field = *echo.Get<InputField>();
    EXPECT_EQ(field.Text(), "Ada");
    // Ending an edit without changing the text must not raise the variable's event.
    field.onEndEdit.Raise("Ada");
    EXPECT_EQ(raises, 0);
    field.onEndEdit.Raise("Grace");
    EXPECT_EQ(name->Text(), "Grace");
    name->Set("Mary");
    EXPECT_EQ(field.Text(), "Mary");
    // Disabling cuts both directions. Lovelace is not written to the variable, and Ann does not
    // reach the field.
    echo.SetEnabled(false);
    field.onEndEdit.Raise("Lovelace");
    name->Set("Ann");
    EXPECT_EQ(name->Text(), "Ann");
    EXPECT_EQ(field.Text(), "Mary");
    // Grace, Mary and Ann make three. A fourth would mean that Lovelace had been written, which
    // the text alone cannot show because Ann replaced it.
    EXPECT_EQ(raises, 3);
}

TEST_F(WidgetBindings, IntegerTogglesOnOneVariableAreRadioButtons) {
    for (const bool allowOff : {false, true}) {
        const auto floor = MakeVariable<IntVariable>(1);
        std::vector<Toggle*> toggles;
        // Each toggle stands for one number and is on while the shared variable holds it. No
        // toggle group joins them here: they affect one another only through the variable.
        for (int reference : {1, 2, 3})
            toggles.push_back(Spawn<ToggleIntBinding>([&](ToggleIntBinding& binding) {
                                  binding.bindedValue = floor;
                                  binding.reference = reference;
                                  binding.allowOff = allowOff;
                              }).Get<Toggle>());
        const auto states = [&] { return std::vector{toggles[0]->IsOn(), toggles[1]->IsOn(), toggles[2]->IsOn()}; };
        EXPECT_THAT(states(), ElementsAre(true, false, false));
        // Writes 2, which turns the second toggle's neighbour off by way of the variable.
        toggles[1]->SetOn(true);
        EXPECT_EQ(floor->Value(), 2);
        EXPECT_THAT(states(), ElementsAre(false, true, false));
        // Where off is allowed, the variable becomes 0, which none of the three stands for, so all
        // are off. Where it is not, the variable keeps 2 and the toggle is on again after the
        // step.
        toggles[1]->SetOn(false);
        Step();
        EXPECT_EQ(floor->Value(), allowOff ? 0 : 2);
        EXPECT_THAT(states(), ElementsAre(false, !allowOff, false)) << allowOff;
        floor->Set(3);
        EXPECT_THAT(states(), ElementsAre(false, false, true));
        for (Toggle* toggle : toggles)
            toggle->GetObject().Destroy();
        // Lets the destroyed toggles go before the second pass makes its own.
        Step();
    }
}

TEST_F(WidgetBindings, EnumerationTogglesCompareKeysAsPathsAndIgnoreTextsThatAreNoKey) {
    // The variable holds a backslash and the key a slash. Compared as paths they are equal, so the
    // toggle starts on.
    const auto chosen = MakeVariable<StringVariable>("a\\b");
    auto& binding = Spawn<ToggleEnumBinding>([&](ToggleEnumBinding& binding) {
        binding.data = {Keys({"a/b", "c"}), "a/b"};
        binding.bindedValue = chosen;
        binding.compareAsPath = true;
    });
    Toggle& toggle = *binding.Get<Toggle>();
    EXPECT_TRUE(toggle.IsOn());
    chosen->Set("c");
    EXPECT_FALSE(toggle.IsOn());
    // A text that is no key turns nothing on and is logged. The c before it is a key of the
    // enumeration, though not this toggle's, and is not logged.
    chosen->Set("z");
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_THAT(TakeInfos(), ElementsAre("[ToggleEnumBinding] binded value is not valid : ToggleEnumBinding => z"));
    // Writes the key as the enumeration spells it, with a slash, over the text that was no key.
    binding.SetTogle();
    EXPECT_EQ(chosen->Text(), "a/b");
    // Turning off was not allowed here, so the variable keeps its key and the toggle is back on
    // after a step.
    binding.SetOff();
    Step();
    EXPECT_EQ(chosen->Text(), "a/b");
    EXPECT_TRUE(toggle.IsOn());
}

TEST_F(WidgetBindings, SetAndBooleanTogglesWriteOnlyWhatTheyMay) {
    const auto chosen = MakeAsset<StringSet>();
    auto& member = Spawn<ToggleStringSetBinding>([&](ToggleStringSetBinding& binding) {
        binding.bindedValue = chosen;
        binding.reference = StringReference(std::optional<std::string>("pool"));
        binding.allowOff = true;
    });
    // Reported on twice, the text is still held only once.
    member.OnToggleChanged(true);
    member.OnToggleChanged(true);
    EXPECT_THAT(chosen->Items, ElementsAre("pool"));
    member.Get<Toggle>()->SetOn(false);
    EXPECT_TRUE(chosen->Items.empty());

    const auto lit = MakeVariable<BooleanVariable>(true);
    auto& shown = Spawn<ToggleBooleanBinding>([&](ToggleBooleanBinding& binding) {
        binding.bindedValue = lit;
        // The toggle no longer writes to the variable, but the variable still drives the toggle.
        binding.registerInUiToggle = false;
    });
    shown.Get<Toggle>()->SetOn(false);
    EXPECT_TRUE(lit->Value());
    // The variable is true already although the toggle is off. It goes through false so that the
    // return to true is a change the binding can follow.
    lit->Set(false);
    lit->Set(true);
    EXPECT_TRUE(shown.Get<Toggle>()->IsOn());
}

TEST_F(WidgetBindings, AFlagListMakesAToggleForEachKey) {
    // The model for a row is a toggle with a label below it. It is switched off so that it does
    // not show itself, and lies outside the list, whose children are then the made rows alone.
    Object& row = Object::Create("Row");
    row.Add<Toggle>();
    Object::Create("Caption", &row).Add<Label>();
    row.SetActive(false);
    const auto flag = std::make_shared<EnumFlag>();
    flag->enumData = Keys({"A", "B", "C"});
    // Written in lower case, it still matches the key B and turns the second row on.
    flag->selected = {"b"};
    auto& list = Spawn<DisplayEnumFlag>([&](DisplayEnumFlag& list) {
        list.itemModel = row;
        list.onChange = [this] { ++raises; };
    });
    list.SetFlag(flag);
    const std::vector<Object*> rows = list.GetObject().Children();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2]->GetInChildren<Label>()->Text(), "C");
    EXPECT_THAT((std::vector{rows[0]->Get<Toggle>()->IsOn(), rows[1]->Get<Toggle>()->IsOn()}),
                ElementsAre(false, true));
    rows[2]->Get<Toggle>()->SetOn(true);
    // After a change the selection holds the enumeration's own spelling, so b has become B.
    EXPECT_THAT(flag->selected, ElementsAre("B", "C"));
    // One event for one click: filling the rows, which turned B on, did not raise it.
    EXPECT_EQ(raises, 1);
}

TEST_F(WidgetBindings, ASliderRoundsHalvesToEvenAndRemapsBeforeComparing) {
    const auto moved = MakeAsset<MorvanaDataEvent>();
    moved->OnEventRaised.Add(&listener, [this] { ++raises; });
    const auto steps = MakeAsset<SliderVariableInt>();
    steps->maxValue = IntReference(10);
    const auto level = MakeAsset<SliderVariableFloat>();
    level->maxValue = FloatReference(10.f);
    level->currentValue = FloatReference(2.f);

    auto& whole = Spawn<SliderBinding>([&](SliderBinding& binding) {
        binding.sliderDataInt = steps;
        binding.onChangedEvent = moved;
    });
    // Setting the binding up raises no event; each of the moves below raises one.
    EXPECT_EQ(raises, 0);
    // Halves go to the even neighbour: 2.5 to 2, 3.5 to 4 and -2.5 to -2. Rounding away from zero
    // would give 3, 4 and -3. The handler is called directly, so the slider's own range does not
    // interfere.
    for (const auto& [position, written] : {std::pair{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}}) {
        whole.OnSliderValueChanged(position);
        EXPECT_EQ(steps->currentValue.Value(), written) << position;
    }
    EXPECT_EQ(raises, 3);

    auto& curved = Spawn<SliderBinding>([&](SliderBinding& binding) {
        binding.sliderDataFloat = level;
        binding.useRemapCurve = true;
        // The two curves are inverse to each other: one halves the variable for the slider, the
        // other doubles the slider for the variable. So 2 shows at position 1, and moving to 2
        // writes 4.
        binding.var2sliderRemapCurve = Curve::Linear(0, 0, 20, 10);
        binding.slider2varRemapCurve = Curve::Linear(0, 0, 10, 20);
    });
    Slider& slider = *curved.Get<Slider>();
    EXPECT_EQ(slider.Value(), 1);
    // The upper limit is the variable's own 10 and is not sent through the curve, which would make
    // it 5.
    EXPECT_EQ(slider.Max(), 10);
    slider.SetValue(2);
    EXPECT_EQ(level->currentValue.Value(), 4);
}

TEST_F(WidgetBindings, AnEnumerationSliderStepsOverAvailableKeysAndFallsBackToTheFirstOffered) {
    const auto hasB = MakeVariable<BooleanVariable>(false);
    const auto hasA = MakeVariable<BooleanVariable>(true);
    const auto chosen = MakeVariable<StringVariable>("C");
    auto& binding = Beside<Slider, SliderEnumBinding>([&](SliderEnumBinding& binding) {
        binding.data = Keys({"A", "B", "C", "D"});
        binding.bindedValue = chosen;
        // Positions count only the items whose condition holds. C has none and is always offered,
        // and D has no item and never is. With B unavailable, A is at 0 and C at 1.
        binding.items = {{"A", BooleanReference(hasA)}, {"B", BooleanReference(hasB)}, {"C"}};
    });
    Slider& slider = *binding.Get<Slider>();
    EXPECT_EQ(slider.Max(), 1);
    EXPECT_EQ(slider.Value(), 1);
    slider.SetValue(0);
    EXPECT_EQ(chosen->Text(), "A");
    // B slips in between A and C, so the range grows to 2 and position 1 now means B.
    hasB->Set(true);
    EXPECT_EQ(slider.Max(), 2);
    slider.SetValue(1);
    EXPECT_EQ(chosen->Text(), "B");

    // B and C remain. A is still a key of the enumeration but is not offered, so choosing it falls
    // back to B, now at position 0.
    hasA->Set(false);
    chosen->Set("A");
    EXPECT_EQ(chosen->Text(), "B") << "the key at the first position, not the enumeration's first";
    EXPECT_EQ(slider.Value(), 0);
    // The chosen key itself is withdrawn, and the variable moves on to C, the only one left.
    hasB->Set(false);
    EXPECT_EQ(chosen->Text(), "C");
    // The list is a plain field, so after changing it the binding has to be refreshed by hand.
    binding.items.pop_back();
    binding.Refresh();
    EXPECT_EQ(chosen->Text(), "C") << "with no key on offer, the variable stays";
}

TEST_F(WidgetBindings, ADropdownOffersItemsAndTranslatesMissingKeysOnlyInThePlainKind) {
    UseTerms();
    Localization::Get().SetLanguage("fr");
    const auto hasA = MakeVariable<BooleanVariable>(true);
    const auto chosen = MakeVariable<StringVariable>("B");
    Object& object = Object::Create("Choice");
    Dropdown& plain = object.Add<Dropdown>();
    RichDropdown& rich = object.Add<RichDropdown>();
    object.Add<DropdownEnumBinding>([&](DropdownEnumBinding& binding) {
        binding.data = Keys({"A", "B"});
        binding.bindedValue = chosen;
        // Keys without an item are offered too, here B. Only the plain dropdown looks such a key
        // up among the terms and shows Toit; the rich one shows the key itself.
        binding.ignoreMissing = false;
        binding.items.push_back({});
        binding.items[0].enumKey = "A";
        binding.items[0].text = LocalizedString("Apple");
        binding.items[0].active = BooleanReference(hasA);
    });
    const auto texts = [](const Dropdown& dropdown) {
        std::vector<std::string> texts;
        for (const Dropdown::Option& option : dropdown.Options())
            texts.push_back(option.text);
        return texts;
    };
    EXPECT_THAT(texts(plain), ElementsAre("Apple", "Toit"));
    EXPECT_THAT(texts(rich), ElementsAre("Apple", "B"));
    // Both dropdowns on the object are filled by the one binding, with A at 0 and the chosen B at
    // 1.
    EXPECT_EQ(plain.Value(), 1);
    // The key that has no item is logged, and only once for the two dropdowns.
    EXPECT_THAT(TakeInfos(), ElementsAre("B"));
    plain.SetValue(0);
    EXPECT_EQ(chosen->Text(), "A");

    // The chosen A is withdrawn, so the variable falls back to B, whose position moves from 1 to 0
    // as the list shrinks.
    hasA->Set(false);
    EXPECT_THAT(texts(rich), ElementsAre("B"));
    EXPECT_EQ(chosen->Text(), "B");
    EXPECT_EQ(plain.Value(), 0);
}

TEST_F(WidgetBindings, AParameterShowsTheChosenKeysTextOrTheDefault) {
    const auto chosen = MakeVariable<StringVariable>("A");
    Object& object = Object::Create("Legend");
    LocalizedParameters& parameters = object.Add<LocalizedParameters>();
    object.Add<LocalizeParameterEnumBinding>([&](LocalizeParameterEnumBinding& binding) {
        binding.data = Keys({"A", "B"});
        binding.bindedValue = chosen;
        binding.paramKey = "KIND";
        binding.items.push_back({});
        binding.items[0].enumKey = "A";
        binding.items[0].text = LocalizedString("Apple");
    });
    const auto shown = [&] { return LocalizedParameters::ValueFor(parameters.GetObject(), "KIND"); };
    EXPECT_EQ(shown(), "Apple");
    // Z is no key of the enumeration, and B further down is a key without an item. Both end in the
    // same default, and neither keeps the earlier Apple.
    chosen->Set("Z");
    EXPECT_EQ(shown(), "No Text");
    chosen->Set("B");
    EXPECT_EQ(shown(), "No Text");
}

} // namespace
