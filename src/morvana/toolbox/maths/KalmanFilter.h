#pragma once

#include "engine/base/maths/Vector.h"
#include "engine/reflect/Type.h"

namespace Morvana {

/// A one-dimensional Kalman filter with a constant model: the estimate is only corrected by the measurements, so it
/// becomes a slow average of them as its variance shrinks.
class KalmanFilter {
public:
    /// Process noise variance, added at each step.
    float Q = 0.000001f;
    /// Measurement noise variance.
    float R = 0.01f;

    /// One predict-and-correct step; the new estimate.
    float update(float measurement);
    void Reset();

    float Estimate() const { return X; }
    float Gain() const { return K; }
    float Variance() const { return P; }

    static void Describe(Engine::Type<KalmanFilter>& type);

private:
    float P = 1;
    float K = 0;
    float X = 0;
};

/// The same filter on each component of a vector, with one variance and gain for the three.
class KalmanFilterVector3 {
public:
    float Q = 0.000001f;
    float R = 0.01f;

    Engine::Vector3 update(Engine::Vector3 measurement);
    void Reset();

    Engine::Vector3 Estimate() const { return X; }
    float Gain() const { return K; }

    static void Describe(Engine::Type<KalmanFilterVector3>& type);

private:
    float P = 1;
    float K = 0;
    Engine::Vector3 X;
};

} // namespace Morvana
