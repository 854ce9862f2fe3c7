/*
 * Moves, reparents, turns and cuts objects, with one independent component for each task. Clamping
 * acts late in each frame, and copying does so too unless it is set to run once at the start.
 * Reparenting saves the old pose when enabled and puts it back when disabled, while the sun turns
 * only when it is called. The section plane first collects renderers and then writes its plane to
 * their materials every frame; BoxFadeBehaviour builds its cube anew at each Test.
 */
#include "morvana/toolbox/transform/TransformComponents.h"

#include "engine/render/MeshRenderer.h"

using namespace Engine;

namespace Morvana {

Vector3 ClampTransformPosition::Position() const {
    return space == ClampSpace::worldSpace ? GetObject().Position() : GetObject().LocalPosition();
}

void ClampTransformPosition::SetPosition(Vector3 position) {
    if (space == ClampSpace::worldSpace)
        GetObject().SetPosition(position);
    else
        GetObject().SetLocalPosition(position);
}

void ClampTransformPosition::ResetToBoxCenter() {
    SetPosition(boxSize.center);
}

void ClampTransformPosition::OnCreated() {
    // In either space the box is taken as it stands: in the local one it lies in the parent's frame, as the local
    // position does.
    clampedBox = boxSize;
}

// Works on the copy of the box taken at creation, whereas ResetToBoxCenter reads boxSize itself. A
// change of boxSize at run time therefore moves the reset point but not the limits.
void ClampTransformPosition::OnLateFrame() {
    const Vector3 position = Position();
    // The position is written only when it lies outside. With a box from -1 to 1 on each axis, (3,
    // 0, 0) becomes (1, 0, 0): axes already within the limits keep their value.
    if (!clampedBox.Contains(position))
        SetPosition(clampedBox.ClosestPoint(position));
}

void ClampTransformPosition::Describe(Type<ClampTransformPosition>& type) {
    type.Setting("space", &ClampTransformPosition::space)
        .Setting("boxSize", &ClampTransformPosition::boxSize)
        .Property("Position", &ClampTransformPosition::Position, &ClampTransformPosition::SetPosition)
        .Operation("ResetToBoxCenter", &ClampTransformPosition::ResetToBoxCenter);
}

// Either reference may be unset and is then skipped. In the normal direction both write to the
// same object, so the order of the two calls decides the result; inverted, each receives its own
// copy and the order matters only if both name the same object.
void CopyTransformFull::Refresh() {
    Object& self = GetObject();
    Object* referenced = guidReference.Get();
    if (!invertCopy) {
        if (target)
            Process(*target, self);
        if (referenced)
            Process(*referenced, self);
    } else {
        if (target)
            Process(self, *target);
        if (referenced)
            Process(self, *referenced);
    }
}

// Position and rotation are copied in world space, the scale in local space, so objects under
// differently scaled parents can still differ in size. The offsets belong to the source: when
// inverted, that is this component's own object, and they are added as they are, not negated.
void CopyTransformFull::Process(Object& source, Object& destination) const {
    if (copyPosition) {
        const Vector3 offset =
            offsetPositionSpace == CopySpace::Self ? source.TransformVector(offsetPosition) : offsetPosition;
        destination.SetPosition(source.Position() + offset);
    }
    if (copyRotation) {
        const Quaternion offset = Quaternion::Euler(offsetRotation);
        // The order of the product chooses the axes: with the offset on the right it turns about
        // the source's own axes, on the left about the world's. An offset of zero gives the same
        // result either way.
        destination.SetRotation(offsetRotationtionSpace == CopySpace::Self ? source.Rotation() * offset
                                                                           : offset * source.Rotation());
    }
    if (copyScale)
        destination.SetLocalScale(source.LocalScale());
}

// Copies at once, whatever refreshCopy says, and leaves target as it is. With LATE_UPDATE and a
// target set, the next late frame copies from that target again and replaces the result, unless
// the copy is inverted.
void CopyTransformFull::ProcessWithTargetOnce(Ref<Object> object) {
    if (!object)
        return;
    if (invertCopy)
        Process(GetObject(), *object);
    else
        Process(*object, GetObject());
}

void CopyTransformFull::OnFirstFrame() {
    if (refreshCopy == RefreshCopy::START)
        Refresh();
}

void CopyTransformFull::OnLateFrame() {
    if (refreshCopy == RefreshCopy::LATE_UPDATE)
        Refresh();
}

void CopyTransformFull::Describe(Type<CopyTransformFull>& type) {
    type.Setting("target", &CopyTransformFull::target)
        .Setting("guidReference", &CopyTransformFull::guidReference)
        .Setting("copyPosition", &CopyTransformFull::copyPosition)
        .Setting("copyRotation", &CopyTransformFull::copyRotation)
        .Setting("copyScale", &CopyTransformFull::copyScale)
        .Setting("offsetPosition", &CopyTransformFull::offsetPosition)
        .Setting("offsetPositionSpace", &CopyTransformFull::offsetPositionSpace)
        .Setting("offsetRotation", &CopyTransformFull::offsetRotation)
        .Setting("offsetRotationtionSpace", &CopyTransformFull::offsetRotationtionSpace)
        .Setting("scaleMultiplier", &CopyTransformFull::scaleMultiplier)
        .Setting("refreshCopy", &CopyTransformFull::refreshCopy)
        .Setting("invertCopy", &CopyTransformFull::invertCopy)
        .Operation("Refresh", &CopyTransformFull::Refresh)
        .Operation("ChangeTarget", &CopyTransformFull::ChangeTarget)
        .Operation("ProcessWithTargetOnce", &CopyTransformFull::ProcessWithTargetOnce);
}

void SetParentBehaviour::OnEnabled() {
    Object& moved = *target;
    // The pose must be saved before SetParent and the local setters below, which replace it. The
    // scale is saved even when changeScale is off, but it is written back only when that flag is
    // on.
    mPreviousParent = moved.Parent();
    mPreviousPosition = moved.LocalPosition();
    mPreviousRotation = moved.LocalRotation();
    mPreviousScale = moved.LocalScale();
    mHasSaved = true;
    // The pose kept here is only transitional, as position and rotation are set right after.
    // Without changeScale the local scale stays the same number, now relative to the new parent.
    moved.SetParent(&GetObject(), Keep::Local);
    moved.SetLocalPosition(localPosition);
    moved.SetLocalRotation(localRotation);
    if (changeScale)
        moved.SetLocalScale(localScale);
}

void SetParentBehaviour::OnDisabled() {
    // The target may have gone with the scene that held it.
    if (!resetParentOnDisable || !mHasSaved || !target)
        return;
    // A saved pose is used once; the next OnEnabled takes a fresh one. When resetParentOnDisable
    // is off, the method has already returned and the target stays where it is.
    mHasSaved = false;
    Object& moved = *target;
    // The parent goes first, because the saved values are local ones and have their old meaning
    // only under the old parent.
    moved.SetParent(mPreviousParent.Get(), Keep::Local);
    moved.SetLocalPosition(mPreviousPosition);
    moved.SetLocalRotation(mPreviousRotation);
    if (changeScale)
        moved.SetLocalScale(mPreviousScale);
}

void SetParentBehaviour::Describe(Type<SetParentBehaviour>& type) {
    type.Setting("target", &SetParentBehaviour::target)
        .Setting("localPosition", &SetParentBehaviour::localPosition)
        .Setting("localRotation", &SetParentBehaviour::localRotation)
        .Setting("changeScale", &SetParentBehaviour::changeScale)
        .Setting("localScale", &SetParentBehaviour::localScale)
        .Setting("resetParentOnDisable", &SetParentBehaviour::resetParentOnDisable);
}

// Only the angle about the vertical axis changes; the other two are read and written back. With
// the range -50 to 50, a fraction of 0.25 gives -25 degrees, and 1.5 is clamped to 1 and gives 50.
void SunTimeBehaviour::SetSunPercentRange(float fraction) {
    Object& sun = *sunTarget;
    const Vector3 angles = sun.EulerAngles();
    sun.SetEulerAngles({angles.x, sunRange.Lerp(Clamp01(fraction)), angles.z});
}

void SunTimeBehaviour::Describe(Type<SunTimeBehaviour>& type) {
    type.Setting("sunTarget", &SunTimeBehaviour::sunTarget)
        .Setting("sunRange", &SunTimeBehaviour::sunRange)
        .Operation("SetSunPercentRange", &SunTimeBehaviour::SetSunPercentRange);
}

// Starts from an empty list at each call, so it can be repeated after the targets or their
// children have changed. Without a target list it switches the component off, which also ends the
// search that OnFrame would otherwise repeat.
void CrossSectionPlaneBehaviour::BuildList() {
    mRenderersList.clear();
    if (!targets) {
        Log::Error("No targets set");
        SetEnabled(false);
        return;
    }
    for (const Ref<Object>& each : *targets) {
        if (!each)
            continue;
        for (MeshRenderer* renderer : each->GetAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
            // One suitable material is enough to take the renderer in; DoSection checks them again
            // one by one and skips the others.
            const bool cut = std::ranges::any_of(renderer->materials, [](const Shared<Material>& material) {
                return material && material->Has(Material::kSectionPlane);
            });
            // Targets may be nested: if both a parent and its child are listed, the child's
            // renderers turn up twice but are kept once.
            if (cut && std::ranges::find(mRenderersList, Ref(renderer)) == mRenderersList.end())
                mRenderersList.emplace_back(renderer);
        }
    }
}

void CrossSectionPlaneBehaviour::DoSection(MeshRenderer& renderer) const {
    const Vector3 normal = GetObject().Forward();
    // The fourth component is the plane's distance from the origin along the normal. At (0, 2, 0)
    // facing (0, 1, 0) the plane is (0, 1, 0, 2), and a point lies on it when its dot product with
    // the normal is 2.
    const Vector4 plane{normal.x, normal.y, normal.z, Dot(GetObject().Position(), normal)};
    for (const Shared<Material>& material : renderer.OwnMaterials()) {
        if (material && material->Has(Material::kSectionPlane)) {
            material->SetVector(Material::kSectionPlane, plane);
            material->SetKeyword(Material::kSectionKeyword, true);
        }
    }
}

void CrossSectionPlaneBehaviour::OnEnabled() {
    BuildList();
}

void CrossSectionPlaneBehaviour::OnDisabled() {
    // Whatever was cut is whole again while the plane is off.
    for (const Ref<MeshRenderer>& renderer : mRenderersList) {
        if (!renderer)
            continue;
        for (const Shared<Material>& material : renderer->OwnMaterials())
            if (material)
                material->SetKeyword(Material::kSectionKeyword, false);
    }
}

void CrossSectionPlaneBehaviour::OnFrame() {
    // An empty list is searched for again each frame, so targets that gain their renderers later
    // are still found. Once it holds one, the search stops, and renderers added after that need a
    // call to BuildList.
    if (mRenderersList.empty())
        BuildList();
    // The plane is written every frame, since this object may have moved or turned. Renderers that
    // are gone stay in the list as empty references and are skipped.
    for (const Ref<MeshRenderer>& renderer : mRenderersList)
        if (renderer)
            DoSection(*renderer);
}

void CrossSectionPlaneBehaviour::Rotate(int axis, float angle) {
    Vector3 angles = GetObject().EulerAngles();
    angles[axis] = angle;
    GetObject().SetEulerAngles(angles);
}

void CrossSectionPlaneBehaviour::Move(int axis, float value) {
    Vector3 position = GetObject().Position();
    position[axis] = value;
    GetObject().SetPosition(position);
}

void CrossSectionPlaneBehaviour::Describe(Type<CrossSectionPlaneBehaviour>& type) {
    type.Setting("targets", &CrossSectionPlaneBehaviour::targets)
        .Operation("BuildList", &CrossSectionPlaneBehaviour::BuildList)
        .Operation("RotateX", &CrossSectionPlaneBehaviour::RotateX)
        .Operation("RotateY", &CrossSectionPlaneBehaviour::RotateY)
        .Operation("RotateZ", &CrossSectionPlaneBehaviour::RotateZ)
        .Operation("MoveX", &CrossSectionPlaneBehaviour::MoveX)
        .Operation("MoveY", &CrossSectionPlaneBehaviour::MoveY)
        .Operation("MoveZ", &CrossSectionPlaneBehaviour::MoveZ);
}

Box BoxFadeBehaviour::CalculateBounds() const {
    Box bounds;
    if (!target)
        return bounds;
    // A renderer from 4 to 6 on the x axis gives a box from 0 to 6, with centre 3 and extent 3,
    // because the origin is always enclosed.
    for (MeshRenderer* renderer : target->GetAllInChildren<MeshRenderer>(Search::IncludeInactive))
        bounds.Enclose(renderer->Bounds());
    return bounds;
}

void BoxFadeBehaviour::Test() {
    const Box bounds = CalculateBounds();
    // The former cube goes first, so repeated calls leave one cube, not a pile of them.
    if (cube)
        cube->DestroyNow();
    Object& made = Object::Create("Cube");
    MeshRenderer::AddTo(made, Mesh::Cube(), {MakeAsset<Material>()});
    made.SetPosition(bounds.center);
    // Extents are half sizes: 3 becomes a scale of 6.
    made.SetLocalScale(bounds.extents * 2);
    // Done after placing, with the world pose kept, so that this object's own position and scale
    // do not shift or stretch the box just fitted.
    made.SetParent(&GetObject(), Keep::World);
    cube = made;
}

void BoxFadeBehaviour::Describe(Type<BoxFadeBehaviour>& type) {
    type.Setting("target", &BoxFadeBehaviour::target)
        .Setting("subDivision", &BoxFadeBehaviour::subDivision)
        .Setting("cube", &BoxFadeBehaviour::cube)
        .Operation("Test", &BoxFadeBehaviour::Test);
}

} // namespace Morvana
