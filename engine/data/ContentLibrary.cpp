#include "engine/data/ContentLibrary.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/ContentRoot.h"
#include "engine/data/DataFile.h"
#include "engine/data/ObjectTreeReader.h"
#include "engine/data/ProjectFile.h"
#include "engine/data/RecordFields.h"
#include "engine/data/ScriptableObject.h"
#include "engine/data/TextAsset.h"

namespace engine {
namespace {

// The object name of a resource: the last part of its name ("Settings/GameSettings" gives "GameSettings").
std::string LeafName(const std::string& name) {
    auto slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

ContentLibrary& ContentLibrary::Of(Runtime& runtime) {
    ContentLibrary& library = runtime.templateScene().System<ContentLibrary>();
    if (!library.opened_)
        library.Open();
    return library;
}

ContentLibrary* ContentLibrary::Current() {
    Runtime* runtime = Runtime::Current();
    return runtime ? &Of(*runtime) : nullptr;
}

ContentLibrary::~ContentLibrary() = default;

Runtime& ContentLibrary::runtime() const {
    return scene()->runtime();
}

void ContentLibrary::Open() {
    // The engine's own components that data names.
    TypeOf<Transform>();
    opened_ = true;
    root_ = ContentRoot();
    LoadProjectSettings();
}

void ContentLibrary::SetRoot(std::filesystem::path root) {
    opened_ = true;
    root_ = std::move(root);
    LoadProjectSettings();
}

std::string ContentLibrary::Label(const std::filesystem::path& file) const {
    std::error_code error;
    auto relative = std::filesystem::relative(file, root_, error);
    if (error || relative.empty() || *relative.begin() == "..")
        return file.generic_string();
    return relative.generic_string();
}

std::filesystem::path ContentLibrary::AssetPath(const std::string& name) const {
    return root_ / "Resources" / (name + ".json");
}
std::filesystem::path ContentLibrary::TextPath(const std::string& name) const {
    return root_ / "Resources" / (name + ".txt");
}
std::filesystem::path ContentLibrary::TemplatePath(const std::string& name) const {
    return root_ / "Templates" / (name + ".json");
}

LoadReport ContentLibrary::LoadProjectSettings() {
    LoadReport report;
    if (std::filesystem::exists(ProjectPath()))
        ReadProjectFile(ProjectPath(), Label(ProjectPath()), runtime().settings(), report);
    return report;
}

ContentLibrary::Entry* ContentLibrary::Cached(std::map<std::string, Entry>& cache, const std::string& name,
                                              LoadReport* report) {
    auto it = cache.find(name);
    if (it == cache.end())
        return nullptr;
    if (report)
        report->Append(it->second.report);
    return &it->second;
}

bool ContentLibrary::CheckName(const std::string& name, const std::string& label, Entry& entry) {
    // Names are paths inside the content folder: no empty parts, no way out of it.
    bool ok = !name.empty() && name.front() != '/' && name.back() != '/';
    for (const auto& part : std::filesystem::path(name))
        ok = ok && part != ".." && part != ".";
    if (!ok) {
        entry.report.Add({label, "", "", "", "'" + name + "' is not a valid name", true});
        entry.state = State::Failed;
    }
    return ok;
}

bool ContentLibrary::CheckNesting(const std::string& label, Entry& entry) {
    if (loadNesting_ < kMaxLoadNesting)
        return true;
    entry.report.Add(
        {label, "", "", "",
         "templates and assets that load one another more than " + std::to_string(kMaxLoadNesting) + " deep",
         true});
    entry.state = State::Failed;
    return false;
}

ScriptableObject* ContentLibrary::LoadAsset(const std::string& name, LoadReport* report) {
    return dynamic_cast<ScriptableObject*>(LoadSharedAsset(name, report).get());
}

std::shared_ptr<Object> ContentLibrary::LoadSharedAsset(const std::string& name, LoadReport* report) {
    if (Entry* cached = Cached(assets_, name, report))
        return cached->owned;
    Entry& entry = assets_[name];
    const std::string label = Label(AssetPath(name));
    const auto finish = [&]() -> std::shared_ptr<Object> {
        entry.report.FinishFile(label);
        if (report)
            report->Append(entry.report);
        return entry.owned;
    };
    if (!CheckName(name, label, entry) || !CheckNesting(label, entry))
        return finish();
    ++loadNesting_;
    struct Unnest {
        int& nesting;
        ~Unnest() { --nesting; }
    } unnest{loadNesting_};
    auto document = ReadDataFile(AssetPath(name), label, entry.report);
    ReadContext context(this, label, entry.report);
    if (!document) {
        entry.state = State::Failed;
        return finish();
    }
    if (!document->is_object()) {
        context.Expected("an asset {\"type\": name, \"fields\": {...}}", *document);
        entry.state = State::Failed;
        return finish();
    }
    auto typeIt = document->find("type");
    const TypeInfo* type = nullptr;
    std::unique_ptr<Object> made;
    if (typeIt == document->end() || !typeIt->is_string()) {
        auto at = context.Enter("type");
        context.Expected("an asset type name", typeIt == document->end() ? Json() : *typeIt);
    } else {
        type = TypeRegistry::Instance().FindByName(typeIt->get<std::string>());
        // Asset types: registered objects that are neither components nor game objects.
        if (type && type->createObject && type->type != typeid(GameObject))
            made = type->createObject();
        if (!made) {
            auto at = context.Enter("type");
            context.Error("unknown asset type '" + typeIt->get<std::string>() + "'");
            made.reset();
        }
    }
    if (!made) {
        entry.state = State::Failed;
        return finish();
    }
    made->SetName(LeafName(name));
    // Kept before its fields are read, so that assets referring to each other find it.
    entry.object = made.get();
    entry.owned = std::move(made);
    assetNames_[entry.object] = name;
    for (const auto& [key, value] : document->items()) {
        if (key == "type")
            continue;
        if (key == "fields") {
            ReadObjectFields(value, *entry.object, *type, context);
        } else {
            auto at = context.Enter(key);
            context.Warning("unknown key of an asset");
        }
    }
    entry.state = entry.report.failed() ? State::Failed : State::Ready;
    if (entry.state == State::Failed) {
        assetNames_.erase(entry.object);
        entry.object = nullptr;
        entry.owned.reset();
    }
    return finish();
}

TextAsset* ContentLibrary::LoadText(const std::string& name, LoadReport* report) {
    if (Entry* cached = Cached(texts_, name, report))
        return static_cast<TextAsset*>(cached->object);
    Entry& entry = texts_[name];
    const std::string label = Label(TextPath(name));
    if (CheckName(name, label, entry)) {
        const std::string problem = DataFileProblem(TextPath(name));
        if (auto text = problem.empty() ? ReadTextFile(TextPath(name)) : std::nullopt) {
            entry.owned = std::make_unique<TextAsset>(std::move(*text));
            entry.owned->SetName(LeafName(name));
            entry.object = entry.owned.get();
            entry.state = State::Ready;
        } else {
            entry.report.Add({label, "", "", "", problem.empty() ? "no such file" : problem, true});
            entry.state = State::Failed;
        }
    }
    if (report)
        report->Append(entry.report);
    return static_cast<TextAsset*>(entry.object);
}

GameObject* ContentLibrary::LoadTemplate(const std::string& name, LoadReport* report) {
    if (Entry* cached = Cached(templates_, name, report))
        return static_cast<GameObject*>(cached->object);
    Entry& entry = templates_[name];
    const std::string label = Label(TemplatePath(name));
    const auto finish = [&]() -> GameObject* {
        entry.report.FinishFile(label);
        if (report)
            report->Append(entry.report);
        return static_cast<GameObject*>(entry.object);
    };
    if (!CheckName(name, label, entry) || !CheckNesting(label, entry))
        return finish();
    ++loadNesting_;
    struct Unnest {
        int& nesting;
        ~Unnest() { --nesting; }
    } unnest{loadNesting_};
    auto document = ReadDataFile(TemplatePath(name), label, entry.report);
    const Json* rootEntry = nullptr;
    if (document) {
        auto it = document->is_object() ? document->find("root") : document->end();
        if (it != document->end() && it->is_object() && document->size() == 1) {
            rootEntry = &*it;
        } else {
            ReadContext context(this, label, entry.report);
            context.Expected("a template {\"root\": {object}}", *document);
        }
    }
    if (!rootEntry) {
        entry.state = State::Failed;
        return finish();
    }
    ObjectTreeReader reader(*this, label, entry.report);
    // The root is known as soon as it exists, so that fields anywhere (also in nested templates) may refer
    // to this template; instancing it inside itself is refused while its objects are made.
    reader.SetOnRoot([&](GameObject* root) {
        entry.object = root;
        templateNames_[root] = name;
    });
    building_.insert(name);
    reader.Create(*rootEntry, runtime().templateScene(), nullptr, LeafName(name));
    building_.erase(name);
    reader.ReadFields();
    entry.state = entry.report.failed() ? State::Failed : State::Ready;
    if (entry.state == State::Failed && entry.object) {
        templateNames_.erase(entry.object);
        Object::DestroyImmediate(entry.object);
        entry.object = nullptr;
    }
    return finish();
}

bool ContentLibrary::AddTemplate(const std::string& name, GameObject* root) {
    if (!root || templates_.count(name))
        return false;
    Entry& entry = templates_[name];
    entry.object = root;
    entry.state = State::Ready;
    templateNames_[root] = name;
    return true;
}

bool ContentLibrary::AddSharedAsset(const std::string& name, std::shared_ptr<Object> asset) {
    if (!asset || assets_.count(name))
        return false;
    Entry& entry = assets_[name];
    entry.object = asset.get();
    entry.owned = std::move(asset);
    entry.state = State::Ready;
    assetNames_[entry.object] = name;
    return true;
}

int ContentLibrary::TemplateLevels(const std::string& name) {
    if (TemplateInProgress(name))
        return 0;
    GameObject* root = LoadTemplate(name);
    if (!root)
        return 0;
    Entry& entry = templates_[name];
    if (entry.levels == 0) {
        std::vector<std::pair<const Transform*, int>> open{{root->transform(), 1}};
        while (!open.empty()) {
            auto [t, level] = open.back();
            open.pop_back();
            entry.levels = std::max(entry.levels, level);
            for (const Transform* child : t->children())
                open.emplace_back(child, level + 1);
        }
    }
    return entry.levels;
}

std::string ContentLibrary::AssetName(const Object* asset) const {
    auto it = assetNames_.find(asset);
    return it == assetNames_.end() ? std::string() : it->second;
}

std::string ContentLibrary::TemplateName(const Object* root) const {
    auto it = templateNames_.find(root);
    return it == templateNames_.end() ? std::string() : it->second;
}

std::string ContentLibrary::SharedName(const void* value) const {
    auto it = sharedNames_.find(value);
    return it == sharedNames_.end() ? std::string() : it->second;
}

}  // namespace engine
