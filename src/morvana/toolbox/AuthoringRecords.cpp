#include "morvana/toolbox/AuthoringRecords.h"

using namespace Engine;

namespace Morvana {

void ResourcesFields::Describe(Type<ResourcesFields>& type) {
    type.Setting("path", &ResourcesFields::path);
}

void TestCustomArrayProperty::Describe(Type<TestCustomArrayProperty>& type) {
    type.Setting("arrayInt", &TestCustomArrayProperty::arrayInt)
        .Setting("arrayString", &TestCustomArrayProperty::arrayString);
}

void FilterTagDescription::Describe(Type<FilterTagDescription>& type) {
    type.Setting("tagName", &FilterTagDescription::tagName)
        .Setting("tagType", &FilterTagDescription::tagType)
        .Setting("stringValueList", &FilterTagDescription::stringValueList);
}

void MorvanaFilterDataAsset::Describe(Type<MorvanaFilterDataAsset>& type) {
    type.Setting("filterGroupName", &MorvanaFilterDataAsset::filterGroupName)
        .Setting("tagsDescriptionList", &MorvanaFilterDataAsset::tagsDescriptionList);
}

void FilterTagItem::Describe(Type<FilterTagItem>& type) {
    type.Setting("tagName", &FilterTagItem::tagName)
        .Setting("stringValueList", &FilterTagItem::stringValueList)
        .Setting("booleanValue", &FilterTagItem::booleanValue)
        .Setting("numericValue", &FilterTagItem::numericValue)
        .Setting("numericRange", &FilterTagItem::numericRange);
}

void FilterTagList::Describe(Type<FilterTagList>& type) {
    type.Setting("filterGroup", &FilterTagList::filterGroup).Setting("tagsList", &FilterTagList::tagsList);
}

} // namespace Morvana
