/*
 * Switches the view from one camera node to another by a fade, a flying camera or a plain cut. A
 * request enters TransitionBehaviour by name or by object; DoTransition() takes the active node as
 * the source, looks up the transition for the pair or falls back to the default, and starts
 * PlayCameraTransition(). That routine leads the chosen behaviour through its start, its steps and
 * its end, after which the source node is off and the target node on. Init() has to build the node
 * items before any lookup, so both request methods call it first. CameraModeTransitions makes such
 * requests when a mode variable changes.
 */
#include "morvana/camera/transitions/CameraTransitions.h"

#include "engine/base/Log.h"
#include "engine/base/ScopeGuard.h"
#include "engine/scene/Time.h"
#include "engine/scene/Wait.h"

#include <algorithm>

using namespace Engine;

namespace Morvana {

// The camera is searched for on first use and then kept. Inactive objects are included because a
// node is usually off when its camera is needed. The result is null without a node or when the
// node has no camera, and a failed search is repeated at the next call.
Camera* CameraTransitionItem::mCamera() const {
    if (!cachedCamera && mCameraNode)
        cachedCamera = mCameraNode->GetInChildren<Camera>(Search::IncludeInactive);
    return cachedCamera.Get();
}

// Touches the node only when its state differs, so the transitions can call this at each step. An
// item without a node is left alone.
void CameraTransitionItem::SetState(bool active) const {
    if (mCameraNode && State() != active)
        mCameraNode->SetActive(active);
}

void ACameraTransitionBehaviour::Describe(Type<ACameraTransitionBehaviour>& type) {
    type.Operation("DoTransition", &ACameraTransitionBehaviour::DoTransition);
}

// The items and the reference are taken by value because the routine runs on over many frames
// after its caller has returned.
Routine PlayCameraTransition(Ref<ACameraTransitionBehaviour> transition, float seconds, CameraTransitionItem from,
                             CameraTransitionItem to) {
    // Comes before the guard is made, so OnTransitionEnd() follows only a start that has gone
    // through.
    transition->OnTransitionStart(from, to);
    // Also when the owner's object goes off half way: the transition must not leave both nodes off or a veil up.
    const ScopeGuard end([transition, from, to] {
        // If the behaviour itself is gone by now, the target node is still switched on, so that
        // there is something to see.
        if (transition)
            transition->OnTransitionEnd(from, to);
        else
            to.SetState(true);
    });
    // The lambda refers to this routine's own parameter, which lives until the wait below is over.
    Routine steps = Over(seconds, [&](float t) { transition->DoTransition(t); }, {.endsAtOne = false});
    AWAIT(steps);
}

// ---------------------------------------------------------------------------------------------------------------------

namespace {

void SetVeil(CanvasGroup& canvas, bool shown, float alpha) {
    canvas.GetObject().SetActive(shown);
    canvas.alpha = alpha;
}

} // namespace

// Keeps both items in fields, since DoTransition() is given nothing but the progress.
void FadeCameraTransitionBehaviour::OnTransitionStart(const CameraTransitionItem& fromCamera,
                                                      const CameraTransitionItem& toCamera) {
    SetVeil(*canvas, true, 0);
    camFrom = fromCamera;
    camTo = toCamera;
    camFrom.SetState(true);
    camTo.SetState(false);
}

void FadeCameraTransitionBehaviour::DoTransition(float transitionProgress) {
    // The panel covers the screen at half time, when the nodes swap.
    const bool firstHalf = transitionProgress < 0.5f;
    // The opacity rises and falls in a straight line: a progress of 0.25 gives 0.5, 0.5 gives 1
    // and 0.75 gives 0.5 again.
    canvas->alpha = firstHalf ? 2 * transitionProgress : 2 * (1 - transitionProgress);
    // At the swap the target goes on before the source goes off, so the two are never both off.
    // Exactly 0.5 already belongs to the second half.
    camTo.SetState(!firstHalf);
    camFrom.SetState(firstHalf);
}

// Sets both nodes outright and does not rely on the swap at half time having taken place, so a
// fade that is stopped early also ends on the target.
void FadeCameraTransitionBehaviour::OnTransitionEnd(const CameraTransitionItem& fromCamera,
                                                    const CameraTransitionItem& toCamera) {
    if (canvas)
        SetVeil(*canvas, false, 0);
    fromCamera.SetState(false);
    toCamera.SetState(true);
}

void FadeCameraTransitionBehaviour::Describe(Type<FadeCameraTransitionBehaviour>& type) {
    type.Inherits<ACameraTransitionBehaviour>().Setting("canvas", &FadeCameraTransitionBehaviour::canvas);
}

// ---------------------------------------------------------------------------------------------------------------------

void SmoothLerpCameraTransitionBehaviour::OnEnabled() {
    // The canvas is optional in this transition, but transitionCamera must be set.
    if (canvas)
        canvas->GetObject().SetActive(false);
    transitionCamera->GetObject().SetActive(false);
}

void SmoothLerpCameraTransitionBehaviour::OnTransitionStart(const CameraTransitionItem& fromCamera,
                                                            const CameraTransitionItem& toCamera) {
    if (canvas)
        SetVeil(*canvas, true, 0);
    camFrom = fromCamera;
    camTo = toCamera;
    // Both nodes must have a camera somewhere below them, as both are dereferenced here and again
    // at each step.
    const Camera& a = *fromCamera.mCamera();
    const Camera& b = *toCamera.mCamera();
    Camera& flying = *transitionCamera;
    // The flying camera must see whatever either end sees. Clip ranges of 0.3 to 100 and 0.1 to 50
    // give 0.1 to 100, and the culling masks are joined for the same reason.
    flying.nearClip = std::min(a.nearClip, b.nearClip);
    flying.farClip = std::max(a.farClip, b.farClip);
    flying.GetObject().SetPosition(a.GetObject().Position());
    flying.GetObject().SetRotation(a.GetObject().Rotation());
    flying.cullingMask = a.cullingMask | b.cullingMask;
    flying.fieldOfView = a.fieldOfView;
    // With equal fields of view, the value set above holds for the whole flight and DoTransition()
    // leaves it alone.
    lerpFocal = a.fieldOfView != b.fieldOfView;
    // Both nodes stay off during the flight; their cameras serve only as the poses to move
    // between.
    fromCamera.SetState(false);
    toCamera.SetState(false);
    flying.GetObject().SetActive(true);
}

void SmoothLerpCameraTransitionBehaviour::DoTransition(float transitionProgress) {
    const float p = transitionProgress;
    if (canvas)
        canvas->alpha = Clamp01(1 - (p - 0.5f) * (p - 0.5f));
    // Read again each time, so that a node camera that moves during the flight is followed.
    const Camera& a = *camFrom.mCamera();
    const Camera& b = *camTo.mCamera();
    Object& flying = transitionCamera->GetObject();
    flying.SetPosition(Slerp(a.GetObject().Position(), b.GetObject().Position(), p));
    flying.SetRotation(Slerp(a.GetObject().Rotation(), b.GetObject().Rotation(), p));
    if (lerpFocal)
        transitionCamera->fieldOfView = a.fieldOfView + Clamp01(p) * (b.fieldOfView - a.fieldOfView);
}

void SmoothLerpCameraTransitionBehaviour::OnTransitionEnd(const CameraTransitionItem& fromCamera,
                                                          const CameraTransitionItem& toCamera) {
    if (canvas)
        SetVeil(*canvas, false, 0);
    // Checked because this also runs when a transition is cut short, at which point the camera may
    // already be gone.
    if (transitionCamera)
        transitionCamera->GetObject().SetActive(false);
    fromCamera.SetState(false);
    toCamera.SetState(true);
}

void SmoothLerpCameraTransitionBehaviour::Describe(Type<SmoothLerpCameraTransitionBehaviour>& type) {
    type.Inherits<ACameraTransitionBehaviour>()
        .Setting("transitionCamera", &SmoothLerpCameraTransitionBehaviour::transitionCamera)
        .Setting("canvas", &SmoothLerpCameraTransitionBehaviour::canvas);
}

// ---------------------------------------------------------------------------------------------------------------------

bool TransitionBehaviour::FromTransitionMap::GetTransition(const Object* toNode,
                                                           Ref<ACameraTransitionBehaviour>& transition,
                                                           float& time) const {
    // Entries are matched by the identity of the node, not by its name, and the first match
    // counts.
    const auto entry = std::ranges::find_if(toMap, [&](const ToTransitionMap& to) { return to.node.Get() == toNode; });
    if (entry == toMap.end()) {
        // A miss still fills both outputs, with no transition and a time of 1.
        // TransitionBehaviour::GetTransistion() ignores the returned flag, and its caller
        // recognises the miss by the empty transition.
        transition = {};
        time = 1;
        return false;
    }
    transition = entry->transition;
    time = entry->transitionTime;
    return true;
}

// Replaces the entry for this node or appends one, so repeated calls do not pile up duplicates.
void TransitionBehaviour::FromTransitionMap::SetTransition(Object& toNode, Ref<ACameraTransitionBehaviour> transition,
                                                           float time) {
    auto entry = std::ranges::find_if(toMap, [&](const ToTransitionMap& to) { return to.node.Get() == &toNode; });
    // The iterator is taken anew from insert(), because growing the list can invalidate the old
    // one.
    if (entry == toMap.end())
        entry = toMap.insert(toMap.end(), ToTransitionMap{.node = toNode});
    entry->transition = std::move(transition);
    entry->transitionTime = time;
}

void TransitionBehaviour::FromTransitionMap::RemoveTransition(const Object* toNode) {
    const auto entry = std::ranges::find_if(toMap, [&](const ToTransitionMap& to) { return to.node.Get() == toNode; });
    if (entry != toMap.end())
        toMap.erase(entry);
}

// Runs its body once, however often it is called. The first node entered goes on and the others go
// off: a list of A, B, A leaves A on and B off, and the second A is reported and skipped.
void TransitionBehaviour::Init() {
    if (isInit)
        return;
    for (const Ref<Object>& node : nodeList) {
        if (ItemOf(node.Get())) {
            Log::Error("[TransitionBehaviour : {}] : {} is listed twice", GetObject().Name(), node->Name());
            continue;
        }
        camTransitionDictionnary.emplace_back(node, CameraTransitionItem(node));
        // The size is 1 only just after the first entry was added, which makes this the test for
        // the first node.
        camTransitionDictionnary.back().second.SetState(camTransitionDictionnary.size() == 1);
    }
    isInit = true;
}

// Null is never found, even if the list has an empty entry. The pointer leads into
// camTransitionDictionnary, so it must not be kept while entries are being added.
const CameraTransitionItem* TransitionBehaviour::ItemOf(const Object* node) const {
    for (const auto& [key, item] : camTransitionDictionnary)
        if (node && key.Get() == node)
            return &item;
    return nullptr;
}

void TransitionBehaviour::DoTransitionTo(const std::string& nodeName) {
    Init();
    // If several nodes share the name, the first in the list is taken.
    for (const Ref<Object>& node : nodeList)
        if (node && node->Name() == nodeName)
            return DoTransition(*node);
    Log::Error("[TransitionBehaviour : {}] : no node found for the transistion : {}", GetObject().Name(), nodeName);
}

void TransitionBehaviour::DoTransitionToSceneObject(Ref<Object> go) {
    Init();
    // DoTransition() dereferences the item without a check, so an object that has none must be
    // turned away here.
    if (go && ItemOf(go.Get()))
        return DoTransition(*go);
    Log::Error("[TransitionBehaviour : {}] : SceneObject does not exist in node list : {}", GetObject().Name(),
               go ? go->Name() : "none");
}

void TransitionBehaviour::DoTransition(Object& toGo) {
    // A request during a running transition is dropped, not queued. CameraModeTransitions
    // therefore waits for the end before it makes its own.
    if (transitionCoroutine.IsRunning())
        return;
    const CameraTransitionItem& to = *ItemOf(&toGo);
    // The source is not remembered from the last request but found by what is active now, so nodes
    // switched from elsewhere are taken into account. If several are active, the first in the list
    // counts.
    const auto from =
        std::ranges::find_if(nodeList, [](const Ref<Object>& node) { return node && node->IsActiveInHierarchy(); });
    // With nothing on screen to leave, the target is shown at once.
    if (from == nodeList.end()) {
        Log::Info("No need to do transition, no node from found");
        to.SetState(true);
        return;
    }
    if (from->Get() == &toGo) {
        Log::Info("Node is already active");
        return;
    }
    const CameraTransitionItem& source = *ItemOf(from->Get());
    float time = 0;
    Ref<ACameraTransitionBehaviour> transition = GetTransistion(from->Get(), &toGo, time);
    // The default brings its own duration, so the time from the lookup is discarded. This also
    // covers a pair that is listed without a transition.
    if (!transition) {
        transition = defaultTransition;
        time = defaultTransitionTime;
    }
    if (!transition) {
        // Nothing to play: a plain cut.
        source.SetState(false);
        to.SetState(true);
        return;
    }
    transitionCoroutine = Start(PlayCameraTransition(transition, time, source, to));
}

// Looks up the source node first and the target within its entry. An unknown source gives a time
// of -1 and an unknown target 1; in both cases the result is empty.
Ref<ACameraTransitionBehaviour> TransitionBehaviour::GetTransistion(const Object* fromGo, const Object* toGo,
                                                                    float& time) const {
    const auto from =
        std::ranges::find_if(transitionMap, [&](const FromTransitionMap& map) { return map.node.Get() == fromGo; });
    if (from == transitionMap.end()) {
        time = -1;
        return {};
    }
    Ref<ACameraTransitionBehaviour> transition;
    from->GetTransition(toGo, transition, time);
    return transition;
}

// Direction matters: an entry from A to B says nothing about the way from B to A, which needs a
// call of its own.
void TransitionBehaviour::SetTransistion(Object& fromGo, Object& toGo, Ref<ACameraTransitionBehaviour> transition,
                                         float time) {
    auto from =
        std::ranges::find_if(transitionMap, [&](const FromTransitionMap& map) { return map.node.Get() == &fromGo; });
    if (from == transitionMap.end())
        from = transitionMap.insert(transitionMap.end(), FromTransitionMap{.node = fromGo});
    from->SetTransition(toGo, std::move(transition), time);
}

// Unknown nodes are ignored. The source's entry stays in transitionMap even when its last target
// is removed.
void TransitionBehaviour::RemoveTransistion(const Object* fromGo, const Object* toGo) {
    const auto from =
        std::ranges::find_if(transitionMap, [&](const FromTransitionMap& map) { return map.node.Get() == fromGo; });
    if (from != transitionMap.end())
        from->RemoveTransition(toGo);
}

void TransitionBehaviour::ToTransitionMap::Describe(Type<ToTransitionMap>& type) {
    type.Setting("node", &ToTransitionMap::node)
        .Setting("transition", &ToTransitionMap::transition)
        .Setting("transitionTime", &ToTransitionMap::transitionTime);
}

void TransitionBehaviour::FromTransitionMap::Describe(Type<FromTransitionMap>& type) {
    type.Setting("node", &FromTransitionMap::node).Setting("toMap", &FromTransitionMap::toMap);
}

void TransitionBehaviour::Describe(Type<TransitionBehaviour>& type) {
    type.Setting("defaultTransition", &TransitionBehaviour::defaultTransition)
        .Setting("defaultTransitionTime", &TransitionBehaviour::defaultTransitionTime)
        .Setting("nodeList", &TransitionBehaviour::nodeList)
        .Setting("transitionMap", &TransitionBehaviour::transitionMap)
        .Operation("Init", &TransitionBehaviour::Init)
        .Operation("DoTransitionTo", &TransitionBehaviour::DoTransitionTo)
        .Operation("DoTransitionToSceneObject", &TransitionBehaviour::DoTransitionToSceneObject);
}

// ---------------------------------------------------------------------------------------------------------------------

void TestTransition::Init() {
    if (mIsInit)
        return;
    mIsInit = true;
    camItem1 = CameraTransitionItem(node1);
    camItem2 = CameraTransitionItem(node2);
    camItem1.SetState(true);
    camItem2.SetState(false);
}

void TestTransition::DoTransition() {
    Init();
    // Starting again while the routine runs would play the same pair twice at once, as the items
    // are swapped only at its end.
    if (!transitionCoroutine.IsRunning())
        transitionCoroutine = Start(Toggle());
}

Routine TestTransition::Toggle() {
    Routine play = PlayCameraTransition(transition, transitionTime, camItem1, camItem2);
    AWAIT(play);
    // Makes the next call go the other way: first from node1 to node2, then from node2 back to
    // node1.
    std::swap(camItem1, camItem2);
}

void TestTransition::Describe(Type<TestTransition>& type) {
    type.Setting("node1", &TestTransition::node1)
        .Setting("node2", &TestTransition::node2)
        .Setting("transition", &TestTransition::transition)
        .Setting("transitionTime", &TestTransition::transitionTime)
        .Operation("DoTransition", &TestTransition::DoTransition);
}

// ---------------------------------------------------------------------------------------------------------------------

void CameraModeTransitions::OnEnabled() {
    if (!transitions || !mode) {
        Log::Warning("{}: camera mode transitions without {}", GetObject().Path(),
                     transitions ? "a mode" : "a transition behaviour");
        return;
    }
    mode->onChanged.Add(this, &CameraModeTransitions::Follow);
    // Brings the view in line with the value that the mode already has, since onChanged reports
    // only later changes.
    Follow();
}

void CameraModeTransitions::OnDisabled() {
    if (mode)
        mode->onChanged.Remove(this, &CameraModeTransitions::Follow);
    // A change still waiting is forgotten; OnEnabled() reads the mode afresh.
    mPending = false;
}

// Marks the change as waiting first and clears the mark only once it can act. During a transition
// the mark stays and OnFrame() tries again. The mode is read at that later moment, so if it goes
// to 2 and then 3 during a flight, only 3 is followed.
void CameraModeTransitions::Follow() {
    mPending = true;
    if (!transitions || !mode || transitions->IsTransitioning())
        return;
    // Cleared before the index is checked, so a mode without a node is warned about once and not
    // in every frame.
    mPending = false;
    const int index = mode->Value();
    if (index < 0 || index >= int(modeNodes.size())) {
        Log::Warning("{}: no camera node for the mode {}", GetObject().Path(), index);
        return;
    }
    // An empty slot is allowed and means that this mode leaves the view as it is.
    if (const Ref<Object>& node = modeNodes[size_t(index)])
        transitions->DoTransitionToSceneObject(node);
}

void CameraModeTransitions::OnFrame() {
    if (mPending)
        Follow();
}

void CameraModeTransitions::Describe(Type<CameraModeTransitions>& type) {
    type.Setting("transitions", &CameraModeTransitions::transitions)
        .Setting("mode", &CameraModeTransitions::mode)
        .Setting("modeNodes", &CameraModeTransitions::modeNodes)
        .Operation("Follow", &CameraModeTransitions::Follow);
}

} // namespace Morvana
