/*
 * Hands the motion module's component types to the engine's registry through one function, grouped
 * into calls by theme. No data passes between the calls, and the function keeps no record of
 * having run, so a second call would repeat them all.
 */
#include "morvana/motion/Register.h"

#include "morvana/motion/AnimatedItemSpawner.h"
#include "morvana/motion/AnimationPanel.h"
#include "morvana/motion/AnimatorHelpers.h"
#include "morvana/motion/AudioTriggers.h"
#include "morvana/motion/CameraAnimation.h"
#include "morvana/motion/CaptureTransformAnimationClip.h"
#include "morvana/motion/EqualizerAnimator.h"
#include "morvana/motion/Manipulators.h"
#include "morvana/motion/SaveAnimatorsState.h"
#include "morvana/motion/SmallMotions.h"
#include "morvana/motion/StateMachineMessages.h"
#include "morvana/motion/SunAndClocks.h"
#include "morvana/motion/TimelinePhaseButtons.h"
#include "morvana/motion/Tweens.h"
#include "morvana/motion/WheelAnimation.h"

using namespace Engine;

namespace Morvana {

void RegisterMotion() {
    // The types are template arguments, so each needs its header included above; a misspelled name
    // stops the build instead of failing at run time.
    RegisterTypes<TweenAudioSource, TweenMaterialColor, TweenMaterialColorMulti, TweenMaterialValue>();
    RegisterTypes<MessageEventStateMachineBehaviour, MessageEventStateMachine, WaitStateMachineBehaviour,
                  WaitStateMachine>();
    RegisterTypes<ControlAnimation, AnimatorBooleanHelper, CheckAnimationState, DisableWithAnimation>();
    RegisterTypes<CameraAnimation, CaptureTransformAnimationClip, SaveAnimatorsState, AnimationPanel>();
    RegisterTypes<WheelAnimation, MoveObject, FloatingTransform, TransformNoise, RotateBehaviour, MoveUV,
                  ParticlesHelper, ForwardFloatValue>();
    RegisterTypes<SunTimeController, AnalogClock, TextClock>();
    // EqualizerAnimator is listed without its nested Advanced, which has a Describe of its own;
    // the same goes for SaveAnimatorsState and its list item.
    RegisterTypes<AudioSoundPlayTrigger, SnapshotTrigger, SnapshotActivator, EqualizerAnimator>();
    RegisterTypes<AnimatedItemSpawner, AnimatedItemLife>();
    RegisterTypes<MoveObjectLocalSpace, MoveObjectsTS, RotateObjectCamLayerSpace, RotateObjectsTS,
                  TouchControlAnimation>();
    RegisterTypes<TimelineUiPhaseBtnController>();
}

} // namespace Morvana
