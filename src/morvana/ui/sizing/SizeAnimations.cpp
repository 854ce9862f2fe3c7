/*
 * Moves sizes of UI objects between an off and an on value over time. Run is the shared clock:
 * each frame it passes a Step to the derived class's Write, which asks ValueAt for every entry's
 * number and puts it into a layout element, a vertical layout or a rectangle. A last Step without
 * elapsed time writes the end values. RectTransformSizeAnimation adds a starting state, which Init
 * has to set before the state is read, and a playing flag that holds back toggles and redraws
 * during a run.
 */
#include "morvana/ui/sizing/SizeAnimations.h"

#include "engine/base/ScopeGuard.h"
#include "engine/base/text/Culture.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/StackLayout.h"

using namespace Engine;

namespace Morvana {

namespace {

constexpr float kShowOvershoot = 1.5f;

void WriteTo(UiRect& rect, RectTransformSizeAnimation::TYPE type, float value) {
    using enum RectTransformSizeAnimation::TYPE;
    // Replaces one axis and keeps the other, so a WIDTH of 300 on a size of (200, 50) gives (300,
    // 50).
    const auto with = [&](Vector2 vector, bool horizontal) {
        return horizontal ? Vector2{value, vector.y} : Vector2{vector.x, value};
    };
    if (type == POS_X || type == POS_Y)
        rect.SetAnchoredPosition(with(rect.AnchoredPosition(), type == POS_X));
    else if (type == RIGHT || type == TOP)
        rect.SetOffsetMax(with(rect.OffsetMax(), type == RIGHT));
    else if (type == LEFT || type == BOTTOM)
        rect.SetOffsetMin(with(rect.OffsetMin(), type == LEFT));
    else if (type == WIDTH || type == HEIGHT)
        rect.SetSizeDelta(with(rect.SizeDelta(), type == WIDTH));
}

} // namespace

void SizeAnimation::Toggle(bool state) {
    // The new state is stored before the run starts, so CurrentState tells where the run is
    // heading, not what is on screen.
    if (std::exchange(mCurrentState, state) != state)
        Start(Run(state));
}

Routine SizeAnimation::Run(bool towards, float overshoot) {
    // `elapsed` is a share of the run, not seconds: with a `factor` of 2 it reaches 1 after half a
    // second. The factor must be above 0 for the loop to end.
    for (float elapsed = 0; elapsed <= 1; elapsed += Time::Delta() * factor) {
        Write({towards, elapsed, overshoot});
        AWAIT(Wait::NextFrame());
    }
    // The last frame of the loop usually falls short of 1, say at 0.98; this write lands on the
    // end value.
    Write({towards, std::nullopt, overshoot});
}

// The overshoot applies to the on value alone. With `min` 10, `max` 100, a scale of 2 and an
// overshoot of 1.5, off is 20 and on is 300; a weight of 0.5 gives 160 in either direction.
float SizeAnimation::ValueAt(const Step& step, float min, float max, float weight) const {
    const float off = min * Scale();
    const float on = max * Scale() * step.overshoot;
    const float end = step.towards ? on : off;
    // Tests whether there is an elapsed time, not whether it is zero: a run's first step, at 0,
    // still interpolates. Without one the weight is ignored.
    return step.elapsed ? Lerp(step.towards ? off : on, end, weight) : end;
}

void SizeAnimation::Describe(Type<SizeAnimation>& type) {
    type.Setting("scale", &SizeAnimation::scale)
        .Setting("factor", &SizeAnimation::factor)
        .Operation("Toggle", &SizeAnimation::Toggle)
        .Property("currentState", &SizeAnimation::CurrentState);
}

void LayoutElementSizeAnimation::Write(const Step& step) {
    // Indexed by TYPE, so the order must follow the enumeration.
    static constexpr std::array kSetters{&LayoutElement::SetMinWidth,       &LayoutElement::SetMinHeight,
                                         &LayoutElement::SetPreferredWidth, &LayoutElement::SetPreferredHeight,
                                         &LayoutElement::SetFlexibleWidth,  &LayoutElement::SetFlexibleHeight};
    LayoutElement& element = *Ref(Get<LayoutElement>());
    for (const auto& [type, min, max] : layoutAnimations)
        (element.*kSetters.at(size_t(type)))(ValueAt(step, min, max));
}

void LayoutElementSizeAnimation::Describe(Type<LayoutElementSizeAnimation>& type) {
    type.Inherits<SizeAnimation>().Requires<LayoutElement>().Setting("layoutAnimations",
                                                                     &LayoutElementSizeAnimation::layoutAnimations);
}

void VerticalLayoutElementSizeAnimation::Write(const Step& step) {
    // In the order of TYPE. SPACING comes last and has no side, which is why it is handled before
    // the lookup.
    static constexpr std::array kSides{&Padding::left, &Padding::right, &Padding::top, &Padding::bottom};
    VerticalLayout& layout = *Ref(Get<VerticalLayout>());
    for (const auto& [type, min, max] : layoutAnimations) {
        const float value = ValueAt(step, min, max);
        if (step.elapsed)
            Log::Info("New value = {} FOR {}", Culture::Current().Format(value), EnumName(type));
        if (type == TYPE::SPACING) {
            layout.SetSpacing(value);
        } else {
            // The padding is read afresh for each entry, so sides set by earlier entries survive.
            Padding padding = layout.GetPadding();
            // Padding is whole and rounded up, 7.2 to 8, whereas spacing keeps its fraction.
            padding.*kSides.at(size_t(type)) = CeilToInt(value);
            layout.SetPadding(padding);
        }
    }
}

void VerticalLayoutElementSizeAnimation::Describe(Type<VerticalLayoutElementSizeAnimation>& type) {
    type.Inherits<SizeAnimation>().Requires<VerticalLayout>().Setting(
        "layoutAnimations", &VerticalLayoutElementSizeAnimation::layoutAnimations);
}

// Several methods call this first, in whatever order they are reached; only the first call does
// the work, until OnDisabled clears the flag.
void RectTransformSizeAnimation::Init() {
    if (std::exchange(mIsInit, true))
        return;
    mCurrentState = initState;
    // With no elapsed time, the starting sizes appear at once instead of being animated.
    Write({initState});
}

void RectTransformSizeAnimation::Toggle() {
    // Has to come before the state is read, or the toggle would flip a state that `initState` has
    // not yet replaced.
    Init();
    Toggle(!mCurrentState);
}

void RectTransformSizeAnimation::Toggle(bool state) {
    Init();
    // This looks at the object's own switch only. Under an inactive parent the state is still
    // recorded below, although Play then starts nothing.
    if (!GetObject().IsActive() || mIsPlaying || state == mCurrentState)
        return;
    mCurrentState = state;
    Play(state, 1);
}

// With a `max` of 100 and a scale of 1, true runs to 150, and false runs from 150 down to `min`.
void RectTransformSizeAnimation::ChangeState(bool state) {
    Play(state, kShowOvershoot);
}

void RectTransformSizeAnimation::UpdateRect(float value) {
    Init();
    for (const LayoutAnimation& entry : layoutAnimations)
        WriteTo(UiRect::Of(GetObject()), entry.type, value);
}

void RectTransformSizeAnimation::OnEnabled() {
    Init();
    if (scale)
        scale->onChanged.Add(this, &RectTransformSizeAnimation::ShowCurrentState);
    // Catches up with changes of `scale` that were missed while disabled.
    ShowCurrentState();
}

void RectTransformSizeAnimation::OnDisabled() {
    if (scale)
        scale->onChanged.Remove(this, &RectTransformSizeAnimation::ShowCurrentState);
    // Lets the Init of the next enabling return to `initState`.
    if (resetInitStateOnDisable)
        mIsInit = false;
}

// The curve shapes only the run. The closing step ignores its weight, so a curve that does not end
// at 1 still finishes on the end value.
void RectTransformSizeAnimation::Write(const Step& step) {
    for (const LayoutAnimation& entry : layoutAnimations)
        WriteTo(UiRect::Of(GetObject()), entry.type,
                ValueAt(step, entry.min, entry.max, entry.curve.Evaluate(step.elapsed.value_or(1))));
}

/// Under an inactive parent nothing runs; the state is shown at the next enabling.
void RectTransformSizeAnimation::Play(bool towards, float overshoot) {
    if (GetObject().IsActiveInHierarchy())
        Start(PlayRun(towards, overshoot));
}

Routine RectTransformSizeAnimation::PlayRun(bool towards, float overshoot) {
    mIsPlaying = true;
    // Also runs if the routine is destroyed while waiting, since that destroys its locals. A flag
    // left set would make Toggle ignore all later calls.
    const ScopeGuard rest([this] { mIsPlaying = false; });
    AWAIT(Run(towards, overshoot));
}

void RectTransformSizeAnimation::ShowCurrentState() {
    // A run needs no help here: it reads the scale anew on every frame.
    if (!mIsPlaying)
        Write({mCurrentState});
}

void RectTransformSizeAnimation::LayoutAnimation::Describe(Type<LayoutAnimation>& type) {
    type.Inherits<SizeAnimationEntry<TYPE>>().Setting("curve", &LayoutAnimation::curve);
}

void RectTransformSizeAnimation::Describe(Type<RectTransformSizeAnimation>& type) {
    type.Inherits<SizeAnimation>()
        .Requires<UiRect>()
        .Setting("layoutAnimations", &RectTransformSizeAnimation::layoutAnimations)
        .Setting("resetInitStateOnDisable", &RectTransformSizeAnimation::resetInitStateOnDisable)
        .Setting("initState", &RectTransformSizeAnimation::initState)
        .Operation("Init", &RectTransformSizeAnimation::Init)
        .Operation("ChangeState", &RectTransformSizeAnimation::ChangeState)
        .Operation("UpdateRect", &RectTransformSizeAnimation::UpdateRect)
        .Operation("Toggle", Overload<bool>(&RectTransformSizeAnimation::Toggle))
        .Operation("Toggle", [](RectTransformSizeAnimation& animation) { animation.Toggle(); })
        .Property("animationIsPlaying", &RectTransformSizeAnimation::IsPlaying);
}

} // namespace Morvana
