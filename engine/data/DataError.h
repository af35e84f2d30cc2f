// Problems found in data files: each names the file, the object path, the component and the field, and
// says what is wrong. A LoadReport collects them for one load and logs them as they come.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

struct DataError {
    std::string file;       // relative to the content folder when inside it
    std::string object;     // the object's path in its file ("World/Car/Wheel"); empty for assets
    std::string component;  // the component's type; empty when the problem is not in a component
    std::string field;      // the field's path ("wheels[1].radius"); empty when not in a field
    std::string message;
    // A fatal problem fails the load; a non-fatal one (an unknown field) is reported and the rest loads.
    bool fatal = true;

    // "Scenes/Main.json: object 'World/Car', component game::Car, field 'speed': expected a number, found a
    // string"
    std::string ToString() const;
};

// "<file>: 12 more problems not shown" (and that the file was not read on, when it was hopeless); empty
// when all of them were shown.
std::string ProblemsNotShownLine(const std::string& file, int problems);

// Reports are bounded: the first kShownPerFile problems of a file are kept and logged, later ones are only
// counted, and a file with kStopAfter problems is hopeless: its readers stop reading it.
class LoadReport {
public:
    static constexpr int kShownPerFile = 10;
    static constexpr int kStopAfter = 100;

    // Keeps the problem and logs it as an error (counts it only, past the first of its file).
    void Add(DataError error);
    // Keeps problems reported elsewhere (already logged).
    void Append(const LoadReport& other);
    // Logs, once, how many problems of the file were counted but not shown.
    void FinishFile(const std::string& file);
    // True once the file has so many problems that reading on would only bury the first ones.
    bool Hopeless(const std::string& file) const;

    // The problems kept (the first of each file).
    const std::vector<DataError>& errors() const { return errors_; }
    // Every problem reported, kept or only counted.
    int problemCount() const { return problemCount_; }
    bool empty() const { return problemCount_ == 0; }
    // True when a fatal problem was reported.
    bool failed() const { return failed_; }
    // Every message kept, one a line, then per file how many more were not shown (for test failures and
    // tools).
    std::string Summary() const;

private:
    struct FileCount {
        int problems = 0;
        bool finished = false;
    };

    std::vector<DataError> errors_;
    std::map<std::string, FileCount> files_;
    int problemCount_ = 0;
    int hopelessFiles_ = 0;
    bool failed_ = false;
};

}  // namespace engine
