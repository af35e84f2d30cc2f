#include "engine/data/DataFile.h"

#include <fstream>
#include <sstream>

#include "engine/data/JsonText.h"

namespace engine {

std::optional<std::string> ReadTextFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return std::move(text).str();
}

std::string DataFileProblem(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        return "no such file";
    if (size > kMaxDataFileBytes)
        return "the file has " + std::to_string(size >> 20) + " MB, more than the " +
               std::to_string(kMaxDataFileBytes >> 20) + " MB a data file may have";
    return {};
}

std::optional<Json> ReadDataFile(const std::filesystem::path& path, const std::string& label,
                                 LoadReport& report) {
    std::string problem = DataFileProblem(path);
    auto text = problem.empty() ? ReadTextFile(path) : std::nullopt;
    if (!text) {
        report.Add({label, "", "", "", problem.empty() ? "no such file" : problem, true});
        return std::nullopt;
    }
    auto document = ParseJsonText<Json>(*text, problem);
    if (!document)
        report.Add({label, "", "", "", problem, true});
    return document;
}

bool WriteDataFile(const std::filesystem::path& path, const Json& document) {
    std::error_code error;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out << document.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
    return static_cast<bool>(out);
}

}  // namespace engine
