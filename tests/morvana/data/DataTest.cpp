/*
 * Checks the shared data assets: variables, references, sets, dictionaries, events, snapshots,
 * binding trees and themes. Most tests make an asset, change it, then count how often its change
 * event was raised, because listeners depend on that count as much as on the value. Others load
 * assets from JSON written by the test, where two loads of one path give the same shared object,
 * so a change made through one is seen through the other.
 */
#include "engine/base/text/Culture.h"
#include "engine/locale/Localization.h"
#include "morvana/data/EnumVariable.h"
#include "morvana/data/SerializableBindingData.h"
#include "morvana/data/Sets.h"
#include "morvana/data/StateBindings.h"
#include "morvana/data/ThemeColorVariable.h"
#include "morvana/data/events/DataEvents.h"
#include "morvana/data/snapshots/DataSets.h"
#include "morvana/data/variables/DictionaryVariable.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;

namespace {

class Data : public Testing::EngineTest {
protected:
    /// Counts the raises of an asset's change event in `raises`.
    template <class T>
    Shared<T> Watched(Shared<T> asset) {
        asset->onChanged.Add(&listener, [this] { ++raises; });
        return asset;
    }

    // Reading the count also clears it, so each check covers only the calls since the last one.
    int TakeRaises() { return std::exchange(raises, 0); }

    int raises = 0;
};

TEST_F(Data, OnlyADifferentValueRaisesUnlessForced) {
    const auto number = Watched(MakeVariable<FloatVariable>(0));
    // Negative zero equals zero, so nothing is raised. NaN differs from itself in plain
    // comparison, yet setting it twice must raise only once.
    number->Set(-0.f);
    EXPECT_EQ(TakeRaises(), 0);
    number->Set(std::nanf(""));
    number->Set(std::nanf(""));
    EXPECT_EQ(TakeRaises(), 1);
    // The first call turns NaN into 0 and the last turns 0 into 3. The third raise therefore comes
    // from one of the two calls between, which write 0 over 0.
    number->ResetDefault();
    number->ResetDefault();
    number->SetValue(0.f);
    number->CopyValue(MakeVariable<IntVariable>(3).Get());
    EXPECT_EQ(TakeRaises(), 3);

    const auto text = Watched(MakeVariable<StringVariable>(""));
    // A null text is not the same as an empty one, so this counts as a change; its own record then
    // reads back as false.
    text->Set(std::nullopt);
    EXPECT_EQ(TakeRaises(), 1);
    EXPECT_FALSE(text->Deserialize(text->Serialize()));
}

TEST_F(Data, TextFormsParseAndPrint) {
    Culture::SetCurrent(*Culture::Named("fr-FR"));
    struct Case {
        Shared<AVariable> variable;
        const char* text;
        const char* printed; ///< None when the text is refused.
    };
    // The French culture puts a comma in plain floats, but the JSON forms keep the point.
    // 2147483648 is one above the largest int and is refused. Each digit of #F80 is doubled and
    // full alpha added. Missing vector parts become 0, while a gradient needs both key lists, even
    // if one is empty.
    const Case cases[] = {{MakeAsset<BooleanVariable>(), " TRUE ", "True"},
                          {MakeAsset<BooleanVariable>(), "1", nullptr},
                          {MakeAsset<IntVariable>(), "2147483648", nullptr},
                          {MakeAsset<FloatVariable>(), "0,333333333", "0,3333333"},
                          {MakeAsset<FloatVariable>(), "1e10", "1E+10"},
                          {MakeAsset<ColorVariable>(), "#F80", "#FF8800FF"},
                          {MakeAsset<Vector3Variable>(), "[1, 2.5]", R"({"x":1.0,"y":2.5,"z":0.0})"},
                          {MakeAsset<Vector2Variable>(), "5", R"({"x":0.0,"y":0.0})"},
                          {MakeAsset<Vector4Variable>(), "{", nullptr},
                          {MakeAsset<GradientVariable>(), R"({"colorKeys": []})", nullptr},
                          {MakeAsset<GradientVariable>(), R"({"colorKeys": [], "alphaKeys": [{"time": 1}]})",
                           R"({"alphaKeys":[{"alpha":0.0,"time":1.0}]})"}};
    for (const auto& [variable, text, printed] : cases) {
        // A refused text must leave the old value, so it is noted before the attempt.
        const std::optional<std::string> before = variable->ConvertToString();
        EXPECT_EQ(variable->ConvertFromString(text), printed != nullptr) << text;
        EXPECT_EQ(variable->ConvertToString(), printed ? printed : before) << text;
    }
}

TEST_F(Data, ReferencesUseTheirConstantOrTheirVariable) {
    WriteContent("sliders.json", R"({"assets": {
        "Level": {"type": "FloatVariable", "defaultValue": 2},
        "Slider": {"type": "SliderVariableFloat", "maxValue": 9, "currentValue": {"Variable": "#Level"},
                   "minValue": {"Variable": "#Level", "UseConstant": true, "ConstantValue": 1}}}})");
    const auto slider = TestContent().Load<SliderVariableFloat>("sliders.json#Slider");
    const auto level = Watched(TestContent().Load<FloatVariable>("sliders.json#Level"));
    // UseConstant wins over the linked variable, giving 1 and not the 2 of Level. The bare 9 of
    // maxValue is read as a constant.
    EXPECT_EQ(slider->minValue.Value(), 1);
    EXPECT_EQ(slider->maxValue.Value(), 9);
    // This changes only the constant. Had it reached Level, there would be two raises below
    // instead of one.
    slider->minValue.Set(0);
    slider->currentValue.Set(5);
    EXPECT_EQ(level->Value(), 5);
    EXPECT_EQ(TakeRaises(), 1);

    FloatReference copy;
    FromJson(ToJson(slider->currentValue), copy);
    EXPECT_EQ(copy.Value(), 5);
    // A reference that should use a variable but has none falls back on its constant, and a trip
    // through JSON keeps both the missing link and the 3.
    FloatReference unlinked{Shared<FloatVariable>()};
    unlinked.Set(3);
    FromJson(ToJson(unlinked), copy);
    EXPECT_FALSE(copy.IsValid());
    EXPECT_EQ(copy.Value(), 3);
}

TEST_F(Data, SetsRaiseOncePerChangeAndClearSilently) {
    const auto set = Watched(MakeAsset<StringSet>());
    // The whole list raises once, its second "a" is dropped, and neither a known nor an absent
    // item raises.
    set->Add(StringSet::List{"a", "b", "a", "c"});
    set->Add("b");
    set->Remove("absent");
    EXPECT_EQ(TakeRaises(), 1);
    // Removing comes first, so "a" moves to the end instead of staying in front.
    set->RemoveAndAdd({"a"}, {"a"});
    EXPECT_THAT(set->Items, ElementsAre("b", "c", "a"));
    // Here adding comes first, so "d" is gone again afterwards.
    set->AddAndremove({"d"}, {"d"});
    EXPECT_EQ(TakeRaises(), 2);
    // Three items are left and three raises follow, one for each, unlike Clear, which is silent.
    set->RemoveAll();
    EXPECT_EQ(TakeRaises(), 3);
    set->AddFunction({"e"}, false);
    set->Clear();
    EXPECT_EQ(TakeRaises(), 0);
}

TEST_F(Data, EnumerationsMatchByCaseAndPath) {
    const auto names = Watched(MakeAsset<EnumVariable>());
    names->Replace({"Étage", "media\\a.jpg"});
    EXPECT_FALSE(names->IsValide("étage"));
    // False ignores case, accented letters included; the further true in the next call also lets /
    // match \.
    EXPECT_EQ(names->GetIndex("étage", false), 0);
    EXPECT_TRUE(names->IsValide("MEDIA/a.jpg", false, true));
    names->SetItem(0, "Étage");
    EXPECT_THROW(names->RemoveAt(2), std::out_of_range);
    names->Remove("absent");
    EXPECT_EQ(TakeRaises(), 2);
}

TEST_F(Data, ADictionaryKeepsWhatItCanReadOfARecord) {
    const auto prices = Watched(MakeAsset<StringFloatDictionaryVariable>());
    prices->SetItem("old", 1);
    prices->SetItem("old", 1);
    Json record = prices->Serialize();
    EXPECT_EQ(record["values"].Dump(), R"({"old":"1"})");
    // "much" is no number, so Deserialize returns false but still keeps "good". The record
    // replaces the old contents, so "old" goes.
    record.Set("values", Json::Parse(R"({"good": "2.5", "bad": "much"})"));
    EXPECT_FALSE(prices->Deserialize(record));
    EXPECT_EQ((*prices)["good"], 2.5f);
    EXPECT_FALSE(prices->HasKey("old"));
    EXPECT_EQ(TakeRaises(), 2);
}

TEST_F(Data, SlotsStoreAndRestoreAndTheQueueGivesTheOldestFirst) {
    const auto floor = MakeVariable<IntVariable>(1, "Floor");
    auto& saves = Spawn<SerializedDataSetSaveBehaviour>();
    saves.data = MakeAsset<SerializableDataSet>();
    saves.data->data = {floor, Watched(MakeVariable<BooleanVariable>(true, "Steady"))};
    EXPECT_EQ(saves.data->Serialize("Floor").Dump(), R"({"name":"Floor","type":"IntVariable","value":"1"})");
    // A record is refused when it belongs to a variable of another name and type.
    EXPECT_FALSE(saves.data->Deserialize("Steady", floor->Serialize()));

    saves.Push();
    floor->Set(2);
    saves.Push();
    saves.SaveToSlot("slot");
    floor->Set(3);
    saves.Pop();
    // The first Pop gives the first Push, when floor was 1. The slot holds 2, the value when it
    // was saved.
    EXPECT_EQ(floor->Value(), 1);
    saves.RestoreSlot("slot");
    saves.RestoreSlot("other");
    EXPECT_EQ(floor->Value(), 2);
    // Steady was restored to the value it already had, which must not raise.
    EXPECT_EQ(TakeRaises(), 0);
    EXPECT_THAT(TakeWarnings(), ElementsAre("Slot does not exits : other"));
}

TEST_F(Data, EventListenersAreCalledBackwardsAndMayUnregisterOthers) {
    struct Listener : Trackable {
        std::function<void()> action;
        void Hear() { action(); }
    } a, b, c;
    std::string heard;
    const auto event = MakeAsset<MorvanaEvent>();
    a.action = [&] { heard += "a"; };
    b.action = [&] { heard += "b"; };
    c.action = [&] {
        heard += "c";
        event->UnregisterListener({&b, &Listener::Hear});
    };
    // The repeated a is ignored, or the result would begin with it. Going backwards, c is called
    // first and removes b before its turn.
    for (Listener* each : {&a, &b, &c, &a})
        event->RegisterListener({each, &Listener::Hear});
    event->Raise();
    EXPECT_EQ(heard, "ca");
}

TEST_F(Data, ADebouncedListenerAnswersOncePerFrame) {
    const auto event = MakeAsset<MorvanaDataEvent>();
    Spawn<MorvanaEventListener>([&](MorvanaEventListener& relay) {
        relay.dataEvent = event;
        relay.debounceDelay = true;
        // The response raises its own event again. Neither that nor the second raise below may
        // bring another answer, even over three frames.
        relay.Response.Add(&listener, [&] { ++raises, event->Raise(); });
    });
    event->Raise();
    event->Raise();
    Step(3);
    EXPECT_EQ(raises, 1);
}

TEST_F(Data, TheBindingTreeListsEveryPrefixInOrder) {
    const auto catalogue = MakeAsset<SerializableBindingData>();
    catalogue->data = {
        {"UI/Menu/Visible", MakeAsset<BooleanVariable>()}, {"UIX", MakeAsset<FloatVariable>()}, {"A//B", {}}};
    catalogue->RefreshTreeData();
    std::string tree;
    for (const TreeData& node : catalogue->treeDatas)
        tree += fmt::format("{}:{}:{} ", node.name, node.path, node.depth);
    // Entries are sorted by path, with all of UI before UIX. The double slash gives a node with an
    // empty name and the path "A/".
    EXPECT_EQ(tree, "TOUT::1 A:A:1 :A/:2 B:A//B:3 UI:UI:1 Menu:UI/Menu:2 Visible:UI/Menu/Visible:3 UIX:UIX:1 ");
    // The filter compares text, not whole path parts, so "UI" finds UIX. With true, neither entry
    // that begins with UI is enough.
    EXPECT_EQ(catalogue->FilterBinding(&TypeOf<FloatVariable>(), "UI").size(), 1u);
    EXPECT_EQ(catalogue->FilterBinding(nullptr, "UI", true).size(), 0u);
}

TEST_F(Data, AThemeWritesDefaultsOnlyInAuthoring) {
    for (const Runtime::Mode mode : {Runtime::Mode::Running, Runtime::Mode::Authoring}) {
        Restart({}, mode);
        const auto accent = MakeVariable<ColorVariable>(Colors::kRed);
        const auto theme = MakeAsset<ThemeColorVariable>();
        theme->themeColors = {{"Accent", ColorReference(Colors::kBlue), {nullptr, accent}}};
        theme->Apply();
        EXPECT_EQ(accent->Value(), Colors::kBlue);
        // Apply sets the value in both modes, but red survives as the default while running.
        EXPECT_EQ(accent->defaultValue, mode == Runtime::Mode::Running ? Colors::kRed : Colors::kBlue);
    }
}

TEST_F(Data, VariablesDriveTheSceneAndTheLanguage) {
    WriteContent("state.json",
                 R"({"assets": {"Scene": {"type": "StringVariable"}, "Code": {"type": "StringVariable"}}})");
    WriteContent("terms.json", R"({"type": "TermSource", "terms": {"YES": {"en": "Yes", "fr": "Oui"}}})");
    Localization::Get().AddSource(TestContent().Load<TermSource>("terms.json"));
    const char* const objects = R"([{"components": [{"type": "SceneNameBinding", "sceneVariable": "state.json#Scene"},
                                                    {"type": "LangCodeBinding", "codeVariable": "state.json#Code"}]}])";
    LoadObjects(objects);
    // Loading twice checks that bindings from the first load no longer answer to the variables
    // both loads share.
    LoadObjects(objects);
    const auto scene = TestContent().Load<StringVariable>("state.json#Scene");
    const auto code = TestContent().Load<StringVariable>("state.json#Code");

    scene->Set("Test1");
    Step();
    const Ref<Scene> loaded = Scenes::Find("Test1");
    Step(2);
    // The scene found after one frame must still be alive two frames later, so it wasn't loaded
    // afresh.
    EXPECT_TRUE(loaded);

    code->Set("fr");
    EXPECT_EQ(Localization::Get().Translate("YES"), "Oui");
    // The binding works both ways: the variable set the language above, and now the language sets
    // the variable.
    Localization::Get().SetLanguage("en");
    EXPECT_EQ(code->Text(), "en");
}

} // namespace
