/*
 * Creates labels under the children of each configured branch and ties them to two variables. Init
 * does this once: it takes the children's names, derives a value from each, filters on it, and
 * records every label made with its value in mDict. From then on data runs both ways: a change of
 * mState shows or hides the labels, and a click on a label writes the value of the one that is on
 * to mValue. Following mState starts late after enabling and ends on disabling, while the labels
 * themselves remain.
 */
#include "morvana/building/labels/InfoPoiHelperBehaviour.h"

#include "engine/base/text/Pattern.h"
#include "engine/base/text/Text.h"
#include "engine/locale/Localization.h"
#include "morvana/toolbox/Helpers.h"

#include <algorithm>

using namespace Engine;

namespace Morvana {

namespace {
using Branch = InfoPoiHelperBehaviour::InfoPoiHelperBehaviourItem;
using Modifier = InfoPoiHelperBehaviour::stringModifier;
using Replacement = Modifier::stringModifierReplaceItem;
} // namespace

std::string Replacement::Process(std::string text) const {
    return mOld.empty() ? text : Text::Replace(text, mOld, mNew);
}

std::string Modifier::Process(std::string text) const {
    // Each rule works on the result of the one before, so their order matters: "a" to "b" followed
    // by "b" to "c" turns "a" into "c".
    for (const Replacement& replacement : replaceBy)
        text = replacement.Process(std::move(text));
    // Added last, so that the rules cannot alter them. With "_" replaced by a space and the prefix
    // "poi/", "Hall_2" becomes "poi/Hall 2".
    return prefix + text + suffix;
}

std::vector<Object*> Branch::GetChilds(const Object& parent, bool recursive) {
    std::vector<Object*> found;
    for (Object* child : parent.Children()) {
        // For a child A that holds B, the result is B, then A.
        if (recursive)
            std::ranges::copy(GetChilds(*child, true), std::back_inserter(found));
        found.push_back(child);
    }
    return found;
}

// An empty value fails whatever the filter, and an empty filter lets through every other value.
// With the filter "^Room", "Room 1" passes and "Hall" does not; inverseRegFilter swaps the two.
bool Branch::PassesFilter(const std::string& value) const {
    return !value.empty() && (regexFilter.empty() || Pattern(regexFilter).FoundIn(value) != inverseRegFilter);
}

std::vector<std::pair<std::string, std::string>> Branch::MissingTerms() const {
    std::vector<std::pair<std::string, std::string>> missing;
    if (!target || !filterByLocalization)
        return missing;
    for (const Object* child : GetChilds(*target, useRecursive))
        if (const std::string value = valueModifier.Process(child->Name());
            PassesFilter(value) && !Localization::Get().Find(value))
            missing.emplace_back(child->Path(), value);
    return missing;
}

// `target` must be set, which the component's Init checks before it calls this.
void Branch::Init(Trackable& owner) {
    for (const auto& [path, term] : MissingTerms())
        Log::Warning("The point of interest {} has no label: there is no term \"{}\"", path, term);
    // The list is complete before the first label is made, so the new labels, which go under these
    // same children, are not taken for children themselves.
    for (Object* child : GetChilds(*target, useRecursive)) {
        const std::string value = valueModifier.Process(child->Name());
        // Children refused by the pattern are skipped silently; those that lack a term were logged
        // above by the same tests.
        if (!PassesFilter(value) || (filterByLocalization && !Localization::Get().Find(value)))
            continue;
        // The value, the name and the text each start from the child's own name, so one modifier
        // does not see the result of another.
        PointOfInterestOverlay2& label = blueprintModel.Instantiate(child, [&](PointOfInterestOverlay2& copy) {
            copy.GetObject().SetLocalPosition({});
            copy.GetObject().SetName(nameModifier.Process(child->Name()));
            copy.poiText = textModifier.Process(child->Name());
        });
        // The listener holds the address of this item, as do those in LateEnable, so mItems must
        // not be resized or reordered once labels exist.
        label.onPoiToggleClick.Add(&owner, [this] { OnPoiToogleChange(); });
        mDict.emplace_back(label, value);
    }
}

void Branch::MState_OnChanged() const {
    // A label may have been destroyed since it was made, so each reference is tested before use.
    for (const auto& [label, value] : mDict)
        if (label)
            label->GetObject().SetActive(mState->Value());
}

// Looks at all the labels again instead of the one clicked. If several are on, the one made first
// wins.
void Branch::OnPoiToogleChange() const {
    const auto chosen =
        std::ranges::find_if(mDict, [](const auto& entry) { return entry.first && entry.first->PoiObjectState(); });
    mValue->Set(chosen != mDict.end() ? chosen->second : "");
}

void InfoPoiHelperBehaviour::Init() {
    // The flag is set before the work, so a later enabling makes no second set of labels, and a
    // branch skipped for want of a target is not tried again.
    if (std::exchange(mIsInit, true))
        return;
    for (Branch& branch : mItems) {
        if (branch.target)
            branch.Init(*this);
        else
            Log::Error("La target est nulle...");
    }
}

void InfoPoiHelperBehaviour::OnEnabled() {
    Init();
    mLateEnable = Start(Helpers::InvokeWaitEndFrame([this] { LateEnable(); }, 2));
}

// The delayed call is stopped too; if it ran after this, it would follow the variables of a
// disabled component.
void InfoPoiHelperBehaviour::OnDisabled() {
    mLateEnable.Stop();
    StopFollowing();
}

void InfoPoiHelperBehaviour::LateEnable() {
    for (const Branch& branch : mItems) {
        // The direct call after Follow applies the present value, without waiting for a change.
        Follow(branch.mState, [&branch] { branch.MState_OnChanged(); });
        branch.MState_OnChanged();
    }
}

void Replacement::Describe(Type<Replacement>& type) {
    type.Setting("mOld", &Replacement::mOld).Setting("mNew", &Replacement::mNew);
}

void Modifier::Describe(Type<Modifier>& type) {
    type.Setting("prefix", &Modifier::prefix)
        .Setting("suffix", &Modifier::suffix)
        .Setting("replaceBy", &Modifier::replaceBy);
}

void Branch::Describe(Type<Branch>& type) {
    type.Setting("target", &Branch::target)
        .Setting("useRecursive", &Branch::useRecursive)
        .Setting("blueprintModel", &Branch::blueprintModel)
        .Setting("mState", &Branch::mState)
        .Setting("mValue", &Branch::mValue)
        .Setting("filterByLocalization", &Branch::filterByLocalization)
        .Setting("regexFilter", &Branch::regexFilter)
        .Setting("inverseRegFilter", &Branch::inverseRegFilter)
        .Setting("valueModifier", &Branch::valueModifier)
        .Setting("nameModifier", &Branch::nameModifier)
        .Setting("textModifier", &Branch::textModifier);
}

void InfoPoiHelperBehaviour::Describe(Type<InfoPoiHelperBehaviour>& type) {
    type.Setting("mItems", &InfoPoiHelperBehaviour::mItems);
}

} // namespace Morvana
