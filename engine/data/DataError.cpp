#include "engine/data/DataError.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

std::string DataError::ToString() const {
    std::string where;
    const auto add = [&where](const std::string& part) {
        if (!where.empty())
            where += ", ";
        where += part;
    };
    if (!object.empty())
        add("object '" + object + "'");
    if (!component.empty())
        add("component " + component);
    if (!field.empty())
        add("field '" + field + "'");
    std::string text = file;
    if (!where.empty())
        text += ": " + where;
    return text + ": " + message;
}

void LoadReport::Add(DataError error) {
    failed_ = failed_ || error.fatal;
    ++problemCount_;
    FileCount& count = files_[error.file];
    if (++count.problems == kStopAfter)
        ++hopelessFiles_;
    if (count.problems > kShownPerFile)
        return;
    Debug::LogError(error.ToString());
    errors_.push_back(std::move(error));
}

void LoadReport::Append(const LoadReport& other) {
    errors_.insert(errors_.end(), other.errors_.begin(), other.errors_.end());
    problemCount_ += other.problemCount_;
    failed_ = failed_ || other.failed_;
    // The same file's report may be appended more than once (a cached template): its count is not doubled.
    for (const auto& [file, theirs] : other.files_) {
        FileCount& ours = files_[file];
        const bool wasHopeless = ours.problems >= kStopAfter;
        ours.problems = std::max(ours.problems, theirs.problems);
        ours.finished = ours.finished || theirs.finished;
        if (!wasHopeless && ours.problems >= kStopAfter)
            ++hopelessFiles_;
    }
}

std::string ProblemsNotShownLine(const std::string& file, int problems) {
    const int more = problems - LoadReport::kShownPerFile;
    if (more <= 0)
        return {};
    std::string line =
        file + ": " + std::to_string(more) + (more == 1 ? " more problem" : " more problems") + " not shown";
    if (problems >= LoadReport::kStopAfter)
        line += "; the file was not read past its " + std::to_string(LoadReport::kStopAfter) + "th problem";
    return line;
}

void LoadReport::FinishFile(const std::string& file) {
    auto it = files_.find(file);
    if (it == files_.end() || it->second.finished || it->second.problems <= kShownPerFile)
        return;
    it->second.finished = true;
    Debug::LogError(ProblemsNotShownLine(file, it->second.problems));
}

bool LoadReport::Hopeless(const std::string& file) const {
    if (hopelessFiles_ == 0)
        return false;
    auto it = files_.find(file);
    return it != files_.end() && it->second.problems >= kStopAfter;
}

std::string LoadReport::Summary() const {
    std::string out;
    for (const auto& e : errors_)
        out += e.ToString() + "\n";
    for (const auto& [file, count] : files_)
        if (count.problems > kShownPerFile)
            out += ProblemsNotShownLine(file, count.problems) + "\n";
    return out;
}

}  // namespace engine
