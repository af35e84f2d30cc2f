// engine/anim: animator controllers as data (states in sub-state machines, transitions, blend trees, root
// motion, events by name), keyframed clips that pose a humanoid's bones through those states, the Animator
// component and the per-scene animation pass.
#pragma once

#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorHash.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/AnimatorTypes.h"
#include "engine/anim/HumanBodyBones.h"
#include "engine/anim/Pose.h"
#include "engine/anim/StateMachineBehaviour.h"
