// Reads controller assets from JSON. Every problem names the source and the place in it; a broken
// controller is not loaded, unknown keys are reported and skipped.
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorHash.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/JsonText.h"
#include "engine/data/ProblemLog.h"
#include "engine/data/ScalarCodecs.h"

namespace engine {
namespace {

using json = nlohmann::json;

struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace

class AnimatorControllerReader {
public:
    AnimatorControllerReader(std::string source, const AnimatorObjectResolver& resolve,
                             std::filesystem::path clipFolder)
        : source_(std::move(source)), resolve_(resolve), clipFolder_(std::move(clipFolder)) {}

    std::shared_ptr<AnimatorController> Read(const json& root, const std::string& defaultName) {
        try {
            auto controller = std::make_shared<AnimatorController>();
            c_ = controller.get();
            c_->source_ = source_;
            if (!root.is_object())
                Fail("a controller is a JSON object");
            Known(root, {"name", "parameters", "layers", "bones"});
            c_->name_ = String(root, "name", defaultName);
            ReadParameters(root);
            ReadLayers(root);
            ReadBones(root);
            return controller;
        } catch (const LoadError& e) {
            Debug::LogError(e.what());
            return nullptr;
        }
    }

private:
    // Where in the data the reader is, for messages.
    class Scope {
    public:
        Scope(const AnimatorControllerReader& r, std::string where) : r_(r) {
            r_.where_.push_back(std::move(where));
        }
        ~Scope() { r_.where_.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        const AnimatorControllerReader& r_;
    };

    struct PendingState {
        int index;
        const json* data;
        std::string machinePath;
    };

    std::string Message(const std::string& what) const {
        std::string out = source_ + ": ";
        for (size_t i = 0; i < where_.size(); ++i)
            out += where_[i] + (i + 1 < where_.size() ? " > " : ": ");
        return out + what;
    }
    [[noreturn]] void Fail(const std::string& what) const { throw LoadError(Message(what)); }
    void Report(const std::string& what) const { problems_.Add(Message(what)); }

    void Known(const json& object, std::initializer_list<std::string_view> keys) const {
        for (const auto& [key, value] : object.items()) {
            bool known = false;
            for (std::string_view k : keys)
                known = known || k == key;
            if (!known)
                Report("unknown key '" + key + "'");
        }
    }

    static const json* Find(const json& object, const char* key) {
        auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    }
    float Number(const json& v, const std::string& what) const {
        if (!v.is_number())
            Fail(what + " must be a number");
        double d = v.get<double>();
        if (!std::isfinite(d))
            Fail(what + " must be finite");
        if (!FitsFloat(d))
            Fail(what + " is out of the range of a float");
        return static_cast<float>(d);
    }
    float Number(const json& object, const char* key, float fallback) const {
        const json* v = Find(object, key);
        return v ? Number(*v, std::string("'") + key + "'") : fallback;
    }
    bool Bool(const json& object, const char* key, bool fallback) const {
        const json* v = Find(object, key);
        if (!v)
            return fallback;
        if (!v->is_boolean())
            Fail(std::string("'") + key + "' must be true or false");
        return v->get<bool>();
    }
    std::string String(const json& object, const char* key, const std::string& fallback) const {
        const json* v = Find(object, key);
        if (!v)
            return fallback;
        if (!v->is_string())
            Fail(std::string("'") + key + "' must be a string");
        return v->get<std::string>();
    }
    std::string RequiredName(const json& object) const {
        std::string name = String(object, "name", "");
        if (name.empty())
            Fail("'name' is missing");
        return name;
    }
    const json* Array(const json& object, const char* key) const {
        const json* v = Find(object, key);
        if (v && !v->is_array())
            Fail(std::string("'") + key + "' must be a list");
        return v;
    }
    void RequireObject(const json& v, const std::string& what) const {
        if (!v.is_object())
            Fail(what + " must be a JSON object");
    }
    Vector3 Vector(const json& v, const std::string& what) const {
        if (!v.is_array() || v.size() != 3)
            Fail(what + " must be a list of three numbers");
        return {Number(v[0], what), Number(v[1], what), Number(v[2], what)};
    }
    float NormalizedTime(const json& v, const std::string& what) const {
        float t = Number(v, what);
        if (t < 0.0f || t > 1.0f)
            Fail(what + " must be within 0..1");
        return t;
    }

    // ---- Parameters ----------------------------------------------------------------------------------

    void ReadParameters(const json& root) {
        const json* list = Array(root, "parameters");
        if (!list)
            return;
        for (size_t i = 0; i < list->size(); ++i) {
            const json& p = (*list)[i];
            Scope scope(*this, "parameters[" + std::to_string(i) + "]");
            RequireObject(p, "a parameter");
            Known(p, {"name", "type", "default"});
            AnimatorControllerParameter param;
            param.name = RequiredName(p);
            param.nameHash = AnimatorStringToHash(param.name);
            std::string type = String(p, "type", "");
            if (type == "float") {
                param.type = AnimatorControllerParameterType::Float;
                param.defaultFloat = Number(p, "default", 0.0f);
            } else if (type == "int") {
                param.type = AnimatorControllerParameterType::Int;
                float d = Number(p, "default", 0.0f);
                if (d != std::floor(d) || std::fabs(d) > 2.0e9f)
                    Fail("'default' of an int must be a whole number");
                param.defaultInt = static_cast<int>(d);
            } else if (type == "bool" || type == "trigger") {
                param.type = type == "bool" ? AnimatorControllerParameterType::Bool
                                            : AnimatorControllerParameterType::Trigger;
                param.defaultBool = Bool(p, "default", false);
            } else {
                Fail("'type' must be \"float\", \"int\", \"bool\" or \"trigger\"");
            }
            auto [it, added] =
                c_->parameterByHash_.emplace(param.nameHash, static_cast<int>(c_->parameters_.size()));
            if (!added) {
                const std::string& other = c_->parameters_[static_cast<size_t>(it->second)].name;
                Fail(other == param.name
                         ? "parameter '" + param.name + "' is declared twice"
                         : "parameters '" + other + "' and '" + param.name + "' have the same hash");
            }
            c_->parameters_.push_back(std::move(param));
        }
    }

    int Parameter(const std::string& name, std::initializer_list<AnimatorControllerParameterType> allowed,
                  const std::string& use) const {
        int index = c_->FindParameter(AnimatorStringToHash(name));
        if (index < 0 || c_->parameters_[static_cast<size_t>(index)].name != name)
            Fail("unknown parameter '" + name + "'");
        auto type = c_->parameters_[static_cast<size_t>(index)].type;
        for (auto t : allowed)
            if (t == type)
                return index;
        Fail("parameter '" + name + "' is " + ParameterTypeText(type) + " and cannot be used " + use);
    }

    // ---- Layers and state machines --------------------------------------------------------------------

    void ReadLayers(const json& root) {
        const json* list = Array(root, "layers");
        if (!list || list->empty())
            Fail("a controller needs at least one layer");
        std::vector<std::vector<PendingState>> pending(list->size());
        for (size_t i = 0; i < list->size(); ++i) {
            const json& l = (*list)[i];
            Scope scope(*this, "layers[" + std::to_string(i) + "]");
            RequireObject(l, "a layer");
            Known(l, {"name", "weight", "blending", "mask", "ikPass", "defaultState", "states",
                      "stateMachines", "anyStateTransitions"});
            AnimatorControllerLayer layer;
            layer.name = RequiredName(l);
            if (layer.name.find('.') != std::string::npos)
                Fail("a layer name cannot contain '.'");
            if (c_->FindLayer(layer.name) >= 0)
                Fail("layer '" + layer.name + "' is declared twice");
            layer.defaultWeight = Number(l, "weight", i == 0 ? 1.0f : 0.0f);
            if (layer.defaultWeight < 0.0f || layer.defaultWeight > 1.0f)
                Fail("'weight' must be within 0..1");
            std::string blending = String(l, "blending", "override");
            if (blending == "override") {
                layer.blending = AnimatorLayerBlendingMode::Override;
            } else if (blending == "additive") {
                layer.blending = AnimatorLayerBlendingMode::Additive;
            } else {
                Fail("'blending' must be \"override\" or \"additive\"");
            }
            layer.ikPass = Bool(l, "ikPass", false);
            ReadMask(l, layer);
            c_->layers_.push_back(std::move(layer));
        }
        // States first (transitions may lead into any layer state), then their contents.
        for (size_t i = 0; i < list->size(); ++i) {
            Scope scope(*this, "layer '" + c_->layers_[i].name + "'");
            machines_.clear();
            AnimatorControllerLayer& layer = c_->layers_[i];
            layer.defaultState = CollectMachine(layer, (*list)[i], layer.name, pending[i]);
            IndexShortNames(layer);
            for (const PendingState& p : pending[i])
                ReadState(layer, p);
            if (const json* any = Array((*list)[i], "anyStateTransitions")) {
                for (size_t t = 0; t < any->size(); ++t) {
                    Scope ts(*this, "anyStateTransitions[" + std::to_string(t) + "]");
                    layer.anyStateTransitions.push_back(ReadTransition(layer, (*any)[t], layer.name, true));
                }
            }
        }
    }

    void ReadMask(const json& l, AnimatorControllerLayer& layer) const {
        const json* mask = Array(l, "mask");
        if (!mask)
            return;
        layer.hasMask = true;
        layer.mask = 0;
        for (const json& entry : *mask) {
            if (!entry.is_string())
                Fail("'mask' lists bone names");
            std::string name = entry.get<std::string>();
            if (name == "Root") {
                layer.mask |= AnimatorControllerLayer::kRootBit;
            } else if (auto bone = HumanBodyBonesFromName(name)) {
                layer.mask |= std::uint64_t{1} << static_cast<int>(*bone);
            } else {
                Fail("unknown bone '" + name + "' in 'mask'");
            }
        }
    }

    // Adds the machine's states (and those of its sub-machines) and returns its default state.
    int CollectMachine(AnimatorControllerLayer& layer, const json& m, const std::string& path,
                       std::vector<PendingState>& pending) {
        int first = -1;
        if (const json* states = Array(m, "states")) {
            for (size_t i = 0; i < states->size(); ++i) {
                const json& s = (*states)[i];
                Scope scope(*this, path + " states[" + std::to_string(i) + "]");
                RequireObject(s, "a state");
                AnimatorControllerState state;
                state.name = RequiredName(s);
                if (state.name.find('.') != std::string::npos)
                    Fail("a state name cannot contain '.'");
                state.fullPath = path + "." + state.name;
                if (machines_.count(state.fullPath) || HasState(layer, state.fullPath))
                    Fail("'" + state.fullPath + "' is declared twice");
                state.fullPathHash = AnimatorStringToHash(state.fullPath);
                state.shortNameHash = AnimatorStringToHash(state.name);
                if (state.fullPathHash == 0)
                    Fail("the path of this state hashes to 0; rename it");
                int index = static_cast<int>(layer.states.size());
                auto [it, added] = layer.stateByHash_.emplace(state.fullPathHash, index);
                if (!added)
                    Fail("states '" + layer.states[static_cast<size_t>(it->second)].fullPath + "' and '" +
                         state.fullPath + "' have the same hash");
                if (first < 0)
                    first = index;
                pending.push_back({index, &s, path});
                layer.states.push_back(std::move(state));
            }
        }
        int firstChild = -1;
        if (const json* subs = Array(m, "stateMachines")) {
            for (size_t i = 0; i < subs->size(); ++i) {
                const json& sub = (*subs)[i];
                Scope scope(*this, path + " stateMachines[" + std::to_string(i) + "]");
                RequireObject(sub, "a state machine");
                Known(sub, {"name", "defaultState", "states", "stateMachines"});
                std::string name = RequiredName(sub);
                if (name.find('.') != std::string::npos)
                    Fail("a state machine name cannot contain '.'");
                std::string subPath = path + "." + name;
                if (machines_.count(subPath) || HasState(layer, subPath))
                    Fail("'" + subPath + "' is declared twice");
                machines_[subPath] = -1;  // reserved while its contents are read
                int d = CollectMachine(layer, sub, subPath, pending);
                machines_[subPath] = d;
                if (firstChild < 0)
                    firstChild = d;
            }
        }
        std::string wanted = String(m, "defaultState", "");
        if (!wanted.empty()) {
            std::string full = path + "." + wanted;
            for (size_t i = 0; i < layer.states.size(); ++i)
                if (layer.states[i].fullPath == full)
                    return static_cast<int>(i);
            auto it = machines_.find(full);
            if (it != machines_.end() && it->second >= 0)
                return it->second;
            Fail("default state '" + wanted + "' of '" + path + "' not found");
        }
        if (first >= 0)
            return first;
        if (firstChild >= 0)
            return firstChild;
        Fail("state machine '" + path + "' has no states");
    }

    // Short names find states too, when they are unique in the layer.
    static void IndexShortNames(AnimatorControllerLayer& layer) {
        std::unordered_map<int, int> shorts;
        std::unordered_set<int> repeated;
        for (size_t i = 0; i < layer.states.size(); ++i)
            if (!shorts.emplace(layer.states[i].shortNameHash, static_cast<int>(i)).second)
                repeated.insert(layer.states[i].shortNameHash);
        for (const auto& [hash, index] : shorts)
            if (!repeated.count(hash))
                layer.stateByHash_.emplace(hash, index);
    }

    static bool HasState(const AnimatorControllerLayer& layer, const std::string& fullPath) {
        for (const auto& s : layer.states)
            if (s.fullPath == fullPath)
                return true;
        return false;
    }

    // A transition's target: a full path, a path relative to the source's machine, or a short name that
    // is unique in the layer; a state machine stands for its default state.
    int ResolveTarget(const AnimatorControllerLayer& layer, const std::string& name,
                      const std::string& from) const {
        for (const std::string& candidate : {name, from + "." + name}) {
            for (size_t i = 0; i < layer.states.size(); ++i)
                if (layer.states[i].fullPath == candidate)
                    return static_cast<int>(i);
            auto it = machines_.find(candidate);
            if (it != machines_.end())
                return it->second;
        }
        int found = -1;
        for (size_t i = 0; i < layer.states.size(); ++i) {
            if (layer.states[i].name != name)
                continue;
            if (found >= 0)
                Fail("'" + name + "' names several states; give its path");
            found = static_cast<int>(i);
        }
        if (found < 0)
            Fail("no state or state machine '" + name + "'");
        return found;
    }

    // ---- States -----------------------------------------------------------------------------------------

    void ReadState(AnimatorControllerLayer& layer, const PendingState& p) {
        const json& s = *p.data;
        AnimatorControllerState& state = layer.states[static_cast<size_t>(p.index)];
        Scope scope(*this, "state '" + state.fullPath + "'");
        Known(s, {"name", "tag", "speed", "speedParameter", "loop", "length", "velocity", "turnRate", "clip",
                  "blendTree", "events", "behaviours", "transitions"});
        state.tag = String(s, "tag", "");
        state.tagHash = AnimatorStringToHash(state.tag);
        state.speed = Number(s, "speed", 1.0f);
        std::string speedParameter = String(s, "speedParameter", "");
        if (!speedParameter.empty())
            state.speedParameter =
                Parameter(speedParameter, {AnimatorControllerParameterType::Float}, "as a speed parameter");
        state.loop = Bool(s, "loop", false);
        if (const json* tree = Find(s, "blendTree")) {
            if (Find(s, "length") || Find(s, "velocity") || Find(s, "turnRate") || Find(s, "clip"))
                Fail("a state with a blend tree takes its length and motion from the tree");
            Scope ts(*this, "blendTree");
            state.motion = ReadBlendTree(*tree);
        } else {
            state.motion = ReadClip(s);
        }
        ReadEvents(s, state);
        ReadBehaviours(s, state);
        if (const json* list = Array(s, "transitions")) {
            for (size_t t = 0; t < list->size(); ++t) {
                Scope ts(*this, "transitions[" + std::to_string(t) + "]");
                state.transitions.push_back(ReadTransition(layer, (*list)[t], p.machinePath, false));
            }
        }
    }

    Motion ReadClip(const json& c) const {
        Motion m;
        m.length = Number(c, "length", 1.0f);
        if (m.length <= 0.0f)
            Fail("'length' must be above 0");
        if (const json* v = Find(c, "velocity"))
            m.velocity = ReadKeyedVector(*v);
        if (const json* v = Find(c, "turnRate"))
            m.turnRate = ReadKeyedFloat(*v);
        if (const json* clip = Find(c, "clip")) {
            m.clip = ReadAnimationClip(*clip);
            c_->hasClips_ = true;
        }
        return m;
    }

    // A clip by name (the file "<name>.anim.json" in the clip folder, read once per controller) or
    // written out in place.
    std::shared_ptr<const AnimationClip> ReadAnimationClip(const json& v) const {
        std::string error;
        if (v.is_object()) {
            auto clip = AnimationClip::FromJson(v.dump(), "", error);
            if (!clip)
                Fail("clip: " + error);
            return clip;
        }
        if (!v.is_string() || v.get<std::string>().empty())
            Fail("'clip' is a clip's name or a clip");
        const std::string name = v.get<std::string>();
        const std::filesystem::path relative(name);
        for (const auto& part : relative)
            if (part == "..")
                Fail("clip '" + name + "': a clip's name stays inside the clip folder");
        if (relative.is_absolute())
            Fail("clip '" + name + "': a clip's name stays inside the clip folder");
        if (auto it = clips_.find(name); it != clips_.end())
            return it->second;
        if (clipFolder_.empty())
            Fail("clip '" + name + "': this controller has no clip folder");
        auto clip = AnimationClip::Load(clipFolder_, name, error);
        if (!clip)
            Fail("clip '" + name + "': " + error);
        clips_[name] = clip;
        return clip;
    }

    const json& Keys(const json& v, const char* what) const {
        if (!v.is_object())
            Fail(std::string(what) + " is a value or an object with \"keys\"");
        Known(v, {"keys"});
        const json* keys = Find(v, "keys");
        if (!keys || !keys->is_array() || keys->empty())
            Fail(std::string(what) + " needs a list of keys");
        return *keys;
    }

    KeyedValue<Vector3> ReadKeyedVector(const json& v) const {
        if (v.is_array())
            return KeyedValue<Vector3>(Vector(v, "'velocity'"));
        std::vector<std::pair<float, Vector3>> keys;
        for (const json& k : Keys(v, "'velocity'")) {
            if (!k.is_array() || k.size() != 4)
                Fail("a velocity key is [time, x, y, z]");
            keys.emplace_back(
                NormalizedTime(k[0], "a key's time"),
                Vector3(Number(k[1], "'velocity'"), Number(k[2], "'velocity'"), Number(k[3], "'velocity'")));
        }
        return KeyedValue<Vector3>(std::move(keys));
    }

    KeyedValue<float> ReadKeyedFloat(const json& v) const {
        if (v.is_number())
            return KeyedValue<float>(Number(v, "'turnRate'"));
        std::vector<std::pair<float, float>> keys;
        for (const json& k : Keys(v, "'turnRate'")) {
            if (!k.is_array() || k.size() != 2)
                Fail("a turn-rate key is [time, degrees per second]");
            keys.emplace_back(NormalizedTime(k[0], "a key's time"), Number(k[1], "'turnRate'"));
        }
        return KeyedValue<float>(std::move(keys));
    }

    Motion ReadBlendTree(const json& t) const {
        RequireObject(t, "a blend tree");
        Known(t, {"type", "parameter", "parameters", "children"});
        Motion m;
        std::string type = String(t, "type", "");
        if (type == "1d") {
            m.blendType = Motion::BlendType::Simple1D;
            m.parameterX =
                Parameter(String(t, "parameter", ""), {AnimatorControllerParameterType::Float}, "to blend");
        } else if (type == "2d") {
            m.blendType = Motion::BlendType::Freeform2D;
            const json* ps = Array(t, "parameters");
            if (!ps || ps->size() != 2 || !(*ps)[0].is_string() || !(*ps)[1].is_string())
                Fail("'parameters' of a 2d tree names two float parameters");
            m.parameterX =
                Parameter((*ps)[0].get<std::string>(), {AnimatorControllerParameterType::Float}, "to blend");
            m.parameterY =
                Parameter((*ps)[1].get<std::string>(), {AnimatorControllerParameterType::Float}, "to blend");
        } else {
            Fail("'type' of a blend tree must be \"1d\" or \"2d\"");
        }
        const json* children = Array(t, "children");
        if (!children || children->empty())
            Fail("a blend tree needs children");
        if (children->size() > static_cast<size_t>(Motion::kMaxChildren))
            Fail("a blend tree has at most " + std::to_string(Motion::kMaxChildren) + " children");
        for (size_t i = 0; i < children->size(); ++i) {
            const json& c = (*children)[i];
            Scope scope(*this, "children[" + std::to_string(i) + "]");
            RequireObject(c, "a blend tree child");
            BlendTreeChild child;
            if (m.blendType == Motion::BlendType::Simple1D) {
                Known(c, {"threshold", "length", "velocity", "turnRate", "clip", "blendTree"});
                const json* th = Find(c, "threshold");
                if (!th)
                    Fail("'threshold' is missing");
                child.position = {Number(*th, "'threshold'"), 0.0f};
            } else {
                Known(c, {"position", "length", "velocity", "turnRate", "clip", "blendTree"});
                const json* pos = Find(c, "position");
                if (!pos || !pos->is_array() || pos->size() != 2)
                    Fail("'position' is a list of two numbers");
                child.position = {Number((*pos)[0], "'position'"), Number((*pos)[1], "'position'")};
                for (const auto& other : m.children)
                    if (other.position.x == child.position.x && other.position.y == child.position.y)
                        Fail("two children sit at the same position");
            }
            if (const json* sub = Find(c, "blendTree")) {
                if (Find(c, "length") || Find(c, "velocity") || Find(c, "turnRate") || Find(c, "clip"))
                    Fail("a child with a blend tree takes its length and motion from the tree");
                child.motion = ReadBlendTree(*sub);
            } else {
                child.motion = ReadClip(c);
            }
            m.children.push_back(std::move(child));
        }
        if (m.blendType == Motion::BlendType::Simple1D)
            std::stable_sort(m.children.begin(), m.children.end(),
                             [](const auto& a, const auto& b) { return a.position.x < b.position.x; });
        return m;
    }

    void ReadEvents(const json& s, AnimatorControllerState& state) const {
        const json* list = Array(s, "events");
        if (!list)
            return;
        for (size_t i = 0; i < list->size(); ++i) {
            const json& e = (*list)[i];
            Scope scope(*this, "events[" + std::to_string(i) + "]");
            RequireObject(e, "an event");
            Known(e, {"time", "function", "int", "float", "string", "object"});
            AnimationEvent event;
            const json* time = Find(e, "time");
            if (!time)
                Fail("'time' is missing");
            event.time = NormalizedTime(*time, "'time'");
            event.functionName = String(e, "function", "");
            if (event.functionName.empty())
                Fail("'function' is missing");
            float i32 = Number(e, "int", 0.0f);
            if (i32 != std::floor(i32) || std::fabs(i32) > 2.0e9f)
                Fail("'int' must be a whole number");
            event.intParameter = static_cast<int>(i32);
            event.floatParameter = Number(e, "float", 0.0f);
            event.stringParameter = String(e, "string", "");
            std::string object = String(e, "object", "");
            if (!object.empty()) {
                if (resolve_)
                    event.objectReferenceParameter = resolve_(object);
                if (!event.objectReferenceParameter)
                    Report("object '" + object + "' not found");
            }
            state.events.push_back(std::move(event));
        }
        std::stable_sort(state.events.begin(), state.events.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
    }

    void ReadBehaviours(const json& s, AnimatorControllerState& state) const {
        const json* list = Array(s, "behaviours");
        if (!list)
            return;
        for (const json& b : *list) {
            if (!b.is_string())
                Fail("'behaviours' lists type names");
            std::string name = b.get<std::string>();
            const TypeInfo* type = TypeRegistry::Instance().FindByName(name);
            if (!type)
                Fail("unknown behaviour type '" + name + "'");
            std::unique_ptr<Object> probe = type->createObject ? type->createObject() : nullptr;
            if (!dynamic_cast<StateMachineBehaviour*>(probe.get()))
                Fail("'" + name + "' is not a state machine behaviour that can be made by name");
            state.behaviours.push_back(type);
        }
    }

    AnimatorStateTransition ReadTransition(const AnimatorControllerLayer& layer, const json& t,
                                           const std::string& fromMachine, bool fromAnyState) const {
        RequireObject(t, "a transition");
        if (fromAnyState) {
            Known(t, {"to", "conditions", "exitTime", "duration", "fixedDuration", "offset", "toSelf"});
        } else {
            Known(t, {"to", "conditions", "exitTime", "duration", "fixedDuration", "offset"});
        }
        AnimatorStateTransition tr;
        std::string to = String(t, "to", "");
        if (to.empty())
            Fail("'to' is missing");
        tr.destination = ResolveTarget(layer, to, fromMachine);
        if (const json* exit = Find(t, "exitTime")) {
            tr.hasExitTime = true;
            tr.exitTime = Number(*exit, "'exitTime'");
            if (tr.exitTime < 0.0f)
                Fail("'exitTime' cannot be negative");
        }
        tr.duration = Number(t, "duration", 0.0f);
        if (tr.duration < 0.0f)
            Fail("'duration' cannot be negative");
        tr.hasFixedDuration = Bool(t, "fixedDuration", true);
        tr.offset = Number(t, "offset", 0.0f);
        if (tr.offset < 0.0f || tr.offset > 1.0f)
            Fail("'offset' must be within 0..1");
        tr.canTransitionToSelf = Bool(t, "toSelf", false);
        if (const json* list = Array(t, "conditions")) {
            for (size_t i = 0; i < list->size(); ++i) {
                Scope scope(*this, "conditions[" + std::to_string(i) + "]");
                tr.conditions.push_back(ReadCondition((*list)[i]));
            }
        }
        if (tr.conditions.empty() && !tr.hasExitTime)
            Fail("a transition needs conditions or an exit time");
        return tr;
    }

    AnimatorCondition ReadCondition(const json& c) const {
        using T = AnimatorControllerParameterType;
        RequireObject(c, "a condition");
        Known(c, {"parameter", "mode", "threshold"});
        AnimatorCondition cond;
        std::string parameter = String(c, "parameter", "");
        std::string mode = String(c, "mode", "");
        if (mode == "if" || mode == "ifNot") {
            cond.mode = mode == "if" ? AnimatorConditionMode::If : AnimatorConditionMode::IfNot;
            cond.parameter = Parameter(parameter, {T::Bool, T::Trigger}, "with '" + mode + "'");
        } else if (mode == "greater" || mode == "less") {
            cond.mode = mode == "greater" ? AnimatorConditionMode::Greater : AnimatorConditionMode::Less;
            cond.parameter = Parameter(parameter, {T::Float, T::Int}, "with '" + mode + "'");
        } else if (mode == "equals" || mode == "notEqual") {
            cond.mode = mode == "equals" ? AnimatorConditionMode::Equals : AnimatorConditionMode::NotEqual;
            cond.parameter = Parameter(parameter, {T::Int}, "with '" + mode + "'");
        } else {
            Fail("'mode' must be \"if\", \"ifNot\", \"greater\", \"less\", \"equals\" or \"notEqual\"");
        }
        cond.threshold = Number(c, "threshold", 0.0f);
        return cond;
    }

    void ReadBones(const json& root) {
        const json* bones = Find(root, "bones");
        if (!bones)
            return;
        Scope scope(*this, "bones");
        RequireObject(*bones, "'bones'");
        for (const auto& [name, path] : bones->items()) {
            auto bone = HumanBodyBonesFromName(name);
            if (!bone)
                Fail("unknown bone '" + name + "'");
            if (!path.is_string() || path.get<std::string>().empty())
                Fail("bone '" + name + "' needs a transform path or name");
            c_->bones_[static_cast<size_t>(*bone)] = path.get<std::string>();
        }
    }

    std::string source_;
    mutable ProblemLog problems_{source_};
    const AnimatorObjectResolver& resolve_;
    std::filesystem::path clipFolder_;
    mutable std::map<std::string, std::shared_ptr<const AnimationClip>> clips_;
    AnimatorController* c_ = nullptr;
    mutable std::vector<std::string> where_;
    // Paths of the current layer's state machines with their default states.
    std::map<std::string, int> machines_;
};

namespace {

// The controller's document; nothing, with the problem logged under source, when the text is broken.
std::optional<json> ParseControllerText(std::string_view text, const std::string& source) {
    std::string error;
    auto root = ParseJsonText<json>(text, error);
    if (!root)
        Debug::LogError(source + ": JSON " + error);
    return root;
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::LoadFromJson(
    std::string_view text, const std::string& source, const AnimatorObjectResolver& resolveObject,
    const std::filesystem::path& clipFolder) {
    auto root = ParseControllerText(text, source);
    if (!root)
        return nullptr;
    return AnimatorControllerReader(source, resolveObject, clipFolder).Read(*root, source);
}

std::shared_ptr<AnimatorController> AnimatorController::Load(const std::filesystem::path& path,
                                                             const AnimatorObjectResolver& resolveObject) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogError(path.string() + ": cannot open the controller file");
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string name = path.filename().string();
    const std::string suffix = ".controller.json";
    if (name.size() > suffix.size() &&
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
        name.resize(name.size() - suffix.size());
    } else {
        name = path.stem().string();
    }
    auto root = ParseControllerText(text.str(), path.string());
    if (!root)
        return nullptr;
    // Clips are named relative to the controller's folder.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    return AnimatorControllerReader(path.string(), resolveObject, folder).Read(*root, name);
}

std::shared_ptr<AnimatorController> AnimatorController::LoadResource(
    const std::filesystem::path& resourcesRoot, const std::string& name,
    const AnimatorObjectResolver& resolveObject) {
    auto controller = Load(resourcesRoot / (name + ".controller.json"), resolveObject);
    if (controller)
        controller->name_ = name;
    return controller;
}

}  // namespace engine
