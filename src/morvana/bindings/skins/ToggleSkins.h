#pragma once

#include "engine/render/Material.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Toggle.h"
#include "morvana/bindings/BindingComponent.h"
#include "morvana/data/variables/UiVariables.h"

namespace Morvana {

/// The base of components that give the toggle on their object an "on" look and an "off" look.
///
/// A disabled skin still hears its toggle, and then switches without fading.
class ToggleSkin : public BindingComponent {
public:
    /// In seconds of unscaled time.
    float fadeTime = 0.2f;

    void OnChanged(bool state) { Show(state, fadeTime); }
    /// Shows the toggle's state at once.
    void Variable_onChanged();

    static void Describe(Engine::Type<ToggleSkin>& type);

protected:
    /// The two colours of an item.
    struct ColorItem {
        ColorReference On{Engine::Colors::kWhite};
        ColorReference Off{Engine::Colors::kBlack};
        Engine::RoutineHandle fade;

        static void Describe(Engine::Type<ColorItem>& type);
    };

    virtual void Show(bool state, float fade) = 0;

    void OnEnabled() override { Variable_onChanged(); }
    void OnFirstFrame() override { Attach(); }

    /// Shows the toggle's state at once, and listens to it from now on.
    void Attach();
    void FollowColors(const ColorItem& item);
    bool IsImmediate(float fade) const { return Engine::Approximately(fade, 0) || !IsActiveAndEnabled(); }
    /// Stops the item's fade, then takes it from `current` to its colour for the state.
    void ShowColor(ColorItem& item, bool state, float fade, Engine::Color current,
                   std::function<void(Engine::Color)> paint);

private:
    Engine::Ref<Engine::Toggle> myToggle;
};

/// Fades graphics between two colours with a toggle.
class ToggleSkinUiGraphics : public ToggleSkin {
public:
    struct GraphicColorItem : ColorItem {
        Engine::Ref<Engine::Graphic> graphic;

        static void Describe(Engine::Type<GraphicColorItem>& type);
    };

    std::vector<GraphicColorItem> graphicList;

    static void Describe(Engine::Type<ToggleSkinUiGraphics>& type);

private:
    void OnCreated() override { Attach(); }
    void OnEnabled() override;
    void OnFirstFrame() override {}
    void Show(bool state, float fade) override;
};

/// Moves layout elements between two sets of sizes with a toggle. An item that has only one of them always shows it.
class ToggleSkinUiLayout : public ToggleSkin {
public:
    struct LayoutElementItem {
        Engine::Ref<Engine::LayoutElement> layout;
        Engine::Shared<uiLayoutElementData> On;
        Engine::Shared<uiLayoutElementData> Off;
        Engine::RoutineHandle tween;

        static void Describe(Engine::Type<LayoutElementItem>& type);
    };

    std::vector<LayoutElementItem> layoutList;

    static void Describe(Engine::Type<ToggleSkinUiLayout>& type);

private:
    void Show(bool state, float fade) override;
};

/// Switches images between two sprites with a toggle.
class ToggleSkinUiSprite : public ToggleSkin {
public:
    struct GraphicColorItem {
        Engine::Ref<Engine::Image> img;
        Engine::Shared<Engine::Sprite> On;
        Engine::Shared<Engine::Sprite> Off;

        static void Describe(Engine::Type<GraphicColorItem>& type);
    };

    std::vector<GraphicColorItem> graphicList;

    static void Describe(Engine::Type<ToggleSkinUiSprite>& type);

private:
    void Show(bool state, float fade) override;
};

/// Fades shared materials between two colours with a toggle, and gives them their own back when it is disabled.
class ToggleMaterialColor : public ToggleSkin {
public:
    struct GraphicColorItem : ColorItem {
        Engine::Shared<Engine::Material> material;
        Engine::Color defaultColor;

        static void Describe(Engine::Type<GraphicColorItem>& type);
    };

    std::vector<GraphicColorItem> graphicList;

    /// Remembers the materials' colours, the first time.
    void Init();

    static void Describe(Engine::Type<ToggleMaterialColor>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Show(bool state, float fade) override;

    bool isInit = false;
};

} // namespace Morvana
