#pragma once

#include "engine/input/Gesture.h"
#include "morvana/toolbox/PlatformFilter.h"

namespace Morvana {

/// One test of the pointers that drive a gesture.
class AGesturePointerFilter {
public:
    virtual ~AGesturePointerFilter() = default;
    virtual bool IsValid(const Engine::Gesture& gesture) const = 0;
};

/// Accepts a number of pointers of any kind.
class GesturePointerFilterAny : public AGesturePointerFilter {
public:
    int minPointers = 1;
    int maxPointers = 10;

    bool IsValid(const Engine::Gesture& gesture) const override;

    static void Describe(Engine::Type<GesturePointerFilterAny>& type);
};

/// Accepts a number of pointers of which the first is a finger.
class GesturePointerFilterTouch : public GesturePointerFilterAny {
public:
    bool IsValid(const Engine::Gesture& gesture) const override;
};

/// Accepts a mouse as the first pointer, by its buttons.
class GesturePointerFilterMouse : public AGesturePointerFilter {
public:
    Engine::ButtonMask buttonStates = 0;
    bool needAllButton = false;   ///< Otherwise one of `buttonStates` is enough.
    bool allowOnlyChecked = true; ///< Any flag outside `buttonStates` rejects.

    bool IsValid(const Engine::Gesture& gesture) const override;

    static void Describe(Engine::Type<GesturePointerFilterMouse>& type);

protected:
    bool AcceptsButtons(const Engine::Gesture& gesture) const;
};

/// Accepts a pen as the first pointer, by its buttons.
class GesturePointerFilterPen : public GesturePointerFilterMouse {
public:
    bool IsValid(const Engine::Gesture& gesture) const override;
};

/// Decides, by platform and kind of pointer, whether a gesture may drive a component.
struct GesturePointerFilter {
    enum class FilterType { any, touch, mouse, pen };

    struct GesturePointerFilterItem {
        bool usePlateformFilter = true;
        PlatformFilter platformFilter;
        FilterType filterType = FilterType::any;
        GesturePointerFilterAny filterAny;
        GesturePointerFilterTouch filterTouch;
        GesturePointerFilterMouse filterMouse;
        GesturePointerFilterPen filterPen;

        bool IsValid(const Engine::Gesture& gesture) const;

        static void Describe(Engine::Type<GesturePointerFilterItem>& type);
    };

    std::vector<GesturePointerFilterItem> gesturePointerFilters;

    /// Whether any item accepts it: an empty list accepts nothing.
    bool IsValid(const Engine::Gesture& gesture) const;

    static void Describe(Engine::Type<GesturePointerFilter>& type);
};

} // namespace Morvana
