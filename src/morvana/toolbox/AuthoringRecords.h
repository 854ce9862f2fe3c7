#pragma once

// Values that authors fill in and that carry no behaviour.

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "morvana/toolbox/maths/Ranges.h"

namespace Morvana {

/// The path of a built-in resource.
struct ResourcesFields {
    std::string path;

    static void Describe(Engine::Type<ResourcesFields>& type);
};

class TestCustomArrayProperty : public Engine::Component {
public:
    std::vector<int> arrayInt;
    std::vector<std::string> arrayString;

    static void Describe(Engine::Type<TestCustomArrayProperty>& type);
};

enum class FilterTagType { StringSingleTag, StringMultiTag, BooleanTag, FloatTag, FloatRangeTag };

struct FilterTagDescription {
    std::string tagName;
    FilterTagType tagType = FilterTagType::StringSingleTag;
    std::vector<std::string> stringValueList;

    static void Describe(Engine::Type<FilterTagDescription>& type);
};

/// A named group of tags by which things can be filtered.
class MorvanaFilterDataAsset : public Engine::Asset {
public:
    std::string filterGroupName = "filterGroupName";
    std::vector<FilterTagDescription> tagsDescriptionList;

    static void Describe(Engine::Type<MorvanaFilterDataAsset>& type);
};

/// The value of one tag; the tag's type says which field counts.
struct FilterTagItem {
    std::string tagName;
    std::vector<std::string> stringValueList;
    bool booleanValue = false;
    float numericValue = 0;
    std::optional<RangeFloat> numericRange;

    static void Describe(Engine::Type<FilterTagItem>& type);
};

struct FilterTagList {
    std::string filterGroup;
    std::vector<FilterTagItem> tagsList;

    static void Describe(Engine::Type<FilterTagList>& type);
};

} // namespace Morvana
