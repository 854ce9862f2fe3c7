/*
 * Stores local placement and derives world placement from it on demand. A local setter marks the
 * object and all below it stale; `LocalToWorld` then recomputes what is asked for, parents first.
 * The world setters convert their value into the parent's space and go through the local ones.
 */
#include "engine/scene/Component.h"

namespace Engine {

void Object::SetLocalPosition(Vector3 position) {
    if (IsFinite(position) && std::exchange(mPosition, position) != position)
        MarkMoved();
}

void Object::SetLocalRotation(Quaternion rotation) {
    if (!IsFinite(rotation) || rotation == mRotation)
        return;
    mRotation = rotation.Normalized();
    MarkMoved();
}

void Object::SetLocalScale(Vector3 scale) {
    if (IsFinite(scale) && std::exchange(mScale, scale) != scale)
        MarkMoved();
}

Quaternion Object::Rotation() const {
    // Called for its side effect: it refreshes `mWorldRotation` along with the matrix.
    LocalToWorld();
    return mWorldRotation;
}

Vector3 Object::WorldScale() const {
    if (!Parent())
        return mScale;
    const Matrix4& matrix = LocalToWorld();
    // Measuring each column along its turned axis keeps the sign: a scale of -2 stays -2, where
    // the column's length would give 2.
    return {Dot(Right(), matrix.columns[0].XYZ()), Dot(Up(), matrix.columns[1].XYZ()),
            Dot(Forward(), matrix.columns[2].XYZ())};
}

void Object::SetPosition(Vector3 position) {
    SetLocalPosition(Parent() ? mParent->InverseTransformPoint(position) : position);
}

void Object::SetRotation(Quaternion rotation) {
    SetLocalRotation(Parent() ? mParent->Rotation().Inverse() * rotation : rotation);
}

void Object::LookAt(Vector3 point, Vector3 up) {
    if (!Approximately(point, Position()))
        SetRotation(Quaternion::Look(point - Position(), up));
}

void Object::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

const Matrix4& Object::LocalToWorld() const {
    if (mWorldIsStale) {
        mLocalToWorld = Matrix4::Compose(mPosition, mRotation, mScale);
        mWorldRotation = mRotation;
        if (Parent()) {
            // This also freshens the parent, so nothing fresh lies under a stale parent, which
            // `MarkMoved` relies on.
            mLocalToWorld = mParent->LocalToWorld() * mLocalToWorld;
            mWorldRotation = mParent->mWorldRotation * mRotation;
        }
        mWorldIsStale = false;
    }
    return mLocalToWorld;
}

// Whatever lies under a stale object is stale too, so repeated moves cost nothing more.
void Object::MarkMoved() {
    // Until the world placement is read again, further moves do not reach `OnMoved`. The flag is
    // set first, so a callback that reads the placement gets the new one.
    if (std::exchange(mWorldIsStale, true))
        return;
    for (Component* component : mComponents)
        if (component->mWatchesMoves && component->HasWoken())
            component->Run(&Component::OnMoved);
    for (Object* child : mChildren)
        child->MarkMoved();
}

} // namespace Engine
