// The text format of a saved string array: the Base64 of a header (the type byte 3, then each string's
// length in UTF-16 code units, one byte each), "|", then the strings one after another. The empty array is
// "Aw==|", the array "ab", "c" is "AwIB|abc".
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct StringArrayFormat {
    static constexpr std::uint8_t TypeTag = 3;
    static constexpr std::size_t MaxLength = 255;

    // The text to store under key, or nothing, after logging the error naming the key, when a string is
    // longer than MaxLength code units.
    static std::optional<std::string> Encode(const std::vector<std::string>& strings, const std::string& key);
    // The strings of a stored text. Text that is not a whole string array gives an empty array and logs the
    // error naming the key; no partial array is returned.
    static std::vector<std::string> Decode(std::string_view text, const std::string& key);
};

}  // namespace game
