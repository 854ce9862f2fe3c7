#include "engine/physics/internal/bullet/CapsuleMover.h"

#include <algorithm>

namespace Engine {
namespace {

const btVector3 kUpwards(0, 1, 0);

constexpr double kNegligible = 1e-6;
/// Ground this close below still carries the capsule.
constexpr double kGroundGap = 2e-3;
/// Positions are stored as floats, so an overlap this shallow is only rounding.
constexpr double kRounding = 1e-4;
/// Sweeps use a capsule this much thinner, which does not catch on the seams of the floor that it rests on.
constexpr double kSkin = 3e-4;
constexpr int kMaxSlides = 5;

btVector3 Flat(const btVector3& v) {
    return {v.x(), 0, v.z()};
}

btTransform At(const btVector3& center) {
    return btTransform(btMatrix3x3::getIdentity(), center);
}

} // namespace

CapsuleMover::CapsuleMover(const Settings& settings)
    : mSettings(settings), mGroundCosine(std::cos(btRadians(settings.slopeLimit)) - kNegligible),
      mShape(settings.radius, std::max(0.0, settings.height - 2 * settings.radius)),
      mSweptShape(settings.radius - kSkin, 2 * mShape.getHalfHeight()) {}

btVector3 CapsuleMover::Reach(const btVector3& motion) const {
    // The second radius leaves room for being pushed out of an overlap.
    const double around = 2 * mSettings.radius + motion.length() + kGroundGap;
    return {around, around + mShape.getHalfHeight() + mSettings.stepHeight, around};
}

CapsuleMover::Result CapsuleMover::Move(const btVector3& center, const btVector3& motion,
                                        std::vector<Piece> obstacles) {
    mObstacles = std::move(obstacles);
    Result state{center, {}};
    LeaveOverlaps(state.center);
    Slide(state, kUpwards * std::max(0.0, motion.y()), Pass::Up);

    const Result before = state;
    Slide(state, Flat(motion), Pass::Sideways);
    if (state.touches.size() > before.touches.size() && motion.y() <= 0) {
        const auto progress = [&](const Result& after) {
            return (after.center - before.center).dot(Flat(motion).normalized());
        };
        if (auto stepped = StepOver(before, Flat(motion));
            stepped && progress(*stepped) > progress(state) + kNegligible)
            state = std::move(*stepped);
    }

    Slide(state, kUpwards * std::min(0.0, motion.y()), Pass::Down);
    // Any support counts, so that a capsule wedged between steep faces does not gather falling speed for ever.
    const std::optional<Touch> below = Sweep(state.center, -kUpwards * kGroundGap);
    state.grounded = below && (IsGround(*below) || (motion.y() < 0 && state.center.y() > center.y() - kNegligible));
    return state;
}

std::optional<CapsuleMover::Touch> CapsuleMover::Sweep(const btVector3& center, const btVector3& motion) const {
    double length = motion.length();
    if (length < kNegligible)
        return std::nullopt;
    const btVector3 direction = motion / length;
    std::optional<Touch> first;
    for (const Piece& piece : mObstacles)
        if (const auto contact = piece.Sweep(mSweptShape, At(center), direction, length)) {
            first = Touch{piece.solid, *contact, direction};
            length = contact->distance;
        }
    if (first)
        first->contact.distance = std::max(0.0, length + kSkin / first->contact.normal.dot(direction));
    return first;
}

std::optional<CapsuleMover::Touch> CapsuleMover::Advance(Result& state, const btVector3& motion) const {
    const std::optional<Touch> touch = Sweep(state.center, motion);
    state.center += touch ? touch->direction * touch->contact.distance : motion;
    if (touch)
        state.touches.push_back(*touch);
    return touch;
}

void CapsuleMover::LeaveOverlaps(btVector3& center) const {
    for (int attempt = 0; attempt < kMaxSlides; ++attempt) {
        Contact deepest{0, center, kUpwards};
        for (const Piece& piece : mObstacles)
            if (const Contact gap = piece.Separation(mShape, At(center)); gap.distance < deepest.distance)
                deepest = gap;
        if (deepest.distance > -kRounding)
            return;
        center -= deepest.normal * deepest.distance;
    }
}

void CapsuleMover::Slide(Result& state, btVector3 motion, Pass pass) const {
    const btVector3 wanted = motion;
    for (int slide = 0; slide < kMaxSlides && motion.dot(wanted) > 0; ++slide) {
        const std::optional<Touch> touch = Advance(state, motion);
        if (!touch || (pass == Pass::Down && IsGround(*touch)))
            return;

        // What is too steep to walk up acts as an upright wall.
        btVector3 normal = touch->contact.normal;
        if (pass == Pass::Sideways && normal.y() < mGroundCosine && Flat(normal).length() > kNegligible)
            normal = Flat(normal).normalized();
        motion -= touch->direction * touch->contact.distance;
        motion -= normal * motion.dot(normal);
    }
}

std::optional<CapsuleMover::Result> CapsuleMover::StepOver(Result state, const btVector3& motion) const {
    const double startHeight = state.center.y();
    const double feet = startHeight - mShape.getHalfHeight() - mSettings.radius;
    Advance(state, kUpwards * mSettings.stepHeight);
    Slide(state, motion, Pass::Sideways);
    const std::optional<Touch> landing = Advance(state, kUpwards * (startHeight - state.center.y()));
    if (landing && (!IsGround(*landing) || landing->contact.point.y() > feet + mSettings.stepHeight + kGroundGap))
        return std::nullopt;
    return state;
}

bool CapsuleMover::IsGround(const Touch& touch) const {
    const btVector3& normal = touch.contact.normal;
    if (normal.y() >= mGroundCosine)
        return true;
    if (normal.y() <= 0)
        return false;
    // On the edge of a step the contact leans, though the step is level: look at the surface just behind the edge.
    constexpr double kProbe = 0.02;
    const btVector3 above = touch.contact.point - Flat(normal).normalized() * (kProbe / 4) + kUpwards * kProbe;
    const std::optional<Contact> surface = touch.solid->CastRay(above, -kUpwards, 2 * kProbe);
    return surface && surface->normal.y() >= mGroundCosine;
}

} // namespace Engine
