// Reading JSON text that comes from outside the program (data files, settings, scripts, downloads) with
// limits that keep a hostile or broken file from crashing or stalling the reader: nesting depth, numbers
// that fit a double and keys that appear once per object. Problems name the line and column.
#pragma once

#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Lists and objects nested deeper than this are refused: far above what any of our files needs, far below
// what the recursive parts of the readers (and the JSON library's own copies and dumps) can take.
inline constexpr int kMaxJsonDepth = 128;

// The document of the text, or nothing with the problem in error: "syntax error: parse error at line 1,
// column 23: ...", "line 3, column 9: lists and objects nested deeper than 128 levels", "line 2, column
// 14: the number 1e400 is out of range", "line 4, column 12: the key \"at\" appears twice in one object".
// Json is nlohmann::json or nlohmann::ordered_json (engine::Json).
template <typename Json>
std::optional<Json> ParseJsonText(std::string_view text, std::string& error, int maxDepth = kMaxJsonDepth);

// A short form of a value for messages: scalars as written (long strings cut), lists and objects by their
// size, so that a message never holds a whole (possibly huge) value.
template <typename Json>
std::string JsonPreview(const Json& value);

// The line and column (from 1) of a byte offset in text.
std::string JsonPlace(std::string_view text, std::size_t offset);

// A number of the document as a float or an int when it is one that fits (converting a larger number
// would be undefined); nothing for anything else.
template <typename Json>
std::optional<float> JsonFloat(const Json& value) {
    if (!value.is_number())
        return std::nullopt;
    const double d = value.template get<double>();
    if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max())))
        return std::nullopt;
    return static_cast<float>(d);
}
template <typename Json>
std::optional<int> JsonInt(const Json& value) {
    if (value.is_number_unsigned()) {
        const auto n = value.template get<unsigned long long>();
        if (n > static_cast<unsigned long long>(std::numeric_limits<int>::max()))
            return std::nullopt;
        return static_cast<int>(n);
    }
    if (!value.is_number_integer())
        return std::nullopt;
    const auto n = value.template get<long long>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(n);
}

}  // namespace engine
