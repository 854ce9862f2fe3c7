#include "morvana/building/labels/PointOfInterestOverlay2Manager.h"

#include "morvana/building/labels/LabelMaths.h"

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

    for (PointOfInterestOverlay2* label : shown) {
        if (!label->autoLayoutView)
            continue;
        const float most = label->maxClusterForceFactor;
        const Vector2 towardsCrowd = label->GetForceToward(sum / float(count), most, 0, most);
        label->AddForce((label->GetTarget2dScreenForce() - towardsCrowd) / float(count + 1));
    }
    ResolveOverlaps(shown, count);
}

void PointOfInterestOverlay2Manager::ResolveOverlaps(const Labels& shown, int labelCount) {
    std::vector<std::pair<float, PointOfInterestOverlay2*>> byDistance;
    for (PointOfInterestOverlay2* label : shown)
        byDistance.emplace_back(label->TargetDistance().SquaredLength(), label);
    std::stable_sort(byDistance.begin(), byDistance.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    // Only labels that stay bright cover others, and a screen has room for a limited number of those.
    std::vector<Rect> bright;
    int order = labelCount;
    for (const auto& entry : byDistance) {
        PointOfInterestOverlay2& label = *entry.second;
        const Rect& rect = label.ScreenPixelRect();
        const bool isCovered = std::any_of(bright.begin(), bright.end(),
                                           [&](const Rect& nearer) { return ScaleOverlapRect(nearer, 1, rect, 0.5f); });
        label.ChangeHidden(isCovered);
        if (isCovered)
            continue;
        label.SetIndexOrder(--order);
        bright.push_back(rect);
    }
}

void PointOfInterestOverlay2Manager::Describe(Type<PointOfInterestOverlay2Manager>& type) {
    type.Inherits<SingletonBase>().Setting("updateMethod", &PointOfInterestOverlay2Manager::updateMethod);
}

} // namespace Morvana
