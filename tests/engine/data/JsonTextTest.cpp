// Reading outside JSON text: what is refused, with its line and column, and the short form of values in
// messages.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/data/Json.h"
#include "engine/data/JsonText.h"

namespace {

using engine::Json;
using engine::JsonPreview;
using engine::ParseJsonText;

TEST(JsonText, RefusedTextNamesTheProblemAndWhereItIs) {
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    const std::pair<std::string, std::string> cases[] = {
        {deep, "line 1, column 129: lists and objects nested deeper than 128 levels"},
        {"{\"a\": {\"b\":\n  {\"c\": [{\"x\": " + deep + "}]}}}",
         "line 2, column 139: lists and objects nested deeper than 128 levels"},
        {"{\n  \"at\": 1,\n  \"press\": [],\n  \"at\": 2\n}",
         "line 4, column 3: the key \"at\" appears twice in one object"},
        {R"([{"a": 1, "b": {"a": 1}}, {"a": 2}])", ""},  // a key again in another object is fine
        {"{\"speed\": \n 1e400}", "line 2, column 2: the number 1e400 is out of range"},
        {"[-1e999]", "line 1, column 2: the number -1e999 is out of range"},
        {"{\"a\": 1,}",
         "syntax error: parse error at line 1, column 9: syntax error while parsing object key - unexpected "
         "'}'; expected string literal"},
        {"[1] 2",
         "syntax error: parse error at line 1, column 5: syntax error while parsing value - unexpected "
         "number "
         "literal; expected end of input"},
    };
    for (const auto& [text, message] : cases) {
        std::string error;
        const auto document = ParseJsonText<Json>(text, error);
        EXPECT_EQ(error, message) << text.substr(0, 60);
        EXPECT_EQ(document.has_value(), message.empty());
    }
}

TEST(JsonText, ReadsWhatTheLibraryReadsKeepingKeyOrder) {
    const std::string text =
        R"({"z": [1, 2.5, "x", true, null], "a": {"k": -3, "big": 18446744073709551615}})";
    std::string error;
    const auto ordered = ParseJsonText<Json>(text, error);
    ASSERT_TRUE(ordered) << error;
    EXPECT_EQ(*ordered, Json::parse(text));
    EXPECT_EQ(ordered->begin().key(), "z");
    const auto plain = ParseJsonText<nlohmann::json>(text, error);
    ASSERT_TRUE(plain) << error;
    EXPECT_EQ(*plain, nlohmann::json::parse(text));
    // Exactly the depth limit is fine.
    EXPECT_TRUE(ParseJsonText<Json>(std::string(128, '[') + std::string(128, ']'), error)) << error;
}

TEST(JsonText, PreviewsStayShort) {
    const std::pair<Json, std::string> cases[] = {
        {Json::parse(R"([1, [2, [3]]])"), "a list of 2 items"},
        {Json::parse(R"({"a": {"b": 1}})"), "an object of 1 key"},
        {Json::parse(R"({"color": 1, "b": [1]})"), "an object of 2 keys"},
        {Json::parse(R"({"color": 1})"), R"({"color":1})"},
        {Json::parse(R"([1, 2, 3, 4, 5])"), "a list of 5 items"},
        {Json::parse(R"(["a", null])"), R"(["a",null])"},
        {Json(std::string(1000, 'x')), "\"" + std::string(40, 'x') + "\"..."},
        // Not cut inside a character.
        {Json(std::string(39, 'x') + "\xc3\xa9yy"), "\"" + std::string(39, 'x') + "\"..."},
        {Json(2.5), "2.5"},
        {Json(nullptr), "null"},
    };
    for (const auto& [value, preview] : cases)
        EXPECT_EQ(JsonPreview(value), preview);
}

TEST(JsonText, NumbersConvertOnlyWhenTheyFit) {
    EXPECT_EQ(engine::JsonFloat(Json(0.5)), 0.5f);
    EXPECT_FALSE(engine::JsonFloat(Json(1e300)));
    EXPECT_FALSE(engine::JsonFloat(Json("1")));
    EXPECT_EQ(engine::JsonInt(Json(-7)), -7);
    EXPECT_FALSE(engine::JsonInt(Json(4294967296LL)));
    EXPECT_FALSE(engine::JsonInt(Json(18446744073709551615ULL)));
    EXPECT_FALSE(engine::JsonInt(Json(2.5)));
}

}  // namespace
