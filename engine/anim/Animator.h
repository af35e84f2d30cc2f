// Animator: runs an AnimatorController on its object. Scripts set parameters, poll the states of each
// layer, play and cross-fade states; the scene's animation pass advances it once per frame, calls the
// state behaviours and the events by name, then the root-motion pass (OnAnimatorMove, or the root motion
// applied to the transform) and the IK pass of each layer (OnAnimatorIK).
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorHash.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/AnimatorTypes.h"
#include "engine/anim/HumanBodyBones.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class AnimatorPlayback;
class AnimatorSystem;
struct AnimatorNote;

class Animator : public Behaviour {
public:
    Animator();
    // A copy has the same settings and starts its controller afresh.
    Animator(const Animator& other);
    ~Animator() override;

    static void Describe(TypeBuilder<Animator>& t);

    static int StringToHash(std::string_view name) { return AnimatorStringToHash(name); }

    // The controller; a new one starts at its layers' default states with default parameter values.
    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }
    void SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);
    // Whether the animator has a humanoid bone map.
    bool isHuman() const;

    // Parameters by name or by hash. An unknown parameter, or one of another type, is reported once per
    // controller and left alone; bool and trigger parameters read and write each other.
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    // Moves the value towards the target as a critically damped spring that takes about dampTime.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    void SetFloat(int id, float value, float dampTime, float deltaTime);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    // A trigger stays set until a transition that tests it fires, or until it is reset.
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);

    // States per layer. The next state is the destination of the transition under way (empty otherwise).
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layerIndex) const;
    bool IsInTransition(int layerIndex) const;

    // Jumps take effect at the next animation pass. A state is named by its full path or its short name
    // (or their hashes); layer -1 is the first layer that has it. Play at -infinity keeps a state that
    // already plays and starts any other at its beginning.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = Mathf::NegativeInfinity);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = Mathf::NegativeInfinity);
    // Cross-fade over a fraction of the current state's length; the destination starts at the offset (from
    // its beginning at -infinity). Without an offset, a cross-fade into the state that already plays does
    // nothing; with one, the state restarts through a transition into itself.
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = Mathf::NegativeInfinity);
    void CrossFade(int stateNameHash, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = Mathf::NegativeInfinity);
    // Cross-fade over seconds; the destination starts fixedTimeOffset seconds in.
    void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0.0f);
    void CrossFadeInFixedTime(int stateNameHash, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0.0f);

    // Layers. The first layer always counts fully, whatever its weight.
    int layerCount() const;
    int GetLayerIndex(std::string_view layerName) const;
    std::string GetLayerName(int layerIndex) const;
    float GetLayerWeight(int layerIndex) const;
    void SetLayerWeight(int layerIndex, float weight);

    // Playback
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    AnimatorCullingMode cullingMode() const { return cullingMode_; }
    void SetCullingMode(AnimatorCullingMode mode) { cullingMode_ = mode; }
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
    // Whether the root motion moves the object when no script handles OnAnimatorMove.
    bool applyRootMotion() const { return applyRootMotion_; }
    void SetApplyRootMotion(bool value) { applyRootMotion_ = value; }
    // The root's movement of the latest pass, in world space (read it in OnAnimatorMove).
    Vector3 deltaPosition() const { return deltaPosition_; }
    Quaternion deltaRotation() const { return deltaRotation_; }

    // The transform of a humanoid bone: the bone map of this animator (boneMap) or of its controller
    // names a child transform by path ("Armature/Hips") or by name (found anywhere below the object).
    Transform* GetBoneTransform(HumanBodyBones bone);

    // IK goals, recorded for the pose. They start each frame's IK pass at the animated limb (weight 0),
    // so scripts set them in OnAnimatorIK.
    void SetIKPosition(AvatarIKGoal goal, const Vector3& position);
    Vector3 GetIKPosition(AvatarIKGoal goal) const;
    void SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation);
    Quaternion GetIKRotation(AvatarIKGoal goal) const;
    void SetIKPositionWeight(AvatarIKGoal goal, float value);
    float GetIKPositionWeight(AvatarIKGoal goal) const;
    void SetIKRotationWeight(AvatarIKGoal goal, float value);
    float GetIKRotationWeight(AvatarIKGoal goal) const;
    void SetLookAtPosition(const Vector3& position);
    void SetLookAtWeight(float weight, float bodyWeight = 0.0f, float headWeight = 1.0f,
                         float eyesWeight = 0.0f, float clampWeight = 0.5f);
    Vector3 lookAtPosition() const { return lookAt_.position; }
    float lookAtWeight() const { return lookAt_.weight; }

    // The first state behaviour of type T on any state.
    template <typename T>
    T* GetBehaviour() {
        for (StateMachineBehaviour* b : AllBehaviours())
            if (auto* t = dynamic_cast<T*>(b))
                return t;
        return nullptr;
    }

    // Editor-set: bone name ("Hips") to child transform path or name; entries override the controller's.
    std::map<std::string, std::string, std::less<>> boneMap;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorSystem;

    struct IKGoal {
        Vector3 position;
        Quaternion rotation = Quaternion::identity;
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
    };
    struct LookAt {
        Vector3 position;
        float weight = 0.0f, bodyWeight = 0.0f, headWeight = 1.0f, eyesWeight = 0.0f, clampWeight = 0.5f;
    };

    // One animation pass: called by the scene's animator system.
    void Evaluate(float deltaTime);
    void RunBehaviours(const std::shared_ptr<const AnimatorController>& controller);
    void RunEvents(const std::shared_ptr<const AnimatorController>& controller);
    // Poses the mapped bones from the controller's clips.
    void ApplyPose(const AnimatorPlayback& playback);
    void RootMotionPass();
    void IKPass(const std::shared_ptr<const AnimatorController>& controller);
    void InvokeEvent(const AnimatorController& controller, const AnimatorNote& note);

    AnimatorPlayback* Playback() const;
    void ReplacePlayback(std::unique_ptr<AnimatorPlayback> playback) const;
    // The parameter index of a hash with the wanted type, or -1 after reporting the problem (under its
    // name when the caller gave one).
    int Parameter(int id, AnimatorControllerParameterType wanted, std::string_view name = {}) const;
    float* FloatSlot(int id, std::string_view name) const;
    int* IntSlot(int id, AnimatorControllerParameterType wanted, std::string_view name) const;
    void Damp(float* slot, float value, float dampTime, float deltaTime);
    int LayerForState(int hash, int layer) const;
    void Request(int hash, int layer, bool crossFade, float time, bool fixed, float duration,
                 bool offsetInSeconds);
    void Report(const std::string& key, const std::string& message) const;
    std::vector<StateMachineBehaviour*> AllBehaviours() const;
    // The object's scripts, found again only when its component list changed.
    const std::vector<Ref<MonoBehaviour>>& Scripts();

    // Editor-set
    std::shared_ptr<const AnimatorController> controller_;
    bool applyRootMotion_ = false;
    AnimatorCullingMode cullingMode_ = AnimatorCullingMode::AlwaysAnimate;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;

    // Runtime state
    float speed_ = 1.0f;
    mutable std::unique_ptr<AnimatorPlayback> playback_;
    mutable std::vector<std::unique_ptr<AnimatorPlayback>> retired_;
    mutable bool evaluating_ = false;
    bool rootMoved_ = false;
    std::vector<AnimatorNote> behaviourNotes_;
    std::vector<AnimatorNote> eventNotes_;
    Vector3 deltaPosition_;
    Quaternion deltaRotation_ = Quaternion::identity;
    // The pose root motion last sent to the rigid body, and the physics time it was sent at.
    Vector3 rootTargetPosition_;
    Quaternion rootTargetRotation_ = Quaternion::identity;
    double rootTargetStepTime_ = 0.0;
    bool rootTargetPending_ = false;
    std::array<IKGoal, 4> ikGoals_{};
    LookAt lookAt_;
    mutable std::array<Ref<Transform>, static_cast<size_t>(HumanBodyBones::LastBone)> boneCache_;
    // The posed bones with their rest poses (the local pose each had when first posed), found again when
    // the controller changes; a bone keeps its rest pose across controllers.
    struct PosedBone {
        int bone = 0;
        Ref<Transform> transform;
        Vector3 restPosition;
        Quaternion restRotation = Quaternion::identity;
    };
    std::vector<PosedBone> posedBones_;
    mutable bool posedBonesFound_ = false;
    std::vector<const Component*> scriptsOf_;
    std::vector<Ref<MonoBehaviour>> scripts_;
    AnimatorSystem* system_ = nullptr;
    size_t systemSlot_ = 0;
    mutable bool reportedNoController_ = false;
};

}  // namespace engine
