#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/Component.h"
#include "morvana/data/Variables.h"

namespace Morvana {

/// The base of components that move some sizes of their object between `min` (off) and `max` (on).
class SizeAnimation : public Engine::Component {
public:
    /// Multiplies every value.
    Engine::Shared<FloatVariable> scale;
    /// A run lasts 1 / `factor` seconds.
    float factor = 1;

    float Scale() const { return scale ? scale->Value() : 1; }
    bool CurrentState() const { return mCurrentState; }
    /// Starts a run when the state differs. One that is under way goes on, and the last to end prevails.
    virtual void Toggle(bool state);

    static void Describe(Engine::Type<SizeAnimation>& type);

protected:
    /// One moment of a run.
    struct Step {
        bool towards;
        /// From 0 to 1; nothing for the end values.
        std::optional<float> elapsed;
        /// What `max` is multiplied by.
        float overshoot = 1;
    };

    virtual void Write(const Step& step) = 0;

    Engine::Routine Run(bool towards, float overshoot = 1);
    /// An entry's value, a share `weight` of the way.
    float ValueAt(const Step& step, float min, float max, float weight) const;
    float ValueAt(const Step& step, float min, float max) const {
        return ValueAt(step, min, max, step.elapsed.value_or(1));
    }

    bool mCurrentState = false;
};

/// One animated value; `Kind` says which.
template <class Kind>
struct SizeAnimationEntry {
    Kind type{};
    float min = 0;
    float max = 0;

    static void Describe(Engine::Type<SizeAnimationEntry>& type) {
        type.Setting("type", &SizeAnimationEntry::type)
            .Setting("min", &SizeAnimationEntry::min)
            .Setting("max", &SizeAnimationEntry::max);
    }
};

/// Animates the sizes that its object's layout element asks for.
class LayoutElementSizeAnimation : public SizeAnimation {
public:
    enum class TYPE { MIN_W, MIN_H, PREFERRED_W, PREFERRED_H, FLEXIBLE_W, FLEXIBLE_H };
    using LayoutAnimation = SizeAnimationEntry<TYPE>;

    std::vector<LayoutAnimation> layoutAnimations;

    static void Describe(Engine::Type<LayoutElementSizeAnimation>& type);

private:
    void Write(const Step& step) override;
};

/// Animates the padding and the spacing of its object's vertical layout.
class VerticalLayoutElementSizeAnimation : public SizeAnimation {
public:
    enum class TYPE { PADDING_L, PADDING_R, PADDING_T, PADDING_B, SPACING };
    using LayoutAnimation = SizeAnimationEntry<TYPE>;

    std::vector<LayoutAnimation> layoutAnimations;

    static void Describe(Engine::Type<VerticalLayoutElementSizeAnimation>& type);

private:
    void Write(const Step& step) override;
};

/// Slides or resizes its object's rectangle along curves: how panels open and close.
class RectTransformSizeAnimation : public SizeAnimation {
public:
    enum class TYPE { POS_X, POS_Y, RIGHT, LEFT, TOP, BOTTOM, WIDTH, HEIGHT };
    struct LayoutAnimation : SizeAnimationEntry<TYPE> {
        /// The default one jumps to the end.
        Engine::Curve curve = Engine::Curve::Linear(0, 1, 0, 1);

        static void Describe(Engine::Type<LayoutAnimation>& type);
    };

    std::vector<LayoutAnimation> layoutAnimations;
    bool resetInitStateOnDisable = false;
    bool initState = false;

    void Init();
    void Toggle();
    /// Ignored during a run, and while the object is switched off.
    void Toggle(bool state) override;
    /// Runs at once, to one and a half times `max`, and leaves the current state as it is.
    void ChangeState(bool state);
    /// Writes one value to every entry's property.
    void UpdateRect(float value);
    bool IsPlaying() const { return mIsPlaying; }

    static void Describe(Engine::Type<RectTransformSizeAnimation>& type);

private:
    void OnCreated() override { Init(); }
    void OnEnabled() override;
    void OnDisabled() override;

    void Write(const Step& step) override;
    void Play(bool towards, float overshoot);
    Engine::Routine PlayRun(bool towards, float overshoot);
    void ShowCurrentState();

    bool mIsInit = false;
    bool mIsPlaying = false;
};

} // namespace Morvana
