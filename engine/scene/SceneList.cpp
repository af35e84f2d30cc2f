#include "engine/scene/SceneList.h"

#include <unordered_set>

#include "engine/data/ContentLibrary.h"
#include "engine/data/DataFile.h"
#include "engine/data/ReadContext.h"

namespace engine {

SceneList SceneList::Read(const ContentLibrary& library, LoadReport& report) {
    SceneList list;
    auto path = library.root() / "scenes.json";
    std::string label = library.Label(path);
    auto document = ReadDataFile(path, label, report);
    if (!document)
        return list;
    ReadContext context(nullptr, label, report);
    auto scenes = document->is_object() ? document->find("scenes") : document->end();
    if (scenes == document->end() || !scenes->is_array()) {
        context.Expected("{\"scenes\": [names]}", *document);
        return list;
    }
    auto at = context.Enter("scenes");
    std::unordered_set<std::string> listed;
    for (size_t i = 0; i < scenes->size() && !context.Stopped(); ++i) {
        const Json& name = (*scenes)[i];
        auto index = context.EnterIndex(i);
        if (!name.is_string() || name.get_ref<const std::string&>().empty()) {
            context.Expected("a scene name", name);
        } else if (!listed.insert(name.get<std::string>()).second) {
            context.Error("the scene '" + name.get<std::string>() + "' is listed twice");
        } else {
            list.names_.push_back(name.get<std::string>());
        }
    }
    report.FinishFile(label);
    return list;
}

int SceneList::IndexOf(const std::string& name) const {
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name)
            return static_cast<int>(i);
    return -1;
}

std::filesystem::path SceneList::FileOf(const ContentLibrary& library, const std::string& name) {
    return library.root() / "Scenes" / (name + ".json");
}

}  // namespace engine
