// ContentLibrary: the data of one runtime — the content folder, and the assets, texts and templates read
// from it, each once, by name. It lives in the runtime's template scene (templates are objects there,
// kept inactive and copied by Instantiate), and applies the project's tags and layers when it opens.
//   content/Resources/<name>.json  an asset ("Settings/GameSettings", "Materials/Red")
//   content/Resources/<name>.txt   a text ("Texts/en")
//   content/Templates/<name>.json  a template ("Vehicles/Car")
//   content/project.json           tags and layers
// Other modules keep what they load by name here too (Shared): animator controllers, built-in meshes.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "engine/core/SceneSystem.h"
#include "engine/data/DataError.h"

namespace engine {

class GameObject;
class Object;
class ProjectSettings;
class Runtime;
class ScriptableObject;
class TextAsset;

class ContentLibrary : public SceneSystem {
public:
    // The runtime's library, opened on first use at ContentRoot().
    static ContentLibrary& Of(Runtime& runtime);
    // The current runtime's library; nullptr without a runtime.
    static ContentLibrary* Current();

    ~ContentLibrary() override;

    Runtime& runtime() const;
    const std::filesystem::path& root() const { return root_; }
    // Reads from another content folder from now on (what is loaded stays) and applies its project file.
    void SetRoot(std::filesystem::path root);
    // A file's name in messages: its path under the content folder ("Scenes/Menu.json").
    std::string Label(const std::filesystem::path& file) const;

    // Each returns nothing when the file is missing or broken, with the problems reported (logged, and
    // added to report when given; a later call for the same name adds the same problems again).
    // An asset is an object of any registered asset type: a ScriptableObject record or an engine asset that
    // components hold by shared pointer (Material, AudioClip, Sprite); one instance per name.
    std::shared_ptr<Object> LoadSharedAsset(const std::string& name, LoadReport* report = nullptr);
    // The asset when it is a ScriptableObject; nothing for an asset of another kind.
    ScriptableObject* LoadAsset(const std::string& name, LoadReport* report = nullptr);
    TextAsset* LoadText(const std::string& name, LoadReport* report = nullptr);
    GameObject* LoadTemplate(const std::string& name, LoadReport* report = nullptr);
    // Keep an object made in code under a name, as if it had been read from that file: a tool that writes
    // a template or an asset and refers to it by name in the same run. A name already taken keeps its
    // object; false then.
    bool AddTemplate(const std::string& name, GameObject* root);
    bool AddSharedAsset(const std::string& name, std::shared_ptr<Object> asset);
    // True while the template's objects are being made (a template that would contain itself).
    bool TemplateInProgress(const std::string& name) const { return building_.count(name) > 0; }
    // Levels of objects in the template (1 for a lone root); 0 when it is missing, broken or in progress.
    int TemplateLevels(const std::string& name);

    // Templates and assets that need others to load (instances, references) load them on the way; a chain
    // longer than this is refused, so that content cannot make the loader recurse without bound.
    static constexpr int kMaxLoadNesting = 32;

    // What another module loads by name (an animator controller, a built-in mesh), made by `make` on the
    // first request for the type and name and shared by every later one. A `make` that gives nothing is
    // not tried again for the name.
    template <typename T>
    std::shared_ptr<T> Shared(const std::string& name, const std::function<std::shared_ptr<T>()>& make) {
        SharedEntry& entry = shared_[{std::type_index(typeid(T)), name}];
        if (!entry.made) {
            entry.made = true;
            std::shared_ptr<T> value = make();
            entry.value = value;
            if (value)
                sharedNames_[static_cast<const void*>(value.get())] = name;
        }
        return std::const_pointer_cast<T>(std::static_pointer_cast<const T>(entry.value));
    }

    // A built-in asset of T by name (T::CreateBuiltin, see SharedAssetCodec.h), made once per library;
    // data writers name it {"builtin": name}. Nothing for a name T does not know.
    template <typename T>
    std::shared_ptr<T> Builtin(const std::string& name) {
        return Shared<T>("builtin:" + name, [&name] { return T::CreateBuiltin(name); });
    }

    // The names loaded objects were read under (writing references); empty for anything else.
    std::string AssetName(const Object* asset) const;
    std::string TemplateName(const Object* root) const;
    std::string SharedName(const void* value) const;

    std::filesystem::path AssetPath(const std::string& name) const;
    std::filesystem::path TextPath(const std::string& name) const;
    std::filesystem::path TemplatePath(const std::string& name) const;
    std::filesystem::path ProjectPath() const { return root_ / "project.json"; }

    // Applies the tags and layers of the project file (when there is one) to the runtime's settings.
    LoadReport LoadProjectSettings();

private:
    enum class State { Loading, Ready, Failed };
    struct Entry {
        State state = State::Loading;
        std::shared_ptr<Object> owned;  // assets and texts
        Object* object = nullptr;
        LoadReport report;
        int levels = 0;  // of a template's objects, once counted
    };
    struct SharedEntry {
        bool made = false;
        std::shared_ptr<const void> value;
    };

    Entry* Cached(std::map<std::string, Entry>& cache, const std::string& name, LoadReport* report);
    bool CheckName(const std::string& name, const std::string& label, Entry& entry);
    // False, with the problem reported, when loading one more file now would nest too deep.
    bool CheckNesting(const std::string& label, Entry& entry);
    void Open();

    std::filesystem::path root_;
    bool opened_ = false;
    std::map<std::string, Entry> assets_;
    std::map<std::string, Entry> texts_;
    std::map<std::string, Entry> templates_;
    std::unordered_map<const Object*, std::string> assetNames_;
    std::unordered_map<const Object*, std::string> templateNames_;
    std::map<std::pair<std::type_index, std::string>, SharedEntry> shared_;
    std::unordered_map<const void*, std::string> sharedNames_;
    std::set<std::string> building_;
    int loadNesting_ = 0;  // templates and assets being loaded, one inside the other
};

}  // namespace engine
