/*
 * Decides whether the pointers of a gesture are acceptable. GesturePointerFilter asks its items in
 * turn, and each item checks the platform first and then passes the gesture to the one filter that
 * its type selects. The touch, mouse and pen filters look at the first active pointer for the
 * kind, then apply limits on the count or on the buttons.
 */
#include "morvana/camera/gestures/GesturePointerFilter.h"

#include <algorithm>

using namespace Engine;

namespace Morvana {
namespace {

bool IsLedBy(const Gesture& gesture, PointerKind kind) {
    // The count is tested first because front must not be called on an empty list.
    return gesture.PointerCount() > 0 && gesture.ActivePointers().front().kind == kind;
}

} // namespace

bool GesturePointerFilterAny::IsValid(const Gesture& gesture) const {
    return gesture.PointerCount() >= minPointers && gesture.PointerCount() <= maxPointers;
}

void GesturePointerFilterAny::Describe(Type<GesturePointerFilterAny>& type) {
    type.Setting("minPointers", &GesturePointerFilterAny::minPointers)
        .Setting("maxPointers", &GesturePointerFilterAny::maxPointers);
}

bool GesturePointerFilterTouch::IsValid(const Gesture& gesture) const {
    return IsLedBy(gesture, PointerKind::Touch) && GesturePointerFilterAny::IsValid(gesture);
}

bool GesturePointerFilterMouse::IsValid(const Gesture& gesture) const {
    // The number of pointers is not limited here, unlike for touch.
    return IsLedBy(gesture, PointerKind::Mouse) && AcceptsButtons(gesture);
}

bool GesturePointerFilterMouse::AcceptsButtons(const Gesture& gesture) const {
    const ButtonMask buttons = gesture.ActivePointers().front().buttons;
    // With buttonStates 3, pressed buttons 5 are rejected here, as bit 4 lies outside the mask.
    if (allowOnlyChecked && (buttons & ~buttonStates) != 0)
        return false;
    // With buttonStates 3 and only button bit 1 pressed, the gesture passes unless needAllButton
    // is set. With buttonStates 0 the test for one button can't succeed, while the test for all of
    // them does.
    return needAllButton ? (buttons & buttonStates) == buttonStates : (buttons & buttonStates) != 0;
}

void GesturePointerFilterMouse::Describe(Type<GesturePointerFilterMouse>& type) {
    type.Setting("buttonStates", &GesturePointerFilterMouse::buttonStates)
        .Setting("needAllButton", &GesturePointerFilterMouse::needAllButton)
        .Setting("allowOnlyChecked", &GesturePointerFilterMouse::allowOnlyChecked);
}

bool GesturePointerFilterPen::IsValid(const Gesture& gesture) const {
    return IsLedBy(gesture, PointerKind::Pen) && AcceptsButtons(gesture);
}

bool GesturePointerFilter::GesturePointerFilterItem::IsValid(const Gesture& gesture) const {
    // Without usePlateformFilter the item applies on every platform and its platformFilter is
    // ignored.
    if (usePlateformFilter && !platformFilter.CheckPlatform())
        return false;
    // Settings of the filters that are not selected have no effect.
    switch (filterType) {
    case FilterType::any:
        return filterAny.IsValid(gesture);
    case FilterType::touch:
        return filterTouch.IsValid(gesture);
    case FilterType::mouse:
        return filterMouse.IsValid(gesture);
    case FilterType::pen:
        return filterPen.IsValid(gesture);
    }
    return false;
}

bool GesturePointerFilter::IsValid(const Gesture& gesture) const {
    // Stops at the first item that accepts, so the order of the items does not change the answer.
    return std::ranges::any_of(gesturePointerFilters, [&](const auto& item) { return item.IsValid(gesture); });
}

void GesturePointerFilter::GesturePointerFilterItem::Describe(Type<GesturePointerFilterItem>& type) {
    type.Setting("usePlateformFilter", &GesturePointerFilterItem::usePlateformFilter)
        .Setting("platformFilter", &GesturePointerFilterItem::platformFilter)
        .Setting("filterType", &GesturePointerFilterItem::filterType)
        .Setting("filterAny", &GesturePointerFilterItem::filterAny)
        .Setting("filterTouch", &GesturePointerFilterItem::filterTouch)
        .Setting("filterMouse", &GesturePointerFilterItem::filterMouse)
        .Setting("filterPen", &GesturePointerFilterItem::filterPen);
}

void GesturePointerFilter::Describe(Type<GesturePointerFilter>& type) {
    type.Setting("gesturePointerFilters", &GesturePointerFilter::gesturePointerFilters);
}

} // namespace Morvana
