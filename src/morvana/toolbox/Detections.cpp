#include "morvana/toolbox/Detections.h"

using namespace Engine;

namespace Morvana {

bool DetectionBase::Counts(const Object& object) const {
    return !checkTags || std::ranges::count(tagList, object.Tag()) > 0;
}

void DetectionBase::SetState(bool state) {
    if (std::exchange(mState, state) != state)
        onStateChange.Raise(state);
}

void DetectionBase::Describe(Type<DetectionBase>& type) {
    type.Setting("checkTags", &DetectionBase::checkTags)
        .Setting("tagList", &DetectionBase::tagList)
        .Setting("onStateChange", &DetectionBase::onStateChange)
        .Property("State", &DetectionBase::State);
}

void SimpleDetection::Enter(Object& object) {
    if (!Counts(object))
        return;
    if (std::ranges::count(mInside, Ref(&object)) == 0)
        mInside.emplace_back(object);
    SetState(true);
}

void SimpleDetection::Leave(Object& object) {
    if (!Counts(object))
        return;
    std::erase(mInside, Ref(&object));
    if (mInside.empty())
        SetState(false);
}

void SimpleDetection::OnFrame() {
    const std::size_t removed =
        std::erase_if(mInside, [](const Ref<Object>& object) { return !object || !object->IsActiveInHierarchy(); });
    if (removed > 0 && mInside.empty())
        SetState(false);
}

void SimpleDetection::OnDisabled() {
    mInside.clear();
    SetState(false);
}

void SimpleDetection::Describe(Type<SimpleDetection>& type) {
    type.Inherits<DetectionBase>().Property("insideList", &SimpleDetection::insideList);
}

} // namespace Morvana
