/*
 * Keeps the clocks of a run: one that follows the device, a scaled one, and one that counts
 * physics steps behind it. `BeginFrame` moves the first two once a frame; `BeginPhysicsStep`,
 * repeated until it returns false, then lets physics catch up with the scaled one.
 */
#include "engine/scene/Time.h"

#include "engine/base/PerRun.h"
#include "engine/device/Device.h"

namespace Engine::Time {

namespace {

/// After a hitch, animations slow down rather than jump.
constexpr double kLongestFrame = 1.0 / 3;
constexpr double kShortestFrame = 1e-5;
/// The weight of the latest frame in the smoothed duration: about the last ten frames count.
constexpr double kSmoothing = 0.2;

struct Clock {
    double start = Device::Current().steadySeconds();
    double lastFrame = start;
    double fixedStep = 0;
    double unscaledDelta = 1.0 / 60;
    double delta = unscaledDelta;
    double smoothedDelta = unscaledDelta;
    double unscaledNow = 0;
    double now = 0;
    double physicsNow = 0;
    bool inPhysicsStep = false;
    /// On the clock of `Real`.
    double frameStart = 0;
    float scale = 1;
    long frames = 0;
    int targetFrameRate = -1;
    int captureFrameRate = 0;
};

PerRun<Clock> clock;

} // namespace

float Delta() {
    return clock->inPhysicsStep ? kPhysicsStep : float(clock->delta);
}

float UnscaledDelta() {
    return float(clock->unscaledDelta);
}

double SmoothedDelta() {
    return clock->smoothedDelta;
}

double Now() {
    return clock->now;
}

double UnscaledNow() {
    return clock->unscaledNow;
}

double Real() {
    // Read before the device: if this access makes the clock, its start must not be later than the
    // time below.
    const double start = clock->start;
    return Device::Current().steadySeconds() - start;
}

double FrameStart() {
    return clock->frames > 0 ? clock->frameStart : Real();
}

long FrameCount() {
    return clock->frames;
}

float Scale() {
    return clock->scale;
}

void SetScale(float scale) {
    // Anything not above 0, NaN included, stops the scaled clock; 250 becomes 100.
    clock->scale = scale > 0 ? std::min(scale, 100.f) : 0;
}

int TargetFrameRate() {
    return clock->targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    clock->targetFrameRate = framesPerSecond;
}

int CaptureFrameRate() {
    return clock->captureFrameRate;
}

void SetCaptureFrameRate(int framesPerSecond) {
    clock->captureFrameRate = std::max(framesPerSecond, 0);
}

void UseFixedStep(double seconds) {
    clock->fixedStep = clock->unscaledDelta = clock->delta = seconds;
    // With the start at 0 and the device reading `UnscaledNow`, `Real` gives the sum of the steps
    // too.
    clock->start = 0;
    Device::Current().steadySeconds = &UnscaledNow;
}

void Detail::BeginFrame() {
    Clock& c = *clock;
    const double steady = Device::Current().steadySeconds();
    if (c.captureFrameRate > 0)
        c.unscaledDelta = 1.0 / c.captureFrameRate;
    else if (c.fixedStep > 0)
        c.unscaledDelta = c.fixedStep;
    else
        c.unscaledDelta = Clamp(steady - c.lastFrame, kShortestFrame, kLongestFrame);
    // Kept up in every mode, so that the first frame after a capture does not count the whole
    // capture.
    c.lastFrame = steady;
    c.delta = c.unscaledDelta * c.scale;
    // From 0.020, a frame of 0.030 gives 0.022.
    c.smoothedDelta += (c.unscaledDelta - c.smoothedDelta) * kSmoothing;
    c.unscaledNow += c.unscaledDelta;
    c.now += c.delta;
    ++c.frames;
    c.frameStart = Real();
}

bool Detail::BeginPhysicsStep() {
    // With `now` 2.5 steps ahead, two calls return true and the third false, which also gives
    // `Delta` back to the frame; the half step stays for later.
    clock->inPhysicsStep = clock->physicsNow + kPhysicsStep <= clock->now;
    if (clock->inPhysicsStep)
        clock->physicsNow += kPhysicsStep;
    return clock->inPhysicsStep;
}

} // namespace Engine::Time
