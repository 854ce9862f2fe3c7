#pragma once

#include "engine/animation/Animator.h"
#include "engine/base/Curve.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/Toggle.h"

namespace Morvana {

/// The base of components that show the state of their object's toggle, from their first frame on.
class ToggleVisual : public Engine::Component {
public:
    static void Describe(Engine::Type<ToggleVisual>& type);

protected:
    virtual void Show(bool on) = 0;
    void ShowPresentState();

    void OnFirstFrame() override;
};

/// Colours graphics by the state.
class UiToggleColor : public ToggleVisual {
public:
    struct GraphicColorItem {
        Engine::Ref<Engine::Graphic> graphic;
        Engine::Color On = Engine::Colors::kWhite;
        Engine::Color Off = Engine::Colors::kWhite;

        static void Describe(Engine::Type<GraphicColorItem>& type);
    };

    std::vector<GraphicColorItem> graphicList;

    static void Describe(Engine::Type<UiToggleColor>& type);

private:
    void Show(bool on) override;
};

/// Gives the first image on or below the toggle another sprite while it is on.
class UiToggleSprite : public ToggleVisual {
public:
    Engine::Shared<Engine::Sprite> spriteOn;

    static void Describe(Engine::Type<UiToggleSprite>& type);

private:
    void OnFirstFrame() override;
    void Show(bool on) override { mImage->SetSprite(on ? spriteOn : mSpriteOff); }

    Engine::Ref<Engine::Image> mImage;
    Engine::Shared<Engine::Sprite> mSpriteOff;
};

/// Sets the font style of labels by the state.
class ToggleTextMeshStyle : public ToggleVisual {
public:
    struct TextItem {
        Engine::Ref<Engine::Label> text;
        /// Sums of `FontStyle` bits.
        int On = 0;
        int Off = 0;

        static void Describe(Engine::Type<TextItem>& type);
    };

    std::vector<TextItem> textList;

    static void Describe(Engine::Type<ToggleTextMeshStyle>& type);

private:
    void OnEnabled() override { ShowPresentState(); }
    void Show(bool on) override;
};

/// Fades canvas groups in and out with the state; they take pointers only when fully in.
class UiToggleCanvasAlpha : public ToggleVisual {
public:
    struct CanvasGroupItem {
        Engine::Ref<Engine::CanvasGroup> canvasGroup;
        Engine::Curve curve;
        /// Stored, but the fade always ends at 1 or 0.
        float On = 1;
        float Off = 0;
        Engine::RoutineHandle fade;

        static void Describe(Engine::Type<CanvasGroupItem>& type);
    };

    std::vector<CanvasGroupItem> canvasGroupList;
    /// A whole fade lasts 1 / this seconds.
    float globalFactorSpeed = 1;

    static void Describe(Engine::Type<UiToggleCanvasAlpha>& type);

private:
    void Show(bool on) override;
    Engine::Routine Fade(Engine::Ref<Engine::CanvasGroup> group, Engine::Curve curve, bool on);
};

/// Passes each change of its object's toggle to the parameter "State" of an animator.
class ToggleAnimator : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> animator;

    void Change(bool value) { animator->SetBool("State", value); }

    static void Describe(Engine::Type<ToggleAnimator>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace Morvana
