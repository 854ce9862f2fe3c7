#pragma once

/// The clocks of the frame loop, in seconds. All but `Real` stand still within a frame.
namespace Engine::Time {

inline constexpr float kPhysicsStep = 0.02f;

/// The last frame's duration times the scale; during a physics step, that step's.
float Delta();
/// Never 0.
float UnscaledDelta();
/// The unscaled frame duration averaged over the last few frames, so that a rate read from it does not jitter.
/// Never 0.
double SmoothedDelta();

/// Since the start of the run.
double Now();
double UnscaledNow();
double Real();
/// When the logic of the current frame began, on the clock of `Real`; before the first frame, `Real` itself.
double FrameStart();

/// 0 before the first frame.
long FrameCount();

float Scale();
void SetScale(float scale);

/// The frames per second that the application asks of the frame loop; 0 or less leaves the loop at its own pace.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// With a rate above 0, each frame advances game time by exactly 1 / rate, however long it really took, so that a
/// recording of the frames plays at the pace of the presentation. 0 turns it off.
int CaptureFrameRate();
void SetCaptureFrameRate(int framesPerSecond);

/// Makes each frame last exactly `seconds`, and the device's steady clock follow the frames.
void UseFixedStep(double seconds);

namespace Detail {
void BeginFrame();
/// Whether another physics step is due; `Delta` is that step's until it says no.
bool BeginPhysicsStep();
} // namespace Detail

} // namespace Engine::Time
