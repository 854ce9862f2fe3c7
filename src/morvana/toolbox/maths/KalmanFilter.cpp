#include "morvana/toolbox/maths/KalmanFilter.h"

using namespace Engine;

namespace Morvana {

namespace {

/// Advances the variance by one step and gives the gain of that step.
float Step(float& P, float Q, float R) {
    const float predicted = P + Q;
    P = R * predicted / (predicted + R);
    return predicted / (predicted + R);
}

} // namespace

float KalmanFilter::update(float measurement) {
    K = Step(P, Q, R);
    X += K * (measurement - X);
    return X;
}

void KalmanFilter::Reset() {
    P = 1;
    X = 0;
}

void KalmanFilter::Describe(Type<KalmanFilter>& type) {
    type.Setting("Q", &KalmanFilter::Q)
        .Setting("R", &KalmanFilter::R)
        .Setting("P", &KalmanFilter::P)
        .Setting("K", &KalmanFilter::K)
        .Setting("X", &KalmanFilter::X);
}

Vector3 KalmanFilterVector3::update(Vector3 measurement) {
    K = Step(P, Q, R);
    X += (measurement - X) * K;
    return X;
}

void KalmanFilterVector3::Reset() {
    P = 1;
    X = {};
}

void KalmanFilterVector3::Describe(Type<KalmanFilterVector3>& type) {
    type.Setting("Q", &KalmanFilterVector3::Q)
        .Setting("R", &KalmanFilterVector3::R)
        .Setting("P", &KalmanFilterVector3::P)
        .Setting("K", &KalmanFilterVector3::K)
        .Setting("X", &KalmanFilterVector3::X);
}

} // namespace Morvana
