/*
 * Tests the text form in which a string array is kept in one preference: a Base64 header, a bar,
 * then the strings joined without separators. Decoding runs through a table of valid and damaged
 * texts, where a damaged one gives an empty list and one logged error. Encoding is checked for its
 * exact output and for the length limit, beyond which it returns no text.
 */
#include "game/core/saves/StringArrayFormat.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

using engine::LogType;
using game::StringArrayFormat;
using Strings = std::vector<std::string>;

const std::string kKey = "SaveRoot>playerSave|Param:buyedClothes";
// Built from kKey, which therefore has to be defined above it: objects in one source file are
// initialised in the order of their definitions.
const std::string kCorrupt = "Corrupt preference file for " + kKey;

struct DecodeCase {
    // Also becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::string text;
    Strings expected;
    std::string error;  // empty: none
};

// Test listings name a case, not its bytes (which hold pointers).
void PrintTo(const DecodeCase& c, std::ostream* os) {
    *os << c.name;
}

class StringArrayDecode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(StringArrayDecode, ReadsTheStoredText) {
    engine::Debug::SetConsoleEnabled(false);
    engine::LogCapture log;
    const DecodeCase& c = GetParam();
    // The key plays no part in the expected strings. It is passed so that an error can name the
    // preference.
    EXPECT_EQ(StringArrayFormat::Decode(c.text, kKey), c.expected);
    if (c.error.empty()) {
        EXPECT_EQ(log.Count(LogType::Error), 0);
    } else {
        // Compares the whole list, so a second message for the same damaged text would fail too.
        EXPECT_EQ(log.Messages(LogType::Error), Strings{c.error});
    }
}

// The lengths in the header do the splitting: with 2 and 1, "abc" gives "ab" and "c". For the same
// reason bars after the first one are plain text, so "a||x" gives "a|" and "|", and the leftover
// "x" is ignored. A text shorter than its lengths is corrupt as a whole and yields no partial
// list.
INSTANTIATE_TEST_SUITE_P(
    Cases, StringArrayDecode,
    ::testing::Values(
        DecodeCase{"Empty", "Aw==|", {}, ""}, DecodeCase{"TwoStrings", "AwIB|abc", {"ab", "c"}, ""},
        DecodeCase{"TrailingTextIgnored", "AwIB|abcdef", {"ab", "c"}, ""},
        DecodeCase{"BarsInsideStrings", "AwIB|a||x", {"a|", "|"}, ""},
        // "é" is one UTF-16 unit, the emoji two.
        DecodeCase{"NonAscii", "AwEC|\xC3\xA9\xF0\x9F\x98\x80", {"\xC3\xA9", "\xF0\x9F\x98\x80"}, ""},
        DecodeCase{"StringRunsPastTheEnd", "AwIB|ab", {}, kCorrupt},
        DecodeCase{"SeparatorAtPosition3", "Aw=|", {}, kCorrupt},
        DecodeCase{"NoSeparator", "AwIBabc", {}, kCorrupt}, DecodeCase{"EmptyText", "", {}, kCorrupt},
        DecodeCase{"HeaderNotBase64", "Aw*B|abc", {}, kCorrupt},
        DecodeCase{"HeaderDecodesToNothing", "    |abc", {}, kCorrupt},
        DecodeCase{"OtherTypeTag", "AQ==|", {}, kKey + " is not a string array"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StringArrayEncode, WritesHeaderBarAndStrings) {
    // An empty array still has a header and a bar, which tells it apart from an empty text, a
    // corrupt value when decoded.
    EXPECT_EQ(StringArrayFormat::Encode({}, kKey), "Aw==|");
    EXPECT_EQ(StringArrayFormat::Encode({"ab", "c"}, kKey), "AwIB|abc");
    // Lengths count UTF-16 code units, not bytes.
    EXPECT_EQ(StringArrayFormat::Encode({"\xC3\xA9", "\xF0\x9F\x98\x80"}, kKey),
              "AwEC|\xC3\xA9\xF0\x9F\x98\x80");
}

TEST(StringArrayEncode, AcceptsAtMost255CodeUnitsPerString) {
    engine::Debug::SetConsoleEnabled(false);
    engine::LogCapture log;
    const std::string longest(255, 'x');
    // Encode returns an optional, so the result is tested before it is dereferenced. Decoding it
    // again shows that 255 survives the trip through the header.
    const auto text = StringArrayFormat::Encode({longest}, kKey);
    ASSERT_TRUE(text);
    EXPECT_EQ(StringArrayFormat::Decode(*text, kKey), Strings{longest});
    // 128 two-byte characters are 128 code units: accepted despite 256 bytes.
    std::string wide;
    for (int i = 0; i < 128; ++i)
        wide += "\xC3\xA9";
    EXPECT_TRUE(StringArrayFormat::Encode({wide}, kKey));
    EXPECT_EQ(log.Count(LogType::Error), 0);

    // One string of 256 units rejects the whole array, including the valid "ok".
    EXPECT_FALSE(StringArrayFormat::Encode({"ok", std::string(256, 'x')}, kKey));
    // 128 emoji are 256 code units.
    std::string emoji;
    for (int i = 0; i < 128; ++i)
        emoji += "\xF0\x9F\x98\x80";
    EXPECT_FALSE(StringArrayFormat::Encode({emoji}, kKey));
    // Two rejected calls, one message each.
    EXPECT_EQ(log.Count(LogType::Error, "Strings cannot be longer than 255 characters when setting " + kKey),
              2);
}

}  // namespace
