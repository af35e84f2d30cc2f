// A data file of any kind (scene, template, asset, the project file) read against the shipped content,
// with every game type registered: what a broken or hostile file in content/ meets.
#include <fstream>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Runtime.h"
#include "engine/data/ContentLibrary.h"
#include "engine/data/JsonText.h"
#include "engine/data/ObjectTreeReader.h"
#include "engine/data/ProjectFile.h"
#include "engine/data/RecordFields.h"
#include "engine/scene/SceneBuilder.h"
#include "fuzz/FuzzTargets.h"
#include "game/GameTypes.h"

namespace fuzz {
namespace {

// One runtime reads many inputs; it is made again now and then, so that what the inputs name (missing
// templates and assets are remembered by name) does not pile up.
class DataWorld {
public:
    engine::ContentLibrary& Library() {
        if (!runtime_ || ++uses_ % 2000 == 0) {
            runtime_.reset();
            runtime_ = std::make_unique<engine::Runtime>();
            runtime_->MakeCurrent();
            engine::Debug::SetConsoleEnabled(false);
            engine::ContentLibrary::Of(*runtime_).SetRoot(ContentFolder());
            game::RegisterTypes();
        }
        return engine::ContentLibrary::Of(*runtime_);
    }
    engine::Runtime& runtime() { return *runtime_; }

private:
    std::unique_ptr<engine::Runtime> runtime_;
    int uses_ = 0;
};

void ReadAsset(engine::ContentLibrary& library, const engine::Json& document, const std::string& label,
               engine::LoadReport& report) {
    const auto type = document.find("type");
    const engine::TypeInfo* info = type != document.end() && type->is_string()
                                       ? engine::TypeRegistry::Instance().FindByName(type->get<std::string>())
                                       : nullptr;
    if (!info || !info->createObject || info->type == typeid(engine::GameObject))
        return;
    std::unique_ptr<engine::Object> asset = info->createObject();
    engine::ReadContext context(&library, label, report);
    if (const auto fields = document.find("fields"); fields != document.end())
        engine::ReadObjectFields(*fields, *asset, *info, context);
}

}  // namespace

void RunDataFile(const std::uint8_t* data, std::size_t size) {
    static DataWorld world;
    engine::ContentLibrary& library = world.Library();
    std::string error;
    const auto document = engine::ParseJsonText<engine::Json>(
        std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!document || !document->is_object())
        return;
    engine::LoadReport report;
    engine::Runtime& runtime = world.runtime();
    if (document->contains("objects")) {
        runtime.BeginConstruction();
        engine::GameObject* holder = engine::StageScene(library, *document, "Scenes/Fuzz.json", report);
        runtime.EndConstruction();
        engine::DiscardStaged(holder);
    } else if (const auto root = document->find("root"); root != document->end()) {
        engine::ObjectTreeReader reader(library, "Templates/Fuzz.json", report);
        runtime.BeginConstruction();
        reader.Create(*root, runtime.templateScene(), nullptr, "Fuzz");
        reader.ReadFields();
        runtime.EndConstruction();
        for (engine::GameObject* made : reader.roots())
            if (engine::IsAlive(made))
                engine::Object::DestroyImmediate(made);
    } else if (document->contains("tags") || document->contains("layers")) {
        // The project file is read from its place, as the library does.
        const std::filesystem::path file = FreshScratchFolder() / "project.json";
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        engine::ProjectSettings settings;
        engine::ReadProjectFile(file, "project.json", settings, report);
    } else {
        ReadAsset(library, *document, "Resources/Fuzz.json", report);
    }
    // One file: its report keeps no more than the problems it shows.
    if (report.errors().size() > static_cast<std::size_t>(engine::LoadReport::kShownPerFile))
        Fail("a report kept more problems than it shows for a file");
}

}  // namespace fuzz
