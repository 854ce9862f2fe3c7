#include "morvana/glue/Tags.h"

#include "engine/base/PerRun.h"
#include "engine/scene/Scene.h"

#include <algorithm>

using namespace Engine;

namespace Morvana {

namespace {
PerRun<std::map<std::string, bool>> tagDict;
}

bool TagItem::GetValue() const {
    return TagActionMessage::GetTagValue(tagName) != invert;
}

bool TagAndOp::GetValue() const {
    return std::ranges::all_of(andOpList, &TagItem::GetValue) != invert;
}

bool TagOrOp::GetValue() const {
    return std::ranges::any_of(orOpList, &TagAndOp::GetValue) != invert;
}

bool TagActionMessage::GetTagValue(const std::string& tagName) {
    return tagDict->contains(tagName) && tagDict->at(tagName);
}

void TagActionMessage::sSetTagValue(const std::string& tagName, bool value) {
    (*tagDict)[tagName] = value;
}

void TagActionMessage::sClearAllTag() {
    tagDict->clear();
}

void TagActionMessage::OnEnabled() {
    if (testOnEnable)
        DoTest();
}

std::vector<Object*> MorvanaTagComponent::GetTaggedObjects(std::string_view tag, bool includeInactive) {
    std::vector<Object*> objects;
    const Search search = includeInactive ? Search::IncludeInactive : Search::ActiveOnly;
    for (const MorvanaTagComponent* component : Scenes::FindAll<MorvanaTagComponent>(search))
        if (component->m_Tag == tag)
            objects.push_back(&component->GetObject());
    return objects;
}

void TagItem::Describe(Type<TagItem>& type) {
    type.Setting("tagName", &TagItem::tagName).Setting("invert", &TagItem::invert);
}

void TagAndOp::Describe(Type<TagAndOp>& type) {
    type.Setting("andOpList", &TagAndOp::andOpList).Setting("invert", &TagAndOp::invert);
}

void TagOrOp::Describe(Type<TagOrOp>& type) {
    type.Setting("orOpList", &TagOrOp::orOpList).Setting("invert", &TagOrOp::invert);
}

void TagActionMessage::Describe(Type<TagActionMessage>& type) {
    type.Setting("operation", &TagActionMessage::operation)
        .Setting("testOnEnable", &TagActionMessage::testOnEnable)
        .Setting("onTestResult", &TagActionMessage::onTestResult)
        .Operation("SetTagValueOn", &TagActionMessage::SetTagValueOn)
        .Operation("SetTagValueOff", &TagActionMessage::SetTagValueOff)
        .Operation("ClearAllTag", &TagActionMessage::ClearAllTag)
        .Operation("DoTest", &TagActionMessage::DoTest);
}

void MorvanaTagComponent::Describe(Type<MorvanaTagComponent>& type) {
    type.Setting("m_Tag", &MorvanaTagComponent::m_Tag);
}

} // namespace Morvana
