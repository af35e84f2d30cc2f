#include "engine/scene/SceneLoader.h"

#include <set>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/ContentLibrary.h"
#include "engine/data/DataFile.h"
#include "engine/scene/SceneBuilder.h"

namespace engine {
namespace {

// The templates and assets a scene document names: instances' templates and references.
void CollectNames(const Json& value, std::set<std::string>& templates, std::set<std::string>& assets) {
    if (value.is_array()) {
        for (const Json& item : value)
            CollectNames(item, templates, assets);
        return;
    }
    if (!value.is_object())
        return;
    if (auto it = value.find("template"); it != value.end() && it->is_string())
        templates.insert(it->get<std::string>());
    if (auto it = value.find("asset"); it != value.end() && it->is_string() && value.size() == 1)
        assets.insert(it->get<std::string>());
    for (const auto& [key, item] : value.items())
        CollectNames(item, templates, assets);
}

}  // namespace

struct SceneLoader::Job {
    enum class Stage { Read, Preload, Ready, Done };
    Stage stage = Stage::Read;
    std::string name;
    int buildIndex = -1;
    bool async = false;
    std::shared_ptr<AsyncOperation> operation;
    std::optional<Json> document;
    std::vector<std::string> templates;
    std::vector<std::string> assets;
    size_t next = 0;
};

SceneLoader& SceneLoader::Of(Runtime& runtime) {
    return runtime.templateScene().System<SceneLoader>();
}

ContentLibrary& SceneLoader::library() {
    return ContentLibrary::Of(scene()->runtime());
}

const SceneList& SceneLoader::list() {
    if (!list_) {
        LoadReport report;
        list_ = SceneList::Read(library(), report);
    }
    return *list_;
}

std::shared_ptr<AsyncOperation> SceneLoader::Load(int buildIndex, bool async) {
    if (buildIndex < 0 || buildIndex >= list().size()) {
        Debug::LogErrorFormat("Cannot load scene: invalid scene index {0}; the scene list has {1} scenes.",
                              buildIndex, list().size());
        return nullptr;
    }
    auto job = std::make_shared<Job>();
    job->name = list().NameAt(buildIndex);
    job->buildIndex = buildIndex;
    job->async = async;
    job->operation = std::make_shared<AsyncOperation>();
    scene()->runtime().AtEndOfFrame([this, job] { Advance(job); });
    return job->operation;
}

void SceneLoader::Advance(const std::shared_ptr<Job>& job) {
    AsyncOperation& op = *job->operation;
    const auto fail = [&] {
        Debug::LogErrorFormat("The scene '{0}' was not loaded: its data has errors.", job->name);
        job->stage = Job::Stage::Done;
        op.Complete();
    };
    // A synchronous load runs every stage now; an asynchronous one runs one a frame.
    do {
        switch (job->stage) {
            case Job::Stage::Read: {
                auto file = SceneList::FileOf(library(), job->name);
                LoadReport report;
                job->document = ReadDataFile(file, library().Label(file), report);
                if (!job->document)
                    return fail();
                std::set<std::string> templates, assets;
                CollectNames(*job->document, templates, assets);
                job->templates.assign(templates.begin(), templates.end());
                job->assets.assign(assets.begin(), assets.end());
                job->stage = Job::Stage::Preload;
                break;
            }
            case Job::Stage::Preload: {
                const size_t total = job->templates.size() + job->assets.size();
                for (int n = 0; job->next < total && (n < kFilesPerFrame || !job->async); ++n, ++job->next) {
                    // Broken files are reported here and again where the scene names them.
                    if (job->next < job->templates.size()) {
                        library().LoadTemplate(job->templates[job->next]);
                    } else {
                        library().LoadSharedAsset(job->assets[job->next - job->templates.size()]);
                    }
                }
                op.SetProgress(0.9f * static_cast<float>(job->next + 1) / static_cast<float>(total + 1));
                if (job->next == total)
                    job->stage = Job::Stage::Ready;
                break;
            }
            case Job::Stage::Ready:
                op.SetProgress(0.9f);
                if (!op.allowSceneActivation)
                    break;
                if (!Activate(*job))
                    return fail();
                job->stage = Job::Stage::Done;
                op.Complete();
                break;
            case Job::Stage::Done:
                return;
        }
    } while (!job->async && job->stage != Job::Stage::Done);
    if (job->stage != Job::Stage::Done)
        scene()->runtime().AtEndOfFrame([this, job] { Advance(job); });
}

bool SceneLoader::Activate(Job& job) {
    Runtime& runtime = scene()->runtime();
    auto file = SceneList::FileOf(library(), job.name);
    LoadReport report;
    runtime.BeginConstruction();
    GameObject* holder = StageScene(library(), *job.document, library().Label(file), report);
    report.FinishFile(library().Label(file));
    if (report.failed()) {
        runtime.EndConstruction();
        DiscardStaged(holder);
        return false;
    }
    Scene& loaded = ActivateScene(runtime, holder, job.name, job.buildIndex);
    runtime.EndConstruction();
    job.document.reset();
    sceneLoaded_.Invoke(loaded, LoadSceneMode::Single);
    return true;
}

LoadReport SceneLoader::Check(const std::filesystem::path& file) {
    LoadReport report;
    auto document = ReadDataFile(file, library().Label(file), report);
    if (!document)
        return report;
    Runtime& runtime = scene()->runtime();
    runtime.BeginConstruction();
    GameObject* holder = StageScene(library(), *document, library().Label(file), report);
    runtime.EndConstruction();
    DiscardStaged(holder);
    report.FinishFile(library().Label(file));
    return report;
}

}  // namespace engine
