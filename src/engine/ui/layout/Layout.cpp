/*
 * Keeps a set of layout roots that are due and runs them when flushed. A mark on any object climbs
 * to the outermost object whose layout includes it, so one rebuild serves many marks. A rebuild
 * measures from the leaves up and arranges from the root down, first for widths and then for
 * heights. Marks made while layouts run are taken up by a later round of the same flush, as far as
 * the round limit allows.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/base/PerRun.h"
#include "engine/base/ScopeGuard.h"
#include "engine/scene/ForEachEnabled.h"

namespace Engine::Layout {

namespace {

/// Layouts that keep disturbing each other go on in the next frame, instead of hanging this one.
constexpr int kMaxRounds = 16;

// `due` holds references that test as empty once their object is gone, so a marked object may be
// destroyed before the flush. `running` is a stack, because one rebuild may start another.
struct State {
    std::set<Ref<Object>> due;
    std::vector<const Object*> running;
    int rebuildCount = 0;
};

PerRun<State> state;

bool ArrangesChildren(const Object& object) {
    bool arranges = false;
    ForEachEnabled<LayoutController>(object,
                                     [&](LayoutController& controller) { arranges |= controller.ArrangesChildren(); });
    return arranges;
}

/// The object at which the layout that includes `object` starts, if there is any.
Object* RootOf(Object& object) {
    Object* root = &object;
    while (root->Parent() && ArrangesChildren(*root->Parent()))
        root = root->Parent();
    // An inactive root, or one without a controller, has no layout to run, and marks on its
    // objects are dropped.
    return root->IsActiveInHierarchy() && root->Get<LayoutController>() ? root : nullptr;
}

int DepthOf(const Object& object) {
    return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

void MeasureTree(const Object& object, Axis axis) {
    if (ArrangesChildren(object))
        for (const Object* child : object.Children())
            MeasureTree(*child, axis);
    // The object's own sources come after its children, whose wishes a group adds up.
    ForEachEnabled<LayoutSource>(object, [&](LayoutSource& source) { source.Measure(axis); });
}

void ArrangeTree(const Object& object, Axis axis) {
    // The object's own size is settled in the first turn, so that the second divides the final
    // room among the children.
    for (const bool ofChildren : {false, true})
        ForEachEnabled<LayoutController>(object, [&](LayoutController& controller) {
            if (controller.ArrangesChildren() == ofChildren)
                controller.Arrange(axis);
        });
    if (ArrangesChildren(object))
        for (const Object* child : object.Children())
            ArrangeTree(*child, axis);
}

/// One of the three sizes, as the sources of an object bid for it.
struct Bid {
    float size = 0;
    int priority = std::numeric_limits<int>::min();

    void Offer(float offered, int itsPriority) {
        // Any offer of 0 or more beats a lower priority, even with a smaller size: 30 at priority
        // 1 wins over 80 at priority 0.
        if (offered >= 0 && (itsPriority > priority || (itsPriority == priority && offered > size)))
            *this = {offered, itsPriority};
    }
};

} // namespace

LayoutSizes SizesOf(const Object& object, Axis axis) {
    Bid min, preferred, flexible;
    ForEachEnabled<LayoutSource>(object, [&](LayoutSource& source) {
        const LayoutSizes sizes = source.Sizes(axis);
        min.Offer(sizes.min, source.LayoutPriority());
        preferred.Offer(sizes.preferred, source.LayoutPriority());
        flexible.Offer(sizes.flexible, source.LayoutPriority());
    });
    // A preferred size of higher priority also caps the minimum: minimum 100 at priority 0 and
    // preferred 60 at priority 1 give 60 for both. At equal priority the minimum wins, and both
    // are 100.
    if (preferred.priority > min.priority)
        min.size = std::min(min.size, preferred.size);
    return {min.size, std::max(min.size, preferred.size), flexible.size};
}

void MarkDirty(Object& object) {
    if (Object* root = RootOf(object))
        state->due.insert(root);
}

void MarkResized(Object& object) {
    Object* root = RootOf(object);
    // Without this test, a layout that resizes its own objects would mark itself again on every
    // run.
    if (root && std::ranges::count(state->running, root) == 0)
        state->due.insert(root);
}

void RebuildNow(Object& object) {
    // The mark goes before the run, so that one made during the run survives and brings another
    // round.
    state->due.erase(object);
    ++state->rebuildCount;
    state->running.push_back(&object);
    const ScopeGuard done([] { state->running.pop_back(); });
    for (const Axis axis : kAxes) {
        MeasureTree(object, axis);
        ArrangeTree(object, axis);
    }
}

void Flush() {
    // A flush called from within a rebuild leaves the work to the loop already under way.
    if (!state->running.empty())
        return;
    for (int round = 0; round < kMaxRounds && !state->due.empty(); ++round) {
        std::erase_if(state->due, [](const Ref<Object>& root) { return !root; });
        // Outer layouts go first, because they size the inner ones.
        std::vector<Ref<Object>> roots(state->due.begin(), state->due.end());
        std::ranges::stable_sort(roots, {}, [](const Ref<Object>& root) { return DepthOf(*root); });
        for (const Ref<Object>& marked : roots) {
            // Rebuilds change `due`, so the loop walks a copy. A root missing from the set has
            // been rebuilt earlier in this round, and one that is empty was destroyed by then.
            if (state->due.erase(marked) == 0 || !marked)
                continue;
            if (RootOf(*marked) == marked.Get())
                RebuildNow(*marked);
            else
                MarkDirty(*marked); // It has joined an outer layout since it was marked.
        }
    }
}

int RebuildCount() {
    return state->rebuildCount;
}

} // namespace Engine::Layout
