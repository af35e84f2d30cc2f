#include "engine/data/ProjectFile.h"

#include <charconv>

#include "engine/core/ProjectSettings.h"
#include "engine/data/DataFile.h"
#include "engine/data/ReadContext.h"

namespace engine {

bool ReadProjectFile(const std::filesystem::path& path, const std::string& label, ProjectSettings& settings,
                     LoadReport& report) {
    auto document = ReadDataFile(path, label, report);
    if (!document)
        return false;
    const int before = report.problemCount();
    ReadContext context(nullptr, label, report);
    if (!document->is_object()) {
        context.Expected("an object with \"tags\" and \"layers\"", *document);
        return false;
    }
    for (const auto& [key, value] : document->items()) {
        auto at = context.Enter(key);
        if (key == "tags") {
            if (!value.is_array()) {
                context.Expected("a list of tag names", value);
                continue;
            }
            // Tags are looked up by a search of the list.
            constexpr size_t kMaxTags = 10000;
            if (value.size() > kMaxTags) {
                context.Error("more than " + std::to_string(kMaxTags) + " tags");
                continue;
            }
            for (size_t i = 0; i < value.size() && !context.Stopped(); ++i) {
                auto index = context.EnterIndex(i);
                if (value[i].is_string() && !value[i].get_ref<const std::string&>().empty()) {
                    settings.AddTag(value[i].get<std::string>());
                } else {
                    context.Expected("a tag name", value[i]);
                }
            }
        } else if (key == "layers") {
            if (!value.is_object()) {
                context.Expected("an object of layer numbers and names", value);
                continue;
            }
            for (const auto& [number, name] : value.items()) {
                if (context.Stopped())
                    break;
                auto index = context.EnterKey(number);
                int layer = -1;
                auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), layer);
                if (error != std::errc() || end != number.data() + number.size() || layer < 0 || layer > 31) {
                    context.Error("'" + number + "' is not a layer number from 0 to 31");
                } else if (!name.is_string()) {
                    context.Expected("a layer name", name);
                } else {
                    settings.SetLayerName(layer, name.get<std::string>());
                }
            }
        } else {
            context.Warning("unknown key of the project file");
        }
    }
    report.FinishFile(label);
    return report.problemCount() == before;
}

}  // namespace engine
