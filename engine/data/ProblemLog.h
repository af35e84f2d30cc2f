// ProblemLog: the problems of one file for readers that log them as they go, bounded like a LoadReport:
// the first few are logged, the rest only counted, and when the log ends one line says how many more
// there were. A file with very many problems is hopeless and its reader stops.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/data/DataError.h"

namespace engine {

class ProblemLog {
public:
    // file names the file at the start of the closing line ("Input settings Input/InputSettings.json").
    explicit ProblemLog(std::string file, LogType type = LogType::Error);
    ~ProblemLog();
    ProblemLog(const ProblemLog&) = delete;
    ProblemLog& operator=(const ProblemLog&) = delete;

    void Add(std::string_view message);
    template <typename... Args>
    void AddFormat(std::string_view format, const Args&... args) {
        if (count_ >= LoadReport::kShownPerFile)
            ++count_;  // not shown: not formatted
        else
            Add(Format(format, args...));
    }
    int count() const { return count_; }
    bool Hopeless() const { return count_ >= LoadReport::kStopAfter; }

private:
    std::string file_;
    LogType type_;
    int count_ = 0;
};

}  // namespace engine
