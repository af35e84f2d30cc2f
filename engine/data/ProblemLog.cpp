#include "engine/data/ProblemLog.h"

namespace engine {

ProblemLog::ProblemLog(std::string file, LogType type) : file_(std::move(file)), type_(type) {}

ProblemLog::~ProblemLog() {
    if (std::string line = ProblemsNotShownLine(file_, count_); !line.empty())
        Debug::Write(type_, line);
}

void ProblemLog::Add(std::string_view message) {
    if (++count_ <= LoadReport::kShownPerFile)
        Debug::Write(type_, message);
}

}  // namespace engine
