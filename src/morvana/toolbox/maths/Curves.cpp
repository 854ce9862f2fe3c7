#include "morvana/toolbox/maths/Curves.h"

#include "engine/base/text/Culture.h"

using namespace Engine;

namespace Morvana {

void BezierPoint::SetTangentAvPoint(Vector3 position) {
    relativeTangentAvPoint = position - point;
    if (mode == TangentPointMode::Mirrored)
        relativeTangentArPoint = point - position;
}

void BezierPoint::SetTangentArPoint(Vector3 position) {
    relativeTangentArPoint = position - point;
    if (mode == TangentPointMode::Mirrored)
        relativeTangentAvPoint = point - position;
}

void BezierPoint::Describe(Type<BezierPoint>& type) {
    type.Setting("point", &BezierPoint::point)
        .Setting("relativeTangentAvPoint", &BezierPoint::relativeTangentAvPoint)
        .Setting("relativeTangentArPoint", &BezierPoint::relativeTangentArPoint)
        .Setting("mode", &BezierPoint::mode);
}

Vector3 BezierCurve::GetInterpolationPoint(const BezierPoint& from, const BezierPoint& to, float t) const {
    const float u = 1 - t;
    return u * u * u * from.point + 3 * u * u * t * from.TangentArPoint() + 3 * u * t * t * to.TangentAvPoint() +
           t * t * t * to.point;
}

Vector3 BezierCurve::GetFirstDerivative(const BezierPoint& from, const BezierPoint& to, float t) const {
    const float u = 1 - t;
    return 3 * u * u * from.relativeTangentArPoint + 6 * u * t * (to.TangentAvPoint() - from.TangentArPoint()) -
           3 * t * t * to.relativeTangentAvPoint;
}

void BezierCurve::GetDistanceCurve(int iteration) {
    distanceCurve = MeasureLengths(iteration, [](float t) { return t; });
    normalizedDistanceCurve = {};
    const float total = distanceCurve.Keys().back().value;
    for (const Curve::Key& key : distanceCurve.Keys())
        normalizedDistanceCurve.AddKey({total > 0 ? key.value / total : 0, key.time});
}

void BezierCurve::TestDistanceCurve(int iteration) {
    testDistanceCurve = MeasureLengths(iteration, [this](float t) { return normalizedDistanceCurve.Evaluate(t); });
}

Curve BezierCurve::MeasureLengths(int iteration, const std::function<float(float)>& parameterAt) const {
    Curve lengths;
    lengths.AddKey({0, 0});
    Vector3 previous = GetPoint(0);
    float t = 0;
    float total = 0;
    for (int i = 0; i < iteration; ++i) {
        t += 1 / float(iteration);
        const Vector3 point = GetPoint(parameterAt(t));
        total += Distance(point, std::exchange(previous, point));
        lengths.AddKey({t, total});
        Log::Info("{}", Culture::Current().Compose("New Key : {0:G5} -> {1:G5}", t, total));
    }
    return lengths;
}

void BezierCurve::Describe(Type<BezierCurve>& type) {
    type.Inherits<AbstractCurve>()
        .Setting("distanceCurve", &BezierCurve::distanceCurve)
        .Setting("normalizedDistanceCurve", &BezierCurve::normalizedDistanceCurve)
        .Setting("testDistanceCurve", &BezierCurve::testDistanceCurve);
}

void BezierCurveBehaviour::Describe(Type<BezierCurveBehaviour>& type) {
    type.Inherits<CurveBehaviour>()
        .Operation("CalculateDistance", &BezierCurveBehaviour::CalculateDistance)
        .Operation("TestDistance", &BezierCurveBehaviour::TestDistance);
}

} // namespace Morvana
