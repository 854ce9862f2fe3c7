#pragma once

#include "engine/scene/Component.h"

namespace Morvana {

/// A curve through a list of points. Its parameter runs from 0 to 1 and gives each segment the same share.
template <class T>
class AbstractCurve {
public:
    std::vector<T> curvePointList;

    virtual ~AbstractCurve() = default;

    void Add(T point) { curvePointList.push_back(std::move(point)); }
    int Count() const { return int(curvePointList.size()); }
    T& operator[](int index) { return curvePointList.at(index); }
    const T& operator[](int index) const { return curvePointList.at(index); }

    Engine::Vector3 GetPoint(float t) const {
        if (!(t > 0) || t >= 1)
            return PointToVector3((*this)[t >= 1 ? Count() - 1 : 0]);
        const auto [segment, local] = Locate(t);
        return GetInterpolationPoint((*this)[segment], (*this)[segment + 1], local);
    }

    /// The derivative by the segment's own parameter.
    Engine::Vector3 GetVelocity(float t) const {
        const auto [segment, local] = Locate(Engine::Clamp01(t));
        return GetFirstDerivative((*this)[segment], (*this)[segment + 1], local);
    }

    virtual Engine::Vector3 GetInterpolationPoint(const T& from, const T& to, float t) const = 0;
    virtual Engine::Vector3 GetFirstDerivative(const T& from, const T& to, float t) const = 0;
    virtual Engine::Vector3 PointToVector3(const T& point) const = 0;

    static void Describe(Engine::Type<AbstractCurve>& type) {
        type.Setting("curvePointList", &AbstractCurve::curvePointList);
    }

private:
    std::pair<int, float> Locate(float t) const {
        const float scaled = t * float(Count() - 1);
        const int segment = std::min(Engine::FloorToInt(scaled), Count() - 2);
        return {segment, scaled - float(segment)};
    }
};

/// A point of a Bézier curve, with a handle towards the previous point ("Av") and one towards the next ("Ar").
struct BezierPoint {
    enum class TangentPointMode { Free, Mirrored };

    Engine::Vector3 point;
    Engine::Vector3 relativeTangentAvPoint{-1, 0, 0};
    Engine::Vector3 relativeTangentArPoint{1, 0, 0};
    TangentPointMode mode = TangentPointMode::Mirrored;

    // The handles as positions. Moving one of a mirrored point moves the other too.
    Engine::Vector3 TangentAvPoint() const { return point + relativeTangentAvPoint; }
    Engine::Vector3 TangentArPoint() const { return point + relativeTangentArPoint; }
    void SetTangentAvPoint(Engine::Vector3 position);
    void SetTangentArPoint(Engine::Vector3 position);

    static void Describe(Engine::Type<BezierPoint>& type);
};

class BezierCurve : public AbstractCurve<BezierPoint> {
public:
    /// From the parameter to the length travelled.
    Engine::Curve distanceCurve;
    /// From the fraction of the length to the parameter: what moves along the curve at constant speed.
    Engine::Curve normalizedDistanceCurve;
    /// The length travelled by way of the former; nearly straight when that is good.
    Engine::Curve testDistanceCurve;

    void GetDistanceCurve(int iteration = 500);
    void TestDistanceCurve(int iteration = 500);

    Engine::Vector3 GetInterpolationPoint(const BezierPoint& from, const BezierPoint& to, float t) const override;
    Engine::Vector3 GetFirstDerivative(const BezierPoint& from, const BezierPoint& to, float t) const override;
    Engine::Vector3 PointToVector3(const BezierPoint& point) const override { return point.point; }

    static void Describe(Engine::Type<BezierCurve>& type);

private:
    Engine::Curve MeasureLengths(int iteration, const std::function<float(float)>& parameterAt) const;
};

class Vector3LinearCurve : public AbstractCurve<Engine::Vector3> {
public:
    using Vector3 = Engine::Vector3;

    Vector3 GetInterpolationPoint(const Vector3& from, const Vector3& to, float t) const override {
        return Engine::Lerp(from, to, t);
    }

    Vector3 GetFirstDerivative(const Vector3& from, const Vector3& to, float) const override { return to - from; }
    Vector3 PointToVector3(const Vector3& point) const override { return point; }
};

/// A curve in its object's own space, that answers in world space.
template <class Line>
class CurveBehaviour : public Engine::Component {
public:
    Line line;

    Engine::Vector3 GetPoint(float t) const { return GetObject().TransformPoint(line.GetPoint(t)); }
    /// Turned, but not scaled.
    Engine::Vector3 GetVelocity(float t) const { return GetObject().TransformDirection(line.GetVelocity(t)); }
    Engine::Vector3 GetDirection(float t) const { return GetVelocity(t).Normalized(); }

    static void Describe(Engine::Type<CurveBehaviour>& type) { type.Setting("line", &CurveBehaviour::line); }
};

class BezierCurveBehaviour : public CurveBehaviour<BezierCurve> {
public:
    void CalculateDistance() { line.GetDistanceCurve(); }
    void TestDistance() { line.TestDistanceCurve(); }

    static void Describe(Engine::Type<BezierCurveBehaviour>& type);
};

class Vector3LinearCurveBehaviour : public CurveBehaviour<Vector3LinearCurve> {};

} // namespace Morvana
