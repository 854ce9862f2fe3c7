#pragma once

#include "engine/physics/internal/bullet/Solid.h"

namespace Engine {

/// One move of an upright capsule among obstacles: it slides along walls, climbs steps and stands on gentle slopes.
class CapsuleMover {
public:
    struct Settings {
        double radius;
        double height;
        double stepHeight;
        double slopeLimit; // Degrees.
    };

    struct Touch {
        const Solid* solid;
        Contact contact;
        btVector3 direction;
    };

    struct Result {
        btVector3 center;
        std::vector<Touch> touches;
        bool grounded = false;
    };

    explicit CapsuleMover(const Settings& settings);

    /// Half the size of the box, around the capsule's centre, outside which nothing can affect that move.
    btVector3 Reach(const btVector3& motion) const;

    Result Move(const btVector3& center, const btVector3& motion, std::vector<Piece> obstacles);

private:
    enum class Pass { Up, Sideways, Down };

    std::optional<Touch> Sweep(const btVector3& center, const btVector3& motion) const;
    std::optional<Touch> Advance(Result& state, const btVector3& motion) const;
    void LeaveOverlaps(btVector3& center) const;
    void Slide(Result& state, btVector3 motion, Pass pass) const;
    std::optional<Result> StepOver(Result state, const btVector3& motion) const;
    bool IsGround(const Touch& touch) const;

    Settings mSettings;
    double mGroundCosine;
    btCapsuleShape mShape;
    btCapsuleShape mSweptShape;
    std::vector<Piece> mObstacles;
};

} // namespace Engine
