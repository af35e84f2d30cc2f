#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/anim/AnimatorControllerCodec.h"
#include "engine/anim/AnimatorPlayback.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/data/Field.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

std::string HashText(int hash) {
    return "#" + std::to_string(hash);
}

// A bone by path below root, or by name anywhere below it (depth first).
Transform* FindBone(Transform* root, const std::string& path) {
    if (path.find('/') != std::string::npos)
        return root->Find(path);
    for (Transform* child : root->children()) {
        if (child->name() == path)
            return child;
        if (Transform* t = FindBone(child, path))
            return t;
    }
    return nullptr;
}

}  // namespace

Animator::Animator() = default;

Animator::Animator(const Animator& other)
    : Behaviour(other),
      boneMap(other.boneMap),
      controller_(other.controller_),
      applyRootMotion_(other.applyRootMotion_),
      cullingMode_(other.cullingMode_),
      updateMode_(other.updateMode_),
      speed_(other.speed_) {}

Animator::~Animator() {
    if (system_)
        system_->Remove(this);
}

void Animator::Describe(TypeBuilder<Animator>& t) {
    t.Base<Behaviour>();
    Field(t, "controller", &Animator::controller_, std::make_shared<AnimatorControllerCodec>());
    Field(t, "applyRootMotion", &Animator::applyRootMotion_);
    Field(t, "cullingMode", &Animator::cullingMode_);
    Field(t, "updateMode", &Animator::updateMode_);
    Field(t, "boneMap", &Animator::boneMap);
}

void Animator::OnEnable() {
    if (!system_ && gameObject() && gameObject()->scene())
        gameObject()->scene()->System<AnimatorSystem>().Add(this);
}

void Animator::OnDisable() {
    if (system_)
        system_->Remove(this);
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    if (controller == controller_)
        return;
    controller_ = std::move(controller);
    ReplacePlayback(nullptr);
}

// Made on first use, and again when the controller was replaced (also through the described field).
AnimatorPlayback* Animator::Playback() const {
    if (!controller_) {
        if (playback_)
            ReplacePlayback(nullptr);
        return nullptr;
    }
    if (!playback_ || playback_->controllerPtr() != controller_)
        ReplacePlayback(std::make_unique<AnimatorPlayback>(controller_));
    return playback_.get();
}

// A playback replaced during a pass stays alive until the pass ends: its behaviours may be running.
void Animator::ReplacePlayback(std::unique_ptr<AnimatorPlayback> playback) const {
    if (evaluating_ && playback_)
        retired_.push_back(std::move(playback_));
    playback_ = std::move(playback);
    // Another controller may map the bones elsewhere.
    for (auto& bone : boneCache_)
        bone.Reset();
    posedBonesFound_ = false;
}

bool Animator::isHuman() const {
    for (const auto& [bone, path] : boneMap)
        if (!path.empty())
            return true;
    if (!controller_)
        return false;
    for (const std::string& path : controller_->bones())
        if (!path.empty())
            return true;
    return false;
}

void Animator::Report(const std::string& key, const std::string& message) const {
    if (controller_ ? controller_->FirstReport(key) : !reportedNoController_) {
        reportedNoController_ = reportedNoController_ || !controller_;
        Debug::LogWarning("Animator on '" + name() + "': " + message);
    }
}

// ---- Parameters ------------------------------------------------------------------------------------------

int Animator::Parameter(int id, AnimatorControllerParameterType wanted, std::string_view name) const {
    AnimatorPlayback* p = Playback();
    if (!p) {
        Report("", "it has no controller");
        return -1;
    }
    int index = p->controller().FindParameter(id);
    if (index < 0) {
        std::string shown = name.empty() ? HashText(id) : "'" + std::string(name) + "'";
        Report("parameter:" + shown, "parameter " + shown + " does not exist");
        return -1;
    }
    const auto& param = p->controller().parameters()[static_cast<size_t>(index)];
    auto type = param.type;
    bool boolish =
        (type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger) &&
        wanted == AnimatorControllerParameterType::Bool;
    if (type != wanted && !boolish) {
        Report("type:" + param.name + ParameterTypeText(wanted), "parameter '" + param.name + "' is " +
                                                                     ParameterTypeText(type) + ", not " +
                                                                     ParameterTypeText(wanted));
        return -1;
    }
    return index;
}

float* Animator::FloatSlot(int id, std::string_view name) const {
    int i = Parameter(id, AnimatorControllerParameterType::Float, name);
    return i < 0 ? nullptr : &playback_->floats[static_cast<size_t>(i)];
}

int* Animator::IntSlot(int id, AnimatorControllerParameterType wanted, std::string_view name) const {
    int i = Parameter(id, wanted, name);
    return i < 0 ? nullptr : &playback_->ints[static_cast<size_t>(i)];
}

void Animator::Damp(float* slot, float value, float dampTime, float deltaTime) {
    if (!slot)
        return;
    float& velocity = playback_->dampVelocity[static_cast<size_t>(slot - playback_->floats.data())];
    if (dampTime <= 0.0f) {
        *slot = value;
        velocity = 0.0f;
        return;
    }
    *slot = Mathf::SmoothDamp(*slot, value, velocity, dampTime, Mathf::Infinity, deltaTime);
}

float Animator::GetFloat(std::string_view name) const {
    float* v = FloatSlot(StringToHash(name), name);
    return v ? *v : 0.0f;
}
float Animator::GetFloat(int id) const {
    float* v = FloatSlot(id, {});
    return v ? *v : 0.0f;
}
void Animator::SetFloat(std::string_view name, float value) {
    Damp(FloatSlot(StringToHash(name), name), value, 0, 0);
}
void Animator::SetFloat(int id, float value) {
    Damp(FloatSlot(id, {}), value, 0, 0);
}
void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    Damp(FloatSlot(StringToHash(name), name), value, dampTime, deltaTime);
}
void Animator::SetFloat(int id, float value, float dampTime, float deltaTime) {
    Damp(FloatSlot(id, {}), value, dampTime, deltaTime);
}

int Animator::GetInteger(std::string_view name) const {
    int* v = IntSlot(StringToHash(name), AnimatorControllerParameterType::Int, name);
    return v ? *v : 0;
}
int Animator::GetInteger(int id) const {
    int* v = IntSlot(id, AnimatorControllerParameterType::Int, {});
    return v ? *v : 0;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (int* v = IntSlot(StringToHash(name), AnimatorControllerParameterType::Int, name))
        *v = value;
}
void Animator::SetInteger(int id, int value) {
    if (int* v = IntSlot(id, AnimatorControllerParameterType::Int, {}))
        *v = value;
}

bool Animator::GetBool(std::string_view name) const {
    int* v = IntSlot(StringToHash(name), AnimatorControllerParameterType::Bool, name);
    return v && *v != 0;
}
bool Animator::GetBool(int id) const {
    int* v = IntSlot(id, AnimatorControllerParameterType::Bool, {});
    return v && *v != 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (int* v = IntSlot(StringToHash(name), AnimatorControllerParameterType::Bool, name))
        *v = value ? 1 : 0;
}
void Animator::SetBool(int id, bool value) {
    if (int* v = IntSlot(id, AnimatorControllerParameterType::Bool, {}))
        *v = value ? 1 : 0;
}

void Animator::SetTrigger(std::string_view name) {
    if (int* v = IntSlot(StringToHash(name), AnimatorControllerParameterType::Trigger, name))
        *v = 1;
}
void Animator::SetTrigger(int id) {
    if (int* v = IntSlot(id, AnimatorControllerParameterType::Trigger, {}))
        *v = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int* v = IntSlot(StringToHash(name), AnimatorControllerParameterType::Trigger, name))
        *v = 0;
}
void Animator::ResetTrigger(int id) {
    if (int* v = IntSlot(id, AnimatorControllerParameterType::Trigger, {}))
        *v = 0;
}

// ---- States ----------------------------------------------------------------------------------------------

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    AnimatorPlayback* p = Playback();
    if (!p || layerIndex < 0 || layerIndex >= static_cast<int>(p->layers.size()))
        return {};
    return p->Info(layerIndex, p->layers[static_cast<size_t>(layerIndex)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layerIndex) const {
    AnimatorPlayback* p = Playback();
    if (!p || layerIndex < 0 || layerIndex >= static_cast<int>(p->layers.size()))
        return {};
    const auto& layer = p->layers[static_cast<size_t>(layerIndex)];
    return layer.inTransition ? p->Info(layerIndex, layer.next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layerIndex) const {
    AnimatorPlayback* p = Playback();
    if (!p || layerIndex < 0 || layerIndex >= static_cast<int>(p->layers.size()))
        return false;
    return p->layers[static_cast<size_t>(layerIndex)].inTransition;
}

int Animator::LayerForState(int hash, int layer) const {
    AnimatorPlayback* p = Playback();
    if (!p) {
        Report("", "it has no controller");
        return -1;
    }
    const auto& layers = p->controller().layers();
    if (layer >= static_cast<int>(layers.size()) || layer < -1) {
        Report("layer:" + std::to_string(layer), "layer " + std::to_string(layer) + " does not exist");
        return -1;
    }
    if (layer >= 0)
        return layers[static_cast<size_t>(layer)].FindState(hash) >= 0 ? layer : -1;
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i].FindState(hash) >= 0)
            return static_cast<int>(i);
    return -1;
}

void Animator::Request(int hash, int layer, bool crossFade, float time, bool fixed, float duration,
                       bool offsetInSeconds) {
    int l = LayerForState(hash, layer);
    if (l < 0) {
        if (controller_)
            Report("state:" + HashText(hash) + ":" + std::to_string(layer),
                   "state " + HashText(hash) + " not found" +
                       (layer >= 0 ? " in layer " + std::to_string(layer) : std::string()));
        return;
    }
    AnimatorPlayback::Request r;
    r.crossFade = crossFade;
    r.state = playback_->controller().layers()[static_cast<size_t>(l)].FindState(hash);
    r.fixed = fixed;
    r.duration = duration;
    r.offsetInSeconds = offsetInSeconds;
    if (crossFade) {
        r.offset = time;
    } else {
        r.time = time;
    }
    playback_->layers[static_cast<size_t>(l)].request = r;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    int hash = StringToHash(stateName);
    if (controller_ && LayerForState(hash, layer) < 0) {
        Report("state:" + std::string(stateName), "state '" + std::string(stateName) + "' not found");
        return;
    }
    Play(hash, layer, normalizedTime);
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    Request(stateNameHash, layer, false, normalizedTime, false, 0.0f, false);
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    int hash = StringToHash(stateName);
    if (controller_ && LayerForState(hash, layer) < 0) {
        Report("state:" + std::string(stateName), "state '" + std::string(stateName) + "' not found");
        return;
    }
    CrossFade(hash, normalizedTransitionDuration, layer, normalizedTimeOffset);
}

void Animator::CrossFade(int stateNameHash, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    Request(stateNameHash, layer, true, normalizedTimeOffset, false, normalizedTransitionDuration, false);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer,
                                    float fixedTimeOffset) {
    int hash = StringToHash(stateName);
    if (controller_ && LayerForState(hash, layer) < 0) {
        Report("state:" + std::string(stateName), "state '" + std::string(stateName) + "' not found");
        return;
    }
    CrossFadeInFixedTime(hash, fixedTransitionDuration, layer, fixedTimeOffset);
}

void Animator::CrossFadeInFixedTime(int stateNameHash, float fixedTransitionDuration, int layer,
                                    float fixedTimeOffset) {
    Request(stateNameHash, layer, true, fixedTimeOffset, true, fixedTransitionDuration, true);
}

// ---- Layers ----------------------------------------------------------------------------------------------

int Animator::layerCount() const {
    return controller_ ? static_cast<int>(controller_->layers().size()) : 0;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    return controller_ ? controller_->FindLayer(layerName) : -1;
}

std::string Animator::GetLayerName(int layerIndex) const {
    if (!controller_ || layerIndex < 0 || layerIndex >= layerCount())
        return {};
    return controller_->layers()[static_cast<size_t>(layerIndex)].name;
}

float Animator::GetLayerWeight(int layerIndex) const {
    AnimatorPlayback* p = Playback();
    if (!p || layerIndex < 0 || layerIndex >= static_cast<int>(p->layers.size()))
        return 0.0f;
    return p->layers[static_cast<size_t>(layerIndex)].weight;
}

void Animator::SetLayerWeight(int layerIndex, float weight) {
    AnimatorPlayback* p = Playback();
    if (!p || layerIndex < 0 || layerIndex >= static_cast<int>(p->layers.size())) {
        Report("layer:" + std::to_string(layerIndex),
               "layer " + std::to_string(layerIndex) + " does not exist");
        return;
    }
    p->layers[static_cast<size_t>(layerIndex)].weight = weight;
}

std::vector<StateMachineBehaviour*> Animator::AllBehaviours() const {
    std::vector<StateMachineBehaviour*> out;
    if (AnimatorPlayback* p = Playback())
        for (const auto& layer : p->behaviours)
            for (const auto& state : layer)
                for (const auto& b : state)
                    out.push_back(b.get());
    return out;
}

// ---- Bones and IK ----------------------------------------------------------------------------------------

Transform* Animator::GetBoneTransform(HumanBodyBones bone) {
    auto index = static_cast<size_t>(bone);
    if (index >= boneCache_.size() || !transform())
        return nullptr;
    if (Transform* cached = boneCache_[index].get())
        return cached;
    const std::string* path = nullptr;
    auto it = boneMap.find(HumanBodyBonesName(bone));
    if (it != boneMap.end()) {
        path = &it->second;
    } else if (controller_) {
        path = &controller_->bones()[index];
    }
    if (!path || path->empty())
        return nullptr;
    Transform* found = FindBone(transform(), *path);
    boneCache_[index] = found;
    return found;
}

void Animator::SetIKPosition(AvatarIKGoal goal, const Vector3& position) {
    ikGoals_[static_cast<size_t>(goal)].position = position;
}
Vector3 Animator::GetIKPosition(AvatarIKGoal goal) const {
    return ikGoals_[static_cast<size_t>(goal)].position;
}
void Animator::SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation) {
    ikGoals_[static_cast<size_t>(goal)].rotation = rotation;
}
Quaternion Animator::GetIKRotation(AvatarIKGoal goal) const {
    return ikGoals_[static_cast<size_t>(goal)].rotation;
}
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float value) {
    ikGoals_[static_cast<size_t>(goal)].positionWeight = Mathf::Clamp01(value);
}
float Animator::GetIKPositionWeight(AvatarIKGoal goal) const {
    return ikGoals_[static_cast<size_t>(goal)].positionWeight;
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float value) {
    ikGoals_[static_cast<size_t>(goal)].rotationWeight = Mathf::Clamp01(value);
}
float Animator::GetIKRotationWeight(AvatarIKGoal goal) const {
    return ikGoals_[static_cast<size_t>(goal)].rotationWeight;
}
void Animator::SetLookAtPosition(const Vector3& position) {
    lookAt_.position = position;
}
void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight,
                               float clampWeight) {
    lookAt_.weight = Mathf::Clamp01(weight);
    lookAt_.bodyWeight = Mathf::Clamp01(bodyWeight);
    lookAt_.headWeight = Mathf::Clamp01(headWeight);
    lookAt_.eyesWeight = Mathf::Clamp01(eyesWeight);
    lookAt_.clampWeight = Mathf::Clamp01(clampWeight);
}

// ---- The animation pass ----------------------------------------------------------------------------------

void Animator::Evaluate(float deltaTime) {
    AnimatorPlayback* p = Playback();
    if (!p)
        return;
    // Callbacks may replace the controller or destroy the animator; keep what this pass refers to.
    std::shared_ptr<const AnimatorController> controller = controller_;
    Ref<Animator> self = this;
    evaluating_ = true;
    struct EndPass {
        const Animator& a;
        ~EndPass() {
            a.evaluating_ = false;
            a.retired_.clear();
        }
    } endPass{*this};
    behaviourNotes_.clear();
    eventNotes_.clear();
    float dt = deltaTime * speed_;
    if (!std::isfinite(dt))
        dt = 0.0f;
    RootDelta root = p->Advance(dt, behaviourNotes_, eventNotes_);
    if (controller->hasClips())
        ApplyPose(*p);

    Transform* t = transform();
    Quaternion rotation = t->rotation();
    Vector3 up = rotation * Vector3::up;
    deltaRotation_ = root.yaw != 0.0f ? Quaternion::AngleAxis(root.yaw, up) : Quaternion::identity;
    // Along the arc: the step is taken in the heading halfway through the turn.
    Quaternion halfway = root.yaw != 0.0f ? Quaternion::AngleAxis(0.5f * root.yaw, up) * rotation : rotation;
    deltaPosition_ = halfway * root.position;
    rootMoved_ =
        root.yaw != 0.0f || root.position.x != 0.0f || root.position.y != 0.0f || root.position.z != 0.0f;

    if (!behaviourNotes_.empty())
        RunBehaviours(controller);
    if (!self)
        return;
    if (!eventNotes_.empty())
        RunEvents(controller);
    if (!self || !isActiveAndEnabled())
        return;
    RootMotionPass();
    if (!self || !isActiveAndEnabled() || controller_ != controller)
        return;
    IKPass(controller);
}

void Animator::ApplyPose(const AnimatorPlayback& playback) {
    if (!posedBonesFound_) {
        std::vector<PosedBone> found;
        for (int b = 0; b < Pose::kBones; ++b) {
            Transform* t = GetBoneTransform(static_cast<HumanBodyBones>(b));
            if (!t)
                continue;
            PosedBone bone{b, t, t->localPosition(), t->localRotation()};
            for (const PosedBone& known : posedBones_)
                if (known.transform.get() == t)
                    bone = known;
            bone.bone = b;
            found.push_back(bone);
        }
        posedBones_ = std::move(found);
        posedBonesFound_ = true;
    }
    Pose pose;
    playback.SamplePose(pose);
    constexpr int hips = static_cast<int>(HumanBodyBones::Hips);
    for (const PosedBone& bone : posedBones_) {
        Transform* t = bone.transform.get();
        if (!t)
            continue;
        const Vector3 position =
            bone.bone == hips && pose.hasHipsOffset ? bone.restPosition + pose.hipsOffset : bone.restPosition;
        const Quaternion rotation = bone.restRotation * pose.rotations[static_cast<size_t>(bone.bone)];
        // Untouched bones stay clean, so a still figure costs the physics' transform scan nothing.
        if (t->localPosition() != position)
            t->SetLocalPosition(position);
        if (t->localRotation() != rotation)
            t->SetLocalRotation(rotation);
    }
}

void Animator::RunBehaviours(const std::shared_ptr<const AnimatorController>& controller) {
    Ref<Animator> self = this;
    auto notes = std::move(behaviourNotes_);
    behaviourNotes_.clear();
    for (const AnimatorNote& n : notes) {
        if (!self || controller_ != controller || !playback_)
            break;
        for (const auto& b :
             playback_->behaviours[static_cast<size_t>(n.layer)][static_cast<size_t>(n.state)]) {
            switch (n.kind) {
                case AnimatorNote::Kind::Enter:
                    b->OnStateEnter(this, n.info, n.layer);
                    break;
                case AnimatorNote::Kind::Update:
                    b->OnStateUpdate(this, n.info, n.layer);
                    break;
                case AnimatorNote::Kind::Exit:
                    b->OnStateExit(this, n.info, n.layer);
                    break;
                case AnimatorNote::Kind::Event:
                    break;
            }
            if (!self || controller_ != controller || !playback_)
                break;
        }
    }
    if (self && behaviourNotes_.empty())
        behaviourNotes_ = std::move(notes);
}

void Animator::RunEvents(const std::shared_ptr<const AnimatorController>& controller) {
    Ref<Animator> self = this;
    auto notes = std::move(eventNotes_);
    eventNotes_.clear();
    for (const AnimatorNote& n : notes) {
        if (!self || !gameObject()->activeInHierarchy())
            break;
        InvokeEvent(*controller, n);
    }
    if (self && eventNotes_.empty())
        eventNotes_ = std::move(notes);
}

const std::vector<Ref<MonoBehaviour>>& Animator::Scripts() {
    const auto& components = gameObject()->components();
    bool same = components.size() == scriptsOf_.size();
    for (size_t i = 0; same && i < components.size(); ++i)
        same = components[i].get() == scriptsOf_[i];
    if (same)
        return scripts_;
    scriptsOf_.clear();
    scripts_.clear();
    for (const auto& c : components) {
        scriptsOf_.push_back(c.get());
        if (auto* s = dynamic_cast<MonoBehaviour*>(c.get()))
            scripts_.emplace_back(s);
    }
    return scripts_;
}

// The event's method on every script of the object, with the argument of the type it takes.
void Animator::InvokeEvent(const AnimatorController& controller, const AnimatorNote& note) {
    const AnimationEvent& e = *note.event;
    // A copy: a receiver may add or remove scripts.
    std::vector<Ref<MonoBehaviour>> scripts = Scripts();
    int received = 0;
    for (const auto& ref : scripts) {
        MonoBehaviour* script = ref.get();
        if (!script)
            continue;
        const MethodInfo* m = script->GetTypeInfo().FindMethodFor(e.functionName, *script);
        if (!m)
            continue;
        MessageArg arg;
        switch (m->argumentIndex) {
            case 1:
                arg = e.intParameter;
                break;
            case 2:
                arg = e.floatParameter;
                break;
            case 3:
                arg = e.stringParameter;
                break;
            case 4:
                arg = e.intParameter != 0;
                break;
            case 5:
                arg = e.objectReferenceParameter;
                break;
            default:
                break;
        }
        m->invoke(*script, arg);
        ++received;
    }
    if (received == 0 && controller.FirstReport("event:" + e.functionName)) {
        const auto& state =
            controller.layers()[static_cast<size_t>(note.layer)].states[static_cast<size_t>(note.state)];
        Debug::LogError("AnimationEvent '" + e.functionName + "' of state '" + state.fullPath +
                        "' in controller '" + controller.name() + "' has no receiver on '" + name() + "'.");
    }
}

// Scripts that override OnAnimatorMove take the root motion; otherwise it moves the object.
void Animator::RootMotionPass() {
    bool handled = false;
    Ref<Animator> self = this;
    const auto& scripts = Scripts();
    for (size_t i = 0; i < scripts.size(); ++i) {
        if (MonoBehaviour* s = scripts[i].get(); s && s->isActiveAndEnabled())
            handled = s->RunAnimatorMove() || handled;
        if (!self)
            return;
    }
    if (handled || !applyRootMotion_ || !rootMoved_)
        return;
    if (Rigidbody* body = GetComponent<Rigidbody>()) {
        // A body moves in the physics step. Frames that run no step add up on the target still waiting.
        const double stepTime = Runtime::Current() ? Runtime::Current()->time().fixedTime : 0.0;
        const bool waiting = rootTargetPending_ && stepTime == rootTargetStepTime_;
        const Vector3 from = waiting ? rootTargetPosition_ : body->position();
        const Quaternion fromRotation = waiting ? rootTargetRotation_ : body->rotation();
        rootTargetPosition_ = from + deltaPosition_;
        rootTargetRotation_ = deltaRotation_ * fromRotation;
        rootTargetStepTime_ = stepTime;
        rootTargetPending_ = true;
        body->MovePosition(rootTargetPosition_);
        body->MoveRotation(rootTargetRotation_);
        return;
    }
    Transform* t = transform();
    t->SetPositionAndRotation(t->position() + deltaPosition_, deltaRotation_ * t->rotation());
}

void Animator::IKPass(const std::shared_ptr<const AnimatorController>& controller) {
    const auto& layers = controller->layers();
    bool any = false;
    for (const auto& l : layers)
        any = any || l.ikPass;
    if (!any)
        return;
    // Each pass starts from the animated limbs, free of last frame's goals.
    static constexpr HumanBodyBones kLimbs[] = {HumanBodyBones::LeftFoot, HumanBodyBones::RightFoot,
                                                HumanBodyBones::LeftHand, HumanBodyBones::RightHand};
    for (size_t g = 0; g < ikGoals_.size(); ++g) {
        Transform* limb = GetBoneTransform(kLimbs[g]);
        if (!limb)
            limb = transform();
        ikGoals_[g] = IKGoal{limb->position(), limb->rotation(), 0.0f, 0.0f};
    }
    lookAt_ = LookAt{};
    Ref<Animator> self = this;
    for (size_t l = 0; l < layers.size(); ++l) {
        if (!layers[l].ikPass)
            continue;
        const auto& scripts = Scripts();
        for (size_t i = 0; i < scripts.size(); ++i) {
            if (MonoBehaviour* s = scripts[i].get(); s && s->isActiveAndEnabled())
                s->OnAnimatorIK(static_cast<int>(l));
            if (!self || controller_ != controller)
                return;
        }
    }
}

}  // namespace engine
