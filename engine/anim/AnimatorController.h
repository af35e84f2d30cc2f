// AnimatorController: the asset an Animator runs, loaded from JSON (format in docs/animator.md). It holds
// the parameters with their defaults, the layers with their states (paths through sub-state machines,
// tags, speeds, motions, events, behaviours) and transitions, and the humanoid bone map. Immutable once
// loaded and shared by every animator that runs it.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/anim/AnimatorTypes.h"
#include "engine/anim/HumanBodyBones.h"
#include "engine/anim/Motion.h"
#include "engine/core/Object.h"

namespace engine {

struct TypeInfo;

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    int parameter = -1;  // index into the controller's parameters
    float threshold = 0.0f;
};

struct AnimatorStateTransition {
    int destination = -1;  // state index in the layer
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 0.0f;  // normalized time of the source state
    // Duration in seconds, or (not fixed) as a fraction of the source state's length.
    bool hasFixedDuration = true;
    float duration = 0.0f;
    float offset = 0.0f;  // normalized time at which the destination starts
    // Any-state transitions only: whether the transition may restart the state it leads to.
    bool canTransitionToSelf = false;
};

// A call by name at a normalized time of a state. The receiving method takes the argument of its own
// type: the int, float, string or object of the event (nothing for a method without arguments).
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
    Ref<Object> objectReferenceParameter;
};

struct AnimatorControllerState {
    std::string name;      // short name
    std::string fullPath;  // "Layer.Machine.State"
    std::string tag;
    int fullPathHash = 0;
    int shortNameHash = 0;
    int tagHash = 0;
    float speed = 1.0f;
    int speedParameter = -1;  // float parameter multiplying the speed, -1 for none
    bool loop = false;
    Motion motion;
    std::vector<AnimationEvent> events;  // by time
    std::vector<AnimatorStateTransition> transitions;
    std::vector<const TypeInfo*> behaviours;  // StateMachineBehaviour types, made per animator
};

// Finds the object an event's "object" argument names (the data module resolves assets by name).
using AnimatorObjectResolver = std::function<Ref<Object>(const std::string& name)>;

enum class AnimatorLayerBlendingMode { Override = 0, Additive = 1 };

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 0.0f;
    AnimatorLayerBlendingMode blending = AnimatorLayerBlendingMode::Override;
    // The bones the layer animates (bit i for HumanBodyBones i, kRootBit for the root motion); every
    // bone when it has no mask.
    static constexpr std::uint64_t kRootBit = std::uint64_t{1} << 63;
    bool hasMask = false;
    std::uint64_t mask = ~std::uint64_t{0};
    bool ikPass = false;
    int defaultState = 0;
    std::vector<AnimatorControllerState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;

    bool animatesRoot() const { return (mask & kRootBit) != 0; }
    // The state of a full-path or short-name hash; -1 when the layer has none.
    int FindState(int hash) const;

private:
    friend class AnimatorControllerReader;
    std::unordered_map<int, int> stateByHash_;
};

class AnimatorController {
public:
    // Loading logs an error naming the file and the place in it and returns nothing when the data is
    // broken; unknown keys are reported and the rest loads.
    static std::shared_ptr<AnimatorController> Load(const std::filesystem::path& path,
                                                    const AnimatorObjectResolver& resolveObject = {});
    // `source` names the data in messages; the controller's name defaults to it.
    // Clips named by states are read from `clipFolder` (none: only clips written inside the controller).
    static std::shared_ptr<AnimatorController> LoadFromJson(std::string_view json, const std::string& source,
                                                            const AnimatorObjectResolver& resolveObject = {},
                                                            const std::filesystem::path& clipFolder = {});
    // A controller by resource name: "<resourcesRoot>/<name>.controller.json", e.g. "Animators/Human"; its
    // name is the resource name.
    static std::shared_ptr<AnimatorController> LoadResource(const std::filesystem::path& resourcesRoot,
                                                            const std::string& name,
                                                            const AnimatorObjectResolver& resolveObject = {});

    const std::string& name() const { return name_; }
    const std::string& source() const { return source_; }

    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    // The parameter of a name hash; -1 when there is none.
    int FindParameter(int hash) const;
    const std::vector<AnimatorControllerLayer>& layers() const { return layers_; }
    int FindLayer(std::string_view name) const;
    // The child transform path (or name) of each humanoid bone; empty when unmapped.
    const std::array<std::string, static_cast<size_t>(HumanBodyBones::LastBone)>& bones() const {
        return bones_;
    }
    // Whether any state poses the bones through a clip: then the animator writes every mapped bone.
    bool hasClips() const { return hasClips_; }

    // True the first time a key is reported for this controller: problems found while running (a missing
    // event receiver, an unknown parameter) are logged once per controller.
    bool FirstReport(const std::string& key) const { return reported_.insert(key).second; }

private:
    friend class AnimatorControllerReader;

    std::string name_;
    std::string source_;
    std::vector<AnimatorControllerParameter> parameters_;
    std::unordered_map<int, int> parameterByHash_;
    std::vector<AnimatorControllerLayer> layers_;
    std::array<std::string, static_cast<size_t>(HumanBodyBones::LastBone)> bones_;
    bool hasClips_ = false;
    mutable std::unordered_set<std::string> reported_;
};

}  // namespace engine
