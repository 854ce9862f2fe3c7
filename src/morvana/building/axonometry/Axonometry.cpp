/*
 * Turns taps, the back button and the exploded flag into moves of the floors and the camera. The
 * state is that flag, the selected floor and the current one; a setter changes one of them and
 * then starts a step. A step works with the token from CancelStep and hands it to the moves it
 * starts, so a later change ends them together. Init has to come first, because the steps build on
 * the places and cameras noted there.
 */
#include "morvana/building/axonometry/Axonometry.h"

#include "engine/device/Device.h"
#include "engine/scene/files/SceneReader.h"
#include "engine/scene/files/SceneWriter.h"
#include "engine/ui/widgets/Button.h"

using namespace Engine;

namespace Morvana {

namespace {

std::string NameOf(const FloorItem* floor) {
    return floor ? floor->name.ToString() : "";
}

float MiddleHeight(const FramedObjects& objects) {
    return GetObjectsBounds(objects, Matrix4()).center.y;
}

} // namespace

void Axonometry::Init() {
    if (mIsInit)
        return;
    // Besides clearing the label, this looks up the interface and so fills mUi, which the next
    // lines test.
    ShowFloorName(nullptr);
    if (mUi && mUi->buttonBack && mUi->isolateNode)
        if (Button* back = mUi->isolateNode->Get<Button>())
            back->onClick.Add(this, &Axonometry::ClearCurrentSelection);

    // Has to happen before a floor is initialised or chosen: tap callbacks, mSelected and mCurrent
    // hold addresses inside this vector, and erasing later would shift them. Indices count what is
    // left, so with the second of three floors dropped, the third has index 1.
    std::erase_if(items, [](const FloorItem& floor) { return !floor.target; });
    for (FloorItem& floor : items)
        floor.Init(*this);
    // The viewers note each camera's background here, before UsePlainBackground first replaces it.
    mFly = Viewer::Of(flyCamera.Get());
    mOrbiter = Viewer::Of(orbiterCam.Get());
    mIsInit = true;
}

void Axonometry::OnEnabled() {
    Init();
    explodedRef.Subscribe(this, &Axonometry::ProcessExploded);
    for (FloorItem& floor : items)
        floor.onSelectEvent.Add(this, &Axonometry::onFloorSelect);
    if (forceExplodeOutEventsAtStart) {
        onExplodeOutStart.Raise();
        onExplodeOutEnd.Raise();
    }
}

// The step is cancelled first, since a framing still under way could widen the orbiter's limit
// again.
void Axonometry::OnDisabled() {
    CancelStep();
    RestoreOrbiterLimit();
    for (FloorItem& floor : items)
        floor.onSelectEvent.Remove(this, &Axonometry::onFloorSelect);
    explodedRef.Unsubscribe(this, &Axonometry::ProcessExploded);
}

void Axonometry::OnDestroyed() {
    CancelStep();
    // Before Init the floors have noted no places, and Release would move them to unset ones.
    if (mIsInit)
        for (FloorItem& floor : items)
            floor.Release(*this);
    UsePlainBackground(false);
    if (explodedRef.HasValidVariable())
        explodedRef.Variable->ResetDefault();
}

AxonometryUi* Axonometry::GetAxonometryUi() {
    if (!mUi)
        mUi = Scenes::FindFirst<AxonometryUi>(Search::IncludeInactive);
    return mUi.Get();
}

void Axonometry::ShowFloorName(const FloorItem* floor) {
    if (GetAxonometryUi() && mUi->mTmText)
        mUi->mTmText->SetText(NameOf(floor));
}

void Axonometry::ShowIsolateNode(bool shown) {
    if (GetAxonometryUi() && mUi->isolateNode)
        mUi->isolateNode->SetActive(shown);
}

// The first tap on a floor selects it, the second makes it current, and a third changes nothing,
// as SetCurrent returns for the same floor. The slide of a selected floor does not set
// mIsAnimatingCamera, so the second tap may come before it ends.
void Axonometry::onFloorSelect(FloorItem& floor) {
    if (!Exploded() || mIsAnimatingCamera)
        return;
    Log::Info("click on {}", NameOf(&floor));
    if (&floor == mSelected)
        SetCurrent(&floor);
    else
        SetSelected(&floor);
}

void Axonometry::SetExploded(bool exploded) {
    if (exploded == Exploded())
        return;
    Init();
    // While enabled, the component is also subscribed to this reference. Should the step start
    // twice, the later one cancels the earlier.
    explodedRef.Set(exploded);
    ProcessExploded();
}

void Axonometry::SetSelected(FloorItem* floor) {
    if (floor == mSelected)
        return;
    const FloorItem* previous = std::exchange(mSelected, floor);
    Log::Info("Current Selected is => {}", NameOf(floor));
    ProcessSelected();
    ShowFloorName(floor);
    ShowIsolateNode(floor != nullptr);
    // Tells only of a change between none and some: from no floor to A raises true, from A to B
    // nothing, from B to none false.
    if (!previous || !floor)
        onHasSelected.Raise(floor != nullptr);
}

void Axonometry::SetCurrent(FloorItem* floor) {
    if (floor == mCurrent)
        return;
    const FloorItem* previous = std::exchange(mCurrent, floor);
    Log::Info("Current is => {}", NameOf(floor));
    const int index = floor ? int(floor - items.data()) : -1;
    if (floorIndex)
        floorIndex->Set(index);
    if (floor)
        Log::Info("Current index => {}", index);
    ProcessIsolate();
    ShowFloorName(floor);
    // Not hidden for null, because a floor may still be selected; clearing the selection hides it.
    if (floor)
        ShowIsolateNode(true);
    if (!previous || !floor)
        onHasCurrent.Raise(floor != nullptr);
}

void Axonometry::ClearCurrentSelection() {
    if (!mCurrent && !mSelected)
        return SetExploded(false);
    // The order matters. With mCurrent still set, clearing the selection moves no floor, and
    // SetCurrent then starts the way out of isolation. The other way round, ProcessSelected would
    // cancel that step and its camera move. If a floor was only selected, the first call sends it
    // back and the second returns at once.
    SetSelected(nullptr);
    SetCurrent(nullptr);
}

void Axonometry::ForgetSelection() {
    // Set directly, since the setters would start steps of their own and cancel the one that calls
    // this.
    mCurrent = mSelected = nullptr;
    ShowIsolateNode(false);
    ShowFloorName(nullptr);
    onHasSelected.Raise(false);
    onHasCurrent.Raise(false);
}

CancellationToken Axonometry::CancelStep() {
    // A cancelled camera move leaves by exception, before the line that would clear this flag.
    mIsAnimatingCamera = false;
    return mStep.Renew();
}

Task<> Axonometry::ProcessExplodedAsync(Token token) {
    const bool explodes = Exploded();
    if (explodes)
        UsePlainBackground(true);
    (explodes ? onExplodeInStart : onExplodeOutStart).Raise();
    // Any listener may have started another step.
    token.ThrowIfCancelled();

    if (explodes)
        SpreadFloors(token);
    else
        GatherFloors(token);
    // Built before ForgetSelection, as it depends on mCurrent. By default, folding from an
    // isolated floor frames that floor alone at 0.7; otherwise all floors are framed at 0.95.
    const Shot shot{mCurrent ? FramedObjects{mCurrent->target} : AllFloors(),
                    ChooseView(forceStartRotation, startRotation), mCurrent ? coverageIsolateOut : coverageIn};
    if (!explodes)
        ForgetSelection();
    AWAIT(AnimateCameraAsync(duration, shot, token));

    if (explodes) {
        HandViewToOrbiter(shot, token);
        onExplodeInEnd.Raise();
    } else {
        AWAIT(HandViewBackAsync(shot, token));
        RestoreOrbiterLimit();
        UsePlainBackground(false);
        onExplodeOutEnd.Raise();
    }
}

void Axonometry::SpreadFloors(Token token) {
    // Only the first spread since the last gathering saves. SetState below overwrites the same
    // flags, and a second save would record them as active.
    const bool savesStates = !std::exchange(mHasSavedStates, true);
    for (int index = 0; FloorItem & floor : items) {
        if (savesStates)
            floor.SaveRelativeState();
        floor.SetState(true);
        floor.LerpToOffsetPosition(explodedStep * float(index++), duration, token);
    }
}

void Axonometry::GatherFloors(Token token) {
    const bool restoresStates = std::exchange(mHasSavedStates, false);
    for (const FloorItem& floor : items) {
        floor.target->SetActive(true);
        floor.Reset(duration, token);
        if (restoresStates)
            floor.RestoreRelativeState();
    }
}

void Axonometry::ShowExplodedFloors(const FloorItem* pulledOut, float seconds, Token token) {
    for (int index = 0; const FloorItem& floor : items) {
        floor.SetState(true);
        floor.target->SetActive(true);
        // Offsets count from the floor's first place, so the same call slides a floor out and
        // back. By default floor 2 goes to (0, 6, 0), or to (0, 6, 10) when pulled out.
        floor.LerpToOffsetPosition(explodedStep * float(index++) + (&floor == pulledOut ? selectedOffset : Vector3()),
                                   seconds, token);
    }
}

FramedObjects Axonometry::AllFloors() const {
    FramedObjects floors;
    for (const FloorItem& floor : items)
        floors.push_back(floor.target);
    return floors;
}

void Axonometry::ProcessSelected() {
    const Token token = CancelStep();
    if (mSelected || !mCurrent)
        ShowExplodedFloors(mSelected, selectedOffsetDuration, token);
}

void Axonometry::ProcessIsolate() {
    if (mCurrent)
        IsolateAsync(CancelStep());
    else
        LeaveIsolationAsync(CancelStep());
}

Task<> Axonometry::IsolateAsync(Token token) {
    onIsolateAnimationStart.Raise();
    // Must precede the use of mCurrent below: a listener may have cleared it, which cancels this
    // token.
    token.ThrowIfCancelled();
    const Shot shot{mCurrent->ObjectList(), ChooseView(forceIsolateRotation, isolatetRotation), coverageIn};
    const float height = MiddleHeight(shot.objects);
    // Floors whose middle is higher than the isolated one's leave upwards, the rest downwards. The
    // offset counts from the assembled place: by default a floor above ends 200 over where it
    // first stood.
    for (const FloorItem& floor : items)
        if (&floor != mCurrent)
            floor.LerpToOffsetPosition(kUp * (height < MiddleHeight({floor.target}) ? updownOffset : -updownOffset),
                                       duration, token);
    AWAIT(AnimateCameraAsync(duration, shot, token));

    // Done after the camera move, or the floors would vanish instead of leaving.
    for (const FloorItem& floor : items) {
        if (&floor == mCurrent)
            continue;
        floor.SetState(false);
        floor.target->SetActive(false);
    }
    onIsolateAnimationEnd.Raise();
}

Task<> Axonometry::LeaveIsolationAsync(Token token) {
    onIsolateBackAnimationStart.Raise();
    token.ThrowIfCancelled();
    ShowExplodedFloors(nullptr, duration, token);

    // The camera sets off halfway, when the floors are near enough to frame, and arrives with them.
    mIsAnimatingCamera = true;
    // Half the duration, cut to whole milliseconds: 2 gives 1 second, 0.333 gives 0.166. Taps are
    // already ignored during this wait.
    AWAIT(Wait::Seconds(std::trunc(duration * 500) / 1000).Unless(token));
    const Shot shot{AllFloors(), ChooseView(forceStartRotation, startRotation), coverageIn};
    AWAIT(AnimateCameraAsync(duration / 2, shot, token));
    onIsolateBackAnimationEnd.Raise();
}

void Axonometry::Copy() const {
    ObjectWriter writer;
    const Json settings = Json::Object{{GetType().Name(), GetType().Write(this, nullptr, writer)}};
    Log::Info("{}", settings.DumpIndented());
    Device::Current().clipboard = settings.Dump();
}

void Axonometry::Paste() {
    const std::string& text = Device::Current().clipboard;
    Log::Info("{}", text);
    const Json document = Json::TryParse(text).value_or(Json());
    Log::Info("{}", document.DumpIndented());
    if (!document.Has(GetType().Name()))
        return;
    // By then the tap callbacks and the noted places belong to the present floors, which pasted
    // ones would replace.
    if (mIsInit)
        throw std::logic_error("Settings can only be pasted before the axonometry has run");

    const Scene& scene = *GetObject().GetScene();
    ObjectReader reader(scene.Source(), "clipboard", &scene.Top(), &GetObject());
    // Read into a copy that starts from the present settings, and taken over once the reader
    // reports no failure: a failed paste changes no setting here.
    Axonometry pasted;
    CopySettings(pasted, *this);
    GetType().Read(&pasted, document[GetType().Name()], reader);
    reader.ThrowIfFailed();
    CopySettings(*this, pasted);
}

// Copy writes and Paste reads through this description, so a renamed setting no longer matches
// text copied earlier.
void Axonometry::Describe(Type<Axonometry>& type) {
    type.Setting("duration", &Axonometry::duration)
        .Setting("explodedStep", &Axonometry::explodedStep)
        .Setting("updownOffset", &Axonometry::updownOffset)
        .Setting("selectedOffsetDuration", &Axonometry::selectedOffsetDuration)
        .Setting("selectedOffset", &Axonometry::selectedOffset)
        .Setting("forceOrbiterCamera", &Axonometry::forceOrbiterCamera)
        .Setting("flyCamera", &Axonometry::flyCamera)
        .Setting("orbiterCam", &Axonometry::orbiterCam)
        .Setting("backgroundColor", &Axonometry::backgroundColor)
        .Setting("forceExplodeOutEventsAtStart", &Axonometry::forceExplodeOutEventsAtStart)
        .Setting("coverageIn", &Axonometry::coverageIn)
        .Setting("avoidAreas", &Axonometry::avoidAreas)
        .Setting("coverageIsolateOut", &Axonometry::coverageIsolateOut)
        .Setting("forceStartRotation", &Axonometry::forceStartRotation)
        .Setting("startRotation", &Axonometry::startRotation)
        .Setting("forceIsolateRotation", &Axonometry::forceIsolateRotation)
        .Setting("isolatetRotation", &Axonometry::isolatetRotation)
        .Setting("explodedRef", &Axonometry::explodedRef)
        .Setting("hoverLayerMask", &Axonometry::hoverLayerMask)
        .Setting("items", &Axonometry::items)
        .Setting("onExplodeInStart", &Axonometry::onExplodeInStart)
        .Setting("onExplodeInEnd", &Axonometry::onExplodeInEnd)
        .Setting("onExplodeOutStart", &Axonometry::onExplodeOutStart)
        .Setting("onExplodeOutEnd", &Axonometry::onExplodeOutEnd)
        .Setting("onHasSelected", &Axonometry::onHasSelected)
        .Setting("onHasCurrent", &Axonometry::onHasCurrent)
        .Setting("onIsolateAnimationStart", &Axonometry::onIsolateAnimationStart)
        .Setting("onIsolateAnimationEnd", &Axonometry::onIsolateAnimationEnd)
        .Setting("onIsolateBackAnimationStart", &Axonometry::onIsolateBackAnimationStart)
        .Setting("onIsolateBackAnimationEnd", &Axonometry::onIsolateBackAnimationEnd)
        .Setting("floorIndex", &Axonometry::floorIndex)
        .Property("Exploded", &Axonometry::Exploded, &Axonometry::SetExploded)
        .Property("isAnimatingCamera", &Axonometry::IsAnimatingCamera)
        .Operation("ClearCurrentSelection", &Axonometry::ClearCurrentSelection)
        .Operation("Copy", &Axonometry::Copy)
        .Operation("Paste", &Axonometry::Paste);
}

} // namespace Morvana
