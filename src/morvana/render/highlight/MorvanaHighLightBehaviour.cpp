/*
 * Makes its targets flash between two colours while enabled. SetTargetList keeps a Highlighter for
 * each target, and SetState starts or stops them together when the lit state changes.
 */
#include "morvana/render/highlight/MorvanaHighLightBehaviour.h"

using namespace Engine;

namespace Morvana {

void MorvanaHighLightBehaviour::ResetTarget() {
    const bool wasLit = mState;
    // The old highlighters must stop before SetTargetList forgets them; otherwise a target taken
    // off the list would go on flashing.
    SetState(false);
    SetTargetList();
    SetState(wasLit);
}

void MorvanaHighLightBehaviour::SetTargetList() {
    // Does not light what it finds: SetState passes over calls that change nothing, so while lit,
    // ResetTarget is the way to pick up new targets.
    mHighlightList.clear();
    for (const Ref<Object>& target : targets) {
        if (target)
            mHighlightList.emplace_back(target->GetOrAdd<Highlighter>());
    }
}

void MorvanaHighLightBehaviour::OnEnabled() {
    if (!std::exchange(mIsInit, true))
        SetTargetList();
    SetState(true);
}

void MorvanaHighLightBehaviour::SetState(bool lit) {
    if (std::exchange(mState, lit) == lit)
        return;
    for (const Ref<Highlighter>& highlighter : mHighlightList) {
        if (highlighter && lit) {
            highlighter->StartFlashing(flashColorStart, flashColorEnd, flashFrequency);
            highlighter->seeThrough = seeThrought;
        } else if (highlighter) {
            highlighter->StopFlashing();
        }
    }
}

void MorvanaHighLightBehaviour::Describe(Type<MorvanaHighLightBehaviour>& type) {
    type.Setting("targets", &MorvanaHighLightBehaviour::targets)
        .Setting("seeThrought", &MorvanaHighLightBehaviour::seeThrought)
        .Setting("flashColorStart", &MorvanaHighLightBehaviour::flashColorStart)
        .Setting("flashColorEnd", &MorvanaHighLightBehaviour::flashColorEnd)
        .Setting("flashFrequency", &MorvanaHighLightBehaviour::flashFrequency)
        .Operation("ResetTarget", &MorvanaHighLightBehaviour::ResetTarget)
        .Operation("SetTargetList", &MorvanaHighLightBehaviour::SetTargetList);
}

} // namespace Morvana
