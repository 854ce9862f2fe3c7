#include "morvana/building/labels/PointOfInterestOverlay2Manager.h"

#include "morvana/building/internal/labels/LabelMaths.h"

#include <algorithm>

using namespace Engine;

namespace Morvana {

void PointOfInterestOverlay2Manager::Register(PointOfInterestOverlay2& label) {
    if (std::ranges::find(mList, Ref(label)) == mList.end())
        mList.push_back(label);
}

void PointOfInterestOverlay2Manager::UnRegister(const PointOfInterestOverlay2& label) {
    std::erase(mList, &label);
}

void PointOfInterestOverlay2Manager::UpdateIf(UpdateMethod now) {
    if (now == updateMethod)
        UpdateFunction();
}

namespace {

/// A label that moves less than this, in pixels, is at rest.
constexpr float kAtRest = 0.5f;

std::vector<Vector2> Centres(const std::vector<PointOfInterestOverlay2*>& labels) {
    std::vector<Vector2> centres;
    for (const PointOfInterestOverlay2* label : labels)
        centres.push_back(label->ScreenPixelRect().Center());
    return centres;
}

} // namespace

void PointOfInterestOverlay2Manager::UpdateFunction() {
    // A copy, since what is wired to a label may switch labels on and off.
    const std::vector labels = mList;
    const int count = int(labels.size());
    Vector2 sum;
    Labels shown;
    for (const Ref<PointOfInterestOverlay2>& entry : labels) {
        PointOfInterestOverlay2* label = entry.Get();
        if (!label)
            continue;
        label->Guarded([label] { label->UpdatePoi(); });
        sum += label->TargetScreenPixelPosition();
        if (label->Visibility())
            shown.push_back(label);
    }
    if (shown.empty())
        return;

    const Labels nearestFirst = NearestFirst(shown);
    Settle(shown, nearestFirst, sum / float(count), count);
    ResolveOverlaps(nearestFirst, count);
}

void PointOfInterestOverlay2Manager::Settle(const Labels& shown, const Labels& nearestFirst, Vector2 meanPoint,
                                            int labelCount) const {
    const std::vector<Vector2> placed = Centres(nearestFirst);
    std::vector<Vector2> offsets;
    for (const PointOfInterestOverlay2* label : nearestFirst)
        offsets.push_back(label->CurrentAutoLayoutOffset());
    const int steps = std::max(1, layoutStepsPerFrame);
    for (int step = 0; step < steps; ++step) {
        const std::vector<Vector2> before = Centres(nearestFirst);
        ApplyForces(shown, meanPoint, labelCount);
        // With a single step the forces move the labels at the next update, as they always did.
        if (steps > 1)
            for (PointOfInterestOverlay2* label : shown)
                label->Replace();
        KeepClear(nearestFirst);
        const std::vector<Vector2> after = Centres(nearestFirst);
        float largest = 0;
        for (size_t index = 0; index < after.size(); ++index)
            largest = std::max(largest, Distance(before[index], after[index]));
        if (largest < kAtRest)
            break;
    }
    if (steps == 1)
        return;
    // A label that the layout would only creep along is held still, and so stays while its point does.
    const std::vector<Vector2> now = Centres(nearestFirst);
    for (size_t index = 0; index < now.size(); ++index) {
        if (Distance(placed[index], now[index]) >= kAtRest)
            continue;
        nearestFirst[index]->SetCurrentAutoLayoutOffset(offsets[index]);
        nearestFirst[index]->Replace();
    }
}

PointOfInterestOverlay2Manager::Labels PointOfInterestOverlay2Manager::NearestFirst(const Labels& shown) {
    Labels sorted = shown;
    std::ranges::stable_sort(
        sorted, {}, [](const PointOfInterestOverlay2* label) { return label->TargetDistance().SquaredLength(); });
    return sorted;
}

void PointOfInterestOverlay2Manager::ApplyForces(const Labels& shown, Vector2 meanPoint, int labelCount) {
    for (PointOfInterestOverlay2* label : shown) {
        if (!label->autoLayoutView)
            continue;
        const float most = label->maxClusterForceFactor;
        const Vector2 towardsCrowd = label->GetForceToward(meanPoint, most, 0, most);
        label->AddForce((label->GetTarget2dScreenForce() - towardsCrowd) / float(labelCount + 1));
    }
}

void PointOfInterestOverlay2Manager::KeepClear(const Labels& nearestFirst) const {
    if (avoidAreas.empty() && !keepLabelsApart)
        return;
    std::vector<Rect> taken;
    for (const Ref<UiRect>& area : avoidAreas)
        if (area)
            area->AddCoveredScreenRects(taken);
    const size_t firstLabel = taken.size();
    std::vector<Rect> near;
    for (PointOfInterestOverlay2* label : nearestFirst) {
        // Only what lies within a label's size of it can be in its way, and a crowd of labels is not searched whole.
        const Rect& start = label->ScreenPixelRect();
        const Rect reach = Rect::FromCorners(start.Min() - start.Size(), start.Max() + start.Size());
        near.clear();
        for (size_t index = 0; index < taken.size(); ++index)
            if (index < firstLabel || taken[index].Overlaps(reach))
                near.push_back(taken[index]);
        label->MoveOnScreen(ShiftClear(start, near, clearance, label->CanvasScreenRect()));
        // One that could not get clear is dimmed, and is no obstacle: a screen has room for few bright labels.
        const Rect& rect = label->ScreenPixelRect();
        const auto covers = [&](const Rect& nearer) { return ScaleOverlapRect(nearer, 1, rect, 0.5f); };
        if (keepLabelsApart && std::none_of(taken.begin() + ptrdiff_t(firstLabel), taken.end(), covers))
            taken.push_back(rect);
    }
}

void PointOfInterestOverlay2Manager::ResolveOverlaps(const Labels& nearestFirst, int labelCount) {
    // Only labels that stay bright cover others, and a screen has room for a limited number of those.
    std::vector<Rect> bright;
    int order = labelCount;
    for (PointOfInterestOverlay2* label : nearestFirst) {
        const Rect& rect = label->ScreenPixelRect();
        const bool isCovered = std::any_of(bright.begin(), bright.end(),
                                           [&](const Rect& nearer) { return ScaleOverlapRect(nearer, 1, rect, 0.5f); });
        label->ChangeHidden(isCovered);
        if (isCovered)
            continue;
        label->SetIndexOrder(--order);
        bright.push_back(rect);
    }
}

void PointOfInterestOverlay2Manager::Describe(Type<PointOfInterestOverlay2Manager>& type) {
    using Self = PointOfInterestOverlay2Manager;
    type.Inherits<SingletonBase>()
        .Setting("updateMethod", &Self::updateMethod)
        .Setting("avoidAreas", &Self::avoidAreas)
        .Setting("keepLabelsApart", &Self::keepLabelsApart)
        .Setting("clearance", &Self::clearance)
        .Setting("layoutStepsPerFrame", &Self::layoutStepsPerFrame);
}

} // namespace Morvana
