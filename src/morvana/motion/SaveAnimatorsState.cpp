/*
 * Carries animators' state across a disable and enable of this component. OnDisabled records
 * speed, parameters and layers of each listed animator, and the next OnEnabled plays them back and
 * empties the records. Transforms work differently: Init captures them once, on the first enable,
 * and each later enable returns to that same snapshot before the animator state is restored.
 */
#include "morvana/motion/SaveAnimatorsState.h"

using namespace Engine;

namespace Morvana {

using Kind = AnimatorParameterType;

SaveAnimatorsState::AnimParam::AnimParam(const Animator& animator, const AnimatorParameter& parameter)
    : type(parameter.type), paramNameHash(parameter.nameHash) {
    switch (type) {
    case Kind::Float:
        data = animator.GetFloat(paramNameHash);
        break;
    case Kind::Int:
        data = animator.GetInt(paramNameHash);
        break;
    case Kind::Bool:
        data = animator.GetBool(paramNameHash);
        break;
    // A trigger's value is not read, so `data` keeps its initial content.
    case Kind::Trigger:
        break;
    }
}

void SaveAnimatorsState::AnimParam::Restore(Animator& animator) const {
    // The type is tested as well as the stored alternative, so a trigger, whose `data` was not
    // assigned, matches no branch and is left alone.
    if (const float* value = std::get_if<float>(&data); value && type == Kind::Float)
        animator.SetFloat(paramNameHash, *value);
    else if (const int* whole = std::get_if<int>(&data); whole && type == Kind::Int)
        animator.SetInt(paramNameHash, *whole);
    else if (const bool* flag = std::get_if<bool>(&data); flag && type == Kind::Bool)
        animator.SetBool(paramNameHash, *flag);
}

SaveAnimatorsState::AnimLayer::AnimLayer(const Animator& animator, int index)
    : layerIndex(index), weight(animator.GetLayerWeight(index)) {
    // Only the layer's current state and its time are kept; a transition in progress is not
    // recorded.
    const AnimatorStateInfo info = animator.GetCurrentStateInfo(index);
    stateNameHash = info.fullPathHash;
    stateNormalizedTime = info.normalizedTime;
}

void SaveAnimatorsState::AnimLayer::Restore(Animator& animator) const {
    animator.SetLayerWeight(layerIndex, weight);
    animator.Play(stateNameHash, layerIndex, stateNormalizedTime);
}

// Position and rotation are world values, while scale is local. A parent therefore has to be
// restored before its children, or moving it would shift them again.
SaveAnimatorsState::AnimTransform::TransformInfo::TransformInfo(Object& transform)
    : tr(&transform), active(transform.IsActive()), position(transform.Position()), rotation(transform.Rotation()),
      scale(transform.LocalScale()) {}

void SaveAnimatorsState::AnimTransform::TransformInfo::Restore() const {
    if (!tr)
        return;
    tr->SetActive(active);
    tr->SetPosition(position);
    tr->SetRotation(rotation);
    tr->SetLocalScale(scale);
}

SaveAnimatorsState::AnimTransform::AnimTransform(const Animator& animator) {
    // Objects inactive at this moment are left out, so a later restore does not touch them.
    for (Object* transform : animator.GetObject().Subtree(Search::ActiveOnly))
        animeHierachie.emplace_back(*transform);
}

void SaveAnimatorsState::AnimTransform::Restore() const {
    for (const TransformInfo& info : animeHierachie)
        info.Restore();
}

void SaveAnimatorsState::SaveAnimatorStateItem::ProcessOnDisable() {
    savedSpeed = anim->speed;
    SaveParameters();
    SaveLayers();
    canRestore = true;
}

void SaveAnimatorsState::SaveAnimatorStateItem::ProcessOnEnable() {
    // False until the first disable, so the first enable leaves the animator as it is.
    if (!canRestore)
        return;
    RestoreParameters();
    RestoreLayers();
    anim->speed = savedSpeed;
}

void SaveAnimatorsState::SaveAnimatorStateItem::SaveParameters() {
    const int count = anim->ParameterCount();
    Log::Info("Saving Animator parameters: {} - {}", anim->GetObject().Name(), count);
    for (int index = 0; index < count; ++index)
        parms.emplace_back(*anim, anim->GetParameter(index));
}

void SaveAnimatorsState::SaveAnimatorStateItem::SaveLayers() {
    const int count = anim->LayerCount();
    Log::Info("Saving Animator Layers: {} - {}", anim->GetObject().Name(), count);
    for (int index = 0; index < count; ++index)
        layers.emplace_back(*anim, index);
}

void SaveAnimatorsState::SaveAnimatorStateItem::RestoreParameters() {
    Log::Info("Restoring Animator parameters : {}", anim->GetObject().Name());
    for (const AnimParam& parameter : parms)
        parameter.Restore(*anim);
    // SaveParameters only appends. Without this clear, an animator with 3 parameters would hold 6
    // records after its second disable, the stale ones first.
    parms.clear();
}

void SaveAnimatorsState::SaveAnimatorStateItem::RestoreLayers() {
    Log::Info("Restoring Animator Layers : {}", anim->GetObject().Name());
    for (const AnimLayer& layer : layers)
        layer.Restore(*anim);
    // Emptied for the same reason as the parameters.
    layers.clear();
}

void SaveAnimatorsState::Init() {
    // One snapshot per list item; an item without an animator gets an empty one, whose Restore
    // does nothing. Items added to the list later have no snapshot.
    for (const SaveAnimatorStateItem& item : mTargetAnimatorList)
        mSavedOriginalAnimeTransform.push_back(item.anim ? AnimTransform(*item.anim) : AnimTransform());
    isInit = true;
}

void SaveAnimatorsState::OnEnabled() {
    // The first enable only captures; restoring starts with the second, and undoes changes made to
    // the captured transforms since then.
    if (!isInit)
        Init();
    else
        for (const AnimTransform& snapshot : mSavedOriginalAnimeTransform)
            snapshot.Restore();
    // An item without an animator has nothing to save or restore.
    for (SaveAnimatorStateItem& item : mTargetAnimatorList)
        if (item.anim)
            item.ProcessOnEnable();
}

void SaveAnimatorsState::OnDisabled() {
    // The animator's values are read here, at disable time, so the next enable resumes from the
    // latest state and not from the one at start.
    for (SaveAnimatorStateItem& item : mTargetAnimatorList)
        if (item.anim)
            item.ProcessOnDisable();
}

void SaveAnimatorsState::SaveAnimatorStateItem::Describe(Type<SaveAnimatorStateItem>& type) {
    type.Setting("anim", &SaveAnimatorStateItem::anim);
}

void SaveAnimatorsState::Describe(Type<SaveAnimatorsState>& type) {
    type.Setting("mTargetAnimatorList", &SaveAnimatorsState::mTargetAnimatorList);
}

} // namespace Morvana
