#include "tools/citygen/CityGenerator.h"

#include <fstream>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/ContentLibrary.h"
#include "engine/data/DataWriter.h"
#include "engine/data/RecordFields.h"
#include "game/GameTypes.h"
#include "tools/citygen/CharacterBuilder.h"
#include "tools/citygen/CityPlan.h"
#include "tools/citygen/CitySceneBuilder.h"
#include "tools/citygen/JsonLayout.h"
#include "tools/citygen/MenuBuilder.h"

namespace citygen {
namespace {

using engine::Json;

// Drops the fields of every component that hold what a new component of its type holds.
void DropDefaults(Json& entry, engine::DataWriter& writer) {
    if (auto components = entry.find("components"); components != entry.end()) {
        for (Json& component : *components) {
            auto fields = component.find("fields");
            if (fields == component.end())
                continue;
            const engine::TypeInfo* type =
                engine::TypeRegistry::Instance().FindByName(component["type"].get<std::string>());
            if (!type || !type->create)
                continue;
            std::unique_ptr<engine::Component> fresh = type->create();
            const Json defaults = engine::WriteObjectFields(*fresh, *type, writer);
            for (const auto& [name, value] : defaults.items())
                if (auto it = fields->find(name); it != fields->end() && *it == value)
                    fields->erase(it);
            if (fields->empty())
                component.erase("fields");
        }
    }
    if (auto children = entry.find("children"); children != entry.end())
        for (Json& child : *children)
            DropDefaults(child, writer);
}

}  // namespace

bool CityGenerator::Generate(std::int32_t seed, const std::filesystem::path& content,
                             std::vector<GeneratedFile>& files, std::string& error) {
    engine::Runtime runtime;
    runtime.MakeCurrent();
    game::RegisterTypes();
    engine::ContentLibrary& library = engine::ContentLibrary::Of(runtime);
    library.SetRoot(content);

    std::vector<engine::LogEntry> problems;
    const int sink = engine::Debug::AddSink([&](const engine::LogEntry& e) {
        if (e.type == engine::LogType::Error)
            problems.push_back(e);
    });
    // Nothing runs: the objects are made and written, never woken.
    runtime.BeginConstruction();
    std::string reports;
    // The characters first: the scene names them.
    CharacterBuilder characters(library);
    for (const CharacterBuilder::Made& made : characters.Build()) {
        const std::string label = "Templates/" + made.name + ".json";
        engine::DataWriter writer(&library, label);
        characters.MarkInstances(writer);
        Json document = writer.WriteTemplate(*made.root);
        DropDefaults(document["root"], writer);
        reports += writer.report().Summary();
        files.push_back({label, LayOutJson(document)});
    }

    // The menu, where the characters are chosen.
    {
        MenuBuilder menu(characters);
        std::vector<engine::GameObject*> menuRoots = menu.Build();
        const std::string label = "Scenes/Menu.json";
        engine::DataWriter writer(&library, label);
        for (const auto& [copy, name] : menu.Instances())
            writer.WriteAsInstance(copy, name);
        Json document = writer.WriteScene(menuRoots);
        for (Json& root : document["objects"])
            DropDefaults(root, writer);
        reports += writer.report().Summary();
        files.push_back({label, LayOutJson(document)});
    }

    const CityPlan plan = PlanCity(seed);
    CitySceneBuilder city(plan, library, characters);
    std::vector<engine::GameObject*> roots = city.Build();
    const std::string label = std::string("Scenes/") + SceneName + ".json";
    engine::DataWriter writer(&library, label);
    for (const auto& [copy, name] : city.Instances())
        writer.WriteAsInstance(copy, name, city.OverridesOf(copy));
    Json document = writer.WriteScene(roots);
    for (Json& root : document["objects"])
        DropDefaults(root, writer);
    reports += writer.report().Summary();
    engine::Debug::RemoveSink(sink);

    for (const auto& p : problems)
        error += p.message + "\n";
    error += reports;
    if (!error.empty())
        return false;
    files.push_back({label, LayOutJson(document)});
    return true;
}

bool CityGenerator::Write(const std::vector<GeneratedFile>& files, const std::filesystem::path& content,
                          std::string& error) {
    for (const auto& file : files) {
        const auto path = content / file.path;
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << file.text;
        out.close();
        if (!out) {
            error = "cannot write " + path.string();
            return false;
        }
    }
    return true;
}

}  // namespace citygen
