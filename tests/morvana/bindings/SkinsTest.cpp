/*
 * Checks that skins carry the value of a variable, or the choice made by a toggle, over to the
 * image, rectangle, material or layout element they are given. A case builds a skin, changes a
 * variable, the toggle or the enabled state, and reads the widget or material back. Changes of a
 * variable are expected at once, without a step. The look chosen by a toggle is reached by a fade,
 * so those cases step the engine partway to see a mixture and then far enough to see the end.
 */
#include "morvana/bindings/skins/Skins.h"
#include "engine/ui/graphics/Image.h"
#include "morvana/bindings/skins/ToggleSkins.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;

namespace {

class Skins : public Testing::EngineTest {
protected:
    /// A component `T` beside an image and a toggle.
    template <class T>
    T& AddSkin(const std::function<void(T&)>& prepare, std::string name = "Skinned") {
        // The widgets are added before the skin, so `prepare` can already fetch them, as the
        // toggle cases do with `skin.Get<Image>()`.
        Object& object = Object::Create(std::move(name));
        object.Add<Image>();
        object.Add<Toggle>();
        object.Add<LayoutElement>();
        return object.Add<T>(prepare);
    }

    static Color ColorOf(const Component& component) { return component.Get<Image>()->GetColor(); }
};

TEST_F(Skins, AThemeColourReachesEveryEnabledSkinAndADisabledOneWhenEnabled) {
    const auto accent = MakeVariable<ColorVariable>(Colors::kRed);
    auto& plain = AddSkin<SkinUiGraphics>([&](SkinUiGraphics& skin) { skin.SetBindingData(accent); });
    auto& halved = AddSkin<SkinUiGraphics>([&](SkinUiGraphics& skin) {
        skin.SetBindingData(accent);
        skin.overrideAlpha = true;
        skin.alpha = 0.5f;
    });
    EXPECT_EQ(ColorOf(halved), Colors::kRed.WithAlpha(0.5f));
    // While disabled, the skin misses the blue and keeps its last red. Enabling it reads the
    // variable as it is now, so it catches up without another change.
    halved.SetEnabled(false);
    accent->Set(Colors::kBlue);
    EXPECT_EQ(ColorOf(plain), Colors::kBlue);
    EXPECT_EQ(ColorOf(halved), Colors::kRed.WithAlpha(0.5f));
    halved.SetEnabled(true);
    EXPECT_EQ(ColorOf(halved), Colors::kBlue.WithAlpha(0.5f));
    EXPECT_EQ(halved.c, Colors::kBlue.WithAlpha(0.5f));

    // Neither skin is given a graphic: the first has nothing assigned, the second has one empty
    // list entry. The next change and step must pass over both and still reach `plain`.
    Spawn<SkinUiGraphics>([&](SkinUiGraphics& skin) { skin.SetBindingData(accent); });
    Spawn<ToggleSkinUiSprite>([](ToggleSkinUiSprite& skin) { skin.graphicList.resize(1); });
    accent->Set(Colors::kGreen);
    Step();
    EXPECT_EQ(ColorOf(plain), Colors::kGreen) << "a skin without its graphic does no harm";
}

TEST_F(Skins, ASkinGivenAVariableWhileDisabledFollowsItOnlyWhileEnabled) {
    // Disabled inside `prepare`, before it has ever run, so the white image below shows that being
    // given a variable does not colour it yet.
    auto& skin = AddSkin<SkinUiGraphics>([](SkinUiGraphics& skin) { skin.SetEnabled(false); });
    const auto accent = MakeVariable<ColorVariable>(Colors::kRed);
    skin.SetBindingData(accent);
    accent->Set(Colors::kGreen);
    EXPECT_EQ(ColorOf(skin), Colors::kWhite);
    skin.SetEnabled(true);
    // Going off and on again must not leave a second subscription behind. If it did, the blue set
    // after the last disabling would still arrive.
    skin.SetEnabled(false);
    skin.SetEnabled(true);
    EXPECT_EQ(ColorOf(skin), Colors::kGreen);
    skin.SetEnabled(false);
    accent->Set(Colors::kBlue);
    EXPECT_EQ(ColorOf(skin), Colors::kGreen);

    const auto other = MakeVariable<ColorVariable>(Colors::kBlack);
    // Enabling shows the blue missed above. The skin then moves from `accent` to `other`: the red
    // set on the old variable no longer reaches it, and the black already in the new one is not
    // shown.
    skin.SetEnabled(true);
    skin.SetBindingData(other);
    accent->Set(Colors::kRed);
    EXPECT_EQ(ColorOf(skin), Colors::kBlue) << "setting a variable shows it only at its next change";
    other->Set(Colors::kWhite);
    EXPECT_EQ(ColorOf(skin), Colors::kWhite);
}

TEST_F(Skins, ALineGetsItsThicknessAlongItsNarrowAxisOnly) {
    const auto thickness = MakeVariable<FloatVariable>(3);
    struct Case {
        Vector2 anchorMin, anchorMax, size;
    };
    // The axis on which both anchors agree is the narrow one. With x at 0.5 twice, the size {7, 7}
    // becomes {3, 7}; with y at 0.2 twice, it becomes {7, 3}. Anchors apart on both axes leave no
    // narrow one, so the size stays and a warning is given.
    for (const auto& [anchorMin, anchorMax, size] :
         {Case{{0.5f, 0}, {0.5f, 1}, {3, 7}}, {{0, 0.2f}, {1, 0.2f}, {7, 3}}, {{0, 0}, {1, 1}, {7, 7}}}) {
        Object& line = Object::Create("Line");
        UiRect& rect = line.Add<UiRect>();
        rect.SetAnchorMin(anchorMin);
        rect.SetAnchorMax(anchorMax);
        rect.SetSizeDelta({7, 7});
        line.Add<SkinUiLineThickness>([&](SkinUiLineThickness& skin) { skin.SetBindingData(thickness); });
        EXPECT_EQ(rect.SizeDelta(), size);
        line.Destroy();
    }
    EXPECT_THAT(TakeWarnings(), ElementsAre("Thickness cannot be set for Sceneobject : (bad anchor)Line"));
}

TEST_F(Skins, AToggleColourFadesFromTheColourReachedAndAtOnceWhenInactive) {
    auto& skin = AddSkin<ToggleSkinUiGraphics>([&](ToggleSkinUiGraphics& skin) {
        skin.graphicList.push_back({});
        skin.graphicList[0].graphic = skin.Get<Image>();
        skin.graphicList[0].On = ColorReference(Colors::kRed);
        skin.graphicList[0].Off = ColorReference(Colors::kBlue);
    });
    Toggle& toggle = *skin.Get<Toggle>();
    // The first colour is set when the skin is added, with no fade and no step.
    EXPECT_EQ(ColorOf(skin), Colors::kBlue);
    Step(6);
    toggle.SetOn(true);
    Step(6);
    const Color reached = ColorOf(skin);
    // Six steps are not enough to finish the fade, so the image holds a mixture of both colours.
    EXPECT_NE(reached, Colors::kRed);
    EXPECT_NE(reached, Colors::kBlue);
    toggle.SetOn(false);
    // One step after turning back, much of the red must remain. A jump to the off colour would
    // leave a red part of 0.
    Step();
    EXPECT_GT(ColorOf(skin).r, 0.3f) << "the fade back starts from the colour reached";
    StepSeconds(0.25f);
    EXPECT_EQ(ColorOf(skin), Colors::kBlue);

    // A fade needs the steps of an active object, so on an inactive one the colour has to be
    // complete straight away.
    skin.GetObject().SetActive(false);
    toggle.SetOn(true);
    EXPECT_EQ(ColorOf(skin), Colors::kRed);
}

TEST_F(Skins, AColourSetAtOnceEndsTheFadeThatWouldOverwriteIt) {
    const auto on = MakeVariable<ColorVariable>(Colors::kRed);
    auto& skin = AddSkin<ToggleSkinUiGraphics>([&](ToggleSkinUiGraphics& skin) {
        skin.graphicList.push_back({});
        skin.graphicList[0].graphic = skin.Get<Image>();
        skin.graphicList[0].On = ColorReference(on);
    });
    Step(6);
    skin.Get<Toggle>()->SetOn(true);
    Step(3);
    // The new value arrives three steps into the fade to red. The fade has to be stopped as well
    // as overruled, or its next step would write over the green; the half second that follows
    // would show it.
    on->Set(Colors::kGreen);
    EXPECT_EQ(ColorOf(skin), Colors::kGreen);
    StepSeconds(0.5f);
    EXPECT_EQ(ColorOf(skin), Colors::kGreen);
}

TEST_F(Skins, ADisabledMaterialSkinGivesBackTheColourOfItsFirstUseEvenMidFade) {
    const auto paint = MakeAsset<Material>();
    paint->SetMainColor(Colors::kGrey);
    auto& skin = AddSkin<ToggleMaterialColor>([&](ToggleMaterialColor& skin) {
        skin.graphicList.push_back({});
        skin.graphicList[0].material = paint;
        skin.graphicList[0].On = ColorReference(Colors::kRed);
    });
    Step();
    // No off colour was given, and black is what the reference yields then.
    EXPECT_EQ(paint->MainColor(), Colors::kBlack);
    skin.Get<Toggle>()->SetOn(true);
    Step(3);
    // The material is an asset outside the skin, so its grey must come back when the skin stops.
    // Disabling in the middle of a fade must restore that grey, not the mixture reached, and no
    // later step may go on fading.
    skin.SetEnabled(false);
    EXPECT_EQ(paint->MainColor(), Colors::kGrey);
    StepSeconds(0.5f);
    EXPECT_EQ(paint->MainColor(), Colors::kGrey);
    skin.SetEnabled(true);
    EXPECT_EQ(paint->MainColor(), Colors::kRed);
    skin.SetEnabled(false);
    EXPECT_EQ(paint->MainColor(), Colors::kGrey) << "with the toggle on";
}

TEST_F(Skins, ALayoutItemWithOneLookAlwaysShowsItAndOneWithTwoMovesBetweenThem) {
    UiLayoutElementDataItem wide;
    wide.m_PreferredWidth = 200;
    UiLayoutElementDataItem narrow;
    narrow.m_PreferredWidth = 40;
    const auto onLook = MakeVariable<uiLayoutElementData>(wide);
    const auto offLook = MakeVariable<uiLayoutElementData>(narrow);
    auto& single = Object::Create("Single").Add<LayoutElement>();
    auto& skin = AddSkin<ToggleSkinUiLayout>([&](ToggleSkinUiLayout& skin) {
        // The first item has only an on look and shows its 200 although the toggle is off. The
        // second has both looks and starts at its off width of 40.
        skin.layoutList = {{.layout = single, .On = onLook},
                           {.layout = skin.Get<LayoutElement>(), .On = onLook, .Off = offLook}};
    });
    Step();
    LayoutElement& both = *skin.Get<LayoutElement>();
    EXPECT_EQ(single.PreferredWidth(), 200);
    EXPECT_EQ(both.PreferredWidth(), 40);
    skin.Get<Toggle>()->SetOn(true);
    Step(6);
    EXPECT_GT(both.PreferredWidth(), 40);
    EXPECT_LT(both.PreferredWidth(), 200);
    StepSeconds(0.25f);
    EXPECT_EQ(both.PreferredWidth(), 200);
    EXPECT_EQ(single.PreferredWidth(), 200);
}

} // namespace
