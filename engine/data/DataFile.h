// Reading and writing the data files themselves.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/data/DataError.h"
#include "engine/data/Json.h"

namespace engine {

// Data files larger than this are refused unread: the largest of ours is a few megabytes, and a huge file
// would only fill memory before its first problem could be reported.
inline constexpr std::uintmax_t kMaxDataFileBytes = std::uintmax_t{64} << 20;

// The document of a JSON file; nothing, with the problem reported under the label, when the file is
// missing, too large or broken (syntax, nesting, numbers, repeated keys: see ParseJsonText).
std::optional<Json> ReadDataFile(const std::filesystem::path& path, const std::string& label,
                                 LoadReport& report);
// The whole text of a file; nothing when it cannot be read.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);
// A problem that stops a data or text file from being read before its text: "no such file", or that it is
// larger than kMaxDataFileBytes; empty when it can be read.
std::string DataFileProblem(const std::filesystem::path& path);
// Writes the document indented by two spaces, creating missing folders; false when it cannot be written.
bool WriteDataFile(const std::filesystem::path& path, const Json& document);

}  // namespace engine
