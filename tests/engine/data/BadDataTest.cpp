#include <gtest/gtest.h>

#include "tests/engine/data/TestTypes.h"
#include "tests/support/ContentTest.h"

using namespace engine;
using namespace data_test;

namespace {

class BadDataTest : public test_support::ContentTest {
protected:
    BadDataTest() {
        RegisterTestTypes();
        Write("Templates/Crate.json", R"({"root": {"name": "Crate"}})");
    }
};

struct BadCase {
    const char* data;
    const char* message;  // the whole logged line (the last one)
    bool loads;           // only non-fatal problems
    size_t lines = 1;     // lines logged: a missing file named by a reference is reported too
};

// A template "T" whose root "A" has a child "B"; each case puts its bad value in.
TEST_F(BadDataTest, EveryProblemNamesFileObjectAndField) {
    const BadCase cases[] = {
        {R"({"root": {"name": "A",}})",
         "Templates/T.json: syntax error: parse error at line 1, column 23: syntax error while parsing "
         "object key - "
         "unexpected '}'; expected string literal",
         false},
        {R"({"root": {"name": "A", "components": [{"type": "data_test::Nope"}]}})",
         "Templates/T.json: object 'A', field 'components[0]': unknown component type 'data_test::Nope'",
         false},
        {R"({"root": {"name": "A", "components": [{"type": "data_test::Part", "fields": {"nope": 1, "size": 4}}]}})",
         "Templates/T.json: object 'A', component data_test::Part, field 'nope': unknown field", true},
        {R"({"root": {"name": "A", "children": [{"name": "B",
             "components": [{"type": "data_test::Part", "fields": {"size": "big"}}]}]}})",
         "Templates/T.json: object 'A/B', component data_test::Part, field 'size': expected a whole number, "
         "found a "
         "string",
         false},
        {R"({"root": {"name": "A", "components": [{"type": "data_test::Everything",
             "fields": {"rewards": [{"money": 1}, {"money": "lots"}]}}]}})",
         "Templates/T.json: object 'A', component data_test::Everything, field 'rewards[1].money': expected "
         "a whole "
         "number, found a string",
         false},
        {R"({"root": {"name": "A", "components": [{"type": "data_test::Part", "fields": {"link": {"ref": "ghost"}}}]}})",
         "Templates/T.json: object 'A', component data_test::Part, field 'link': dangling reference: nothing "
         "in this "
         "file has the id 'ghost'",
         false},
        {R"({"root": {"name": "A", "components": [{"type": "data_test::Part", "fields": {"link": {"path": "A/C"}}}]}})",
         "Templates/T.json: object 'A', component data_test::Part, field 'link': dangling reference: no "
         "object at the "
         "path 'A/C'",
         false},
        {R"({"root": {"name": "A", "components": [{"type": "data_test::Part",
             "fields": {"link": {"template": "Missing"}}}]}})",
         "Templates/T.json: object 'A', component data_test::Part, field 'link': dangling reference: the "
         "template "
         "'Missing' is missing or broken",
         false, 2},
        {R"({"root": {"name": "A", "components": [{"type": "data_test::Everything",
             "fields": {"settings": {"asset": "Nope"}}}]}})",
         "Templates/T.json: object 'A', component data_test::Everything, field 'settings': dangling "
         "reference: the "
         "asset 'Nope' is missing or broken",
         false, 2},
        {R"({"root": {"name": "A", "components": [{"type": "data_test::Everything",
             "fields": {"settings": {"template": "Crate"}}}]}})",
         "Templates/T.json: object 'A', component data_test::Everything, field 'settings': 'Crate' "
         "(engine::GameObject) is not a data_test::Settings (nor has one)",
         false},
        {R"({"root": {"name": "A", "components": [{"type": "data_test::Part", "fields": {"link": 3}}]}})",
         "Templates/T.json: object 'A', component data_test::Part, field 'link': expected a reference "
         "({\"ref\": id}, "
         "{\"path\": path}, {\"template\": name} or {\"asset\": name}) or null, found a whole number",
         false},
        {R"({"root": {"name": "A", "components": [{"type": "data_test::Everything", "fields": {"mode": "Fast"}}]}})",
         "Templates/T.json: object 'A', component data_test::Everything, field 'mode': 'Fast' is not a name "
         "of "
         "data_test::Mode",
         false},
        {R"({"root": {"name": "A", "components": [{"type": "data_test::Everything", "fields": {"small": 300}}]}})",
         "Templates/T.json: object 'A', component data_test::Everything, field 'small': 300 is out of range "
         "(0 to "
         "255)",
         false},
        {R"({"root": {"name": "A", "components": [{"type": "data_test::Everything", "fields": {"v3": [1, 2]}}]}})",
         "Templates/T.json: object 'A', component data_test::Everything, field 'v3': expected a list of 3 "
         "numbers, "
         "found a list of 2",
         false},
        {R"({"root": {"name": "A", "tag": "Nope"}})",
         "Templates/T.json: object 'A', field 'tag': the tag 'Nope' is not defined in the project", false},
        {R"({"root": {"name": "A", "layer": "Nope"}})",
         "Templates/T.json: object 'A', field 'layer': 'Nope' is not a layer of the project", false},
        {R"({"root": {"name": "A", "id": "x", "children": [{"name": "B", "id": "x"}]}})",
         "Templates/T.json: object 'A/B', field 'id': the id 'x' is used twice in this file", false},
        {R"({"root": {"name": "A", "colour": "red"}})",
         "Templates/T.json: object 'A', field 'colour': unknown key", true},
        {R"({"objects": []})", "Templates/T.json: expected a template {\"root\": {object}}, found an object",
         false},
        {R"({"root": {"name": "A", "layer": 1e400}})",
         "Templates/T.json: line 1, column 33: the number 1e400 is out of range", false},
        {R"({"root": {"name": "A", "name": "B"}})",
         "Templates/T.json: line 1, column 24: the key \"name\" appears twice in one object", false},
        {R"({"root": {"name": "A", "components": [{"type": "data_test::Everything", "fields": {"speed": -1e300}}]}})",
         "Templates/T.json: object 'A', component data_test::Everything, field 'speed': -1e+300 is out of "
         "the "
         "range of a float (about -3.4e38 to 3.4e38)",
         false},
        {R"({"root": {"name": "A", "components": [{"type": "data_test::Everything", "fields": {"v3": [0, 1e39, 0]}}]}})",
         "Templates/T.json: object 'A', component data_test::Everything, field 'v3[1]': 1e+39 is out of the "
         "range of a float (about -3.4e38 to 3.4e38)",
         false},
        {R"({"root": {"name": "A", "children": [{"layer": 0}]}})",
         "Templates/T.json: object 'A/GameObject': an object entry without a name (it is called "
         "'GameObject')",
         true},
    };
    int n = 0;
    for (const auto& c : cases) {
        std::string name = "T";
        // Each case is its own file, since a file is read once.
        std::string file = "Templates/" + name + std::to_string(n) + ".json";
        Write(file, c.data);
        log.Clear();
        GameObject* loaded = library.LoadTemplate(name + std::to_string(n));
        std::string expected = c.message;
        expected.replace(expected.find("Templates/T.json"), 16, file);
        auto messages = log.Messages(LogType::Error);
        ASSERT_EQ(messages.size(), c.lines) << c.data;
        EXPECT_EQ(messages.back(), expected) << c.data;
        EXPECT_EQ(loaded != nullptr, c.loads) << c.data;
        ++n;
    }
}

// Files nested beyond what the readers' recursion can take are refused with a message, never a crash.
TEST_F(BadDataTest, NestingHasLimits) {
    // 20,000 levels of children in one file.
    std::string deep = R"({"root": {"name": "A")";
    for (int i = 0; i < 20000; ++i)
        deep += R"(, "children": [{"name": "C")";
    for (int i = 0; i < 20000; ++i)
        deep += "}]";
    Write("Templates/Deep.json", deep + "}}");
    EXPECT_EQ(library.LoadTemplate("Deep"), nullptr);
    EXPECT_TRUE(Logged("Templates/Deep.json: line 1, column ") &&
                Logged("lists and objects nested deeper than 128 levels"))
        << Errors();

    // 30 levels of objects per file is fine, but instances of it inside it inside it go too deep.
    const auto levels = [](const std::string& inner) {
        std::string text = R"({"root": {"name": "L0")";
        for (int i = 1; i < 30; ++i)
            text += R"(, "children": [{"name": "L)" + std::to_string(i) + '"';
        text += inner;
        for (int i = 1; i < 30; ++i)
            text += "}]";
        return text + "}}";
    };
    Write("Templates/Tall0.json", levels(""));
    for (int n = 1; n < 4; ++n)
        Write("Templates/Tall" + std::to_string(n) + ".json",
              levels(R"(, "children": [{"template": "Tall)" + std::to_string(n - 1) + R"("}])"));
    log.Clear();
    EXPECT_NE(library.LoadTemplate("Tall2"), nullptr) << Errors();
    EXPECT_EQ(library.TemplateLevels("Tall2"), 90);
    EXPECT_EQ(library.LoadTemplate("Tall3"), nullptr);
    EXPECT_TRUE(
        Logged("Templates/Tall3.json: object 'L0/L1/L2/L3/L4/L5/L6/L7/L8/L9/L10/L11/L12/L13/L14/L15/"
               "L16/L17/L18/L19/L20/L21/L22/L23/L24/L25/L26/L27/L28/L29/Tall2', field 'template': the "
               "template 'Tall2' has 90 levels of objects, which nests them deeper than 100 levels here"))
        << Errors();

    // A chain of templates, each an instance of the next.
    for (int n = 0; n < 40; ++n)
        Write("Templates/Chain" + std::to_string(n) + ".json",
              R"({"root": {"template": "Chain)" + std::to_string(n + 1) + R"("}})");
    Write("Templates/Chain40.json", R"({"root": {"name": "End"}})");
    log.Clear();
    EXPECT_EQ(library.LoadTemplate("Chain0"), nullptr);
    EXPECT_TRUE(
        Logged("Templates/Chain32.json: templates and assets that load one another more than 32 deep"))
        << Errors();
    EXPECT_NE(library.LoadTemplate("Chain33"), nullptr) << "a shorter chain loads";
}

// A file full of problems shows its first ones and how many more, once each, and is not read to its end.
TEST_F(BadDataTest, ReportsAreBoundedAndShownOnce) {
    std::string numbers;
    for (int i = 0; i < 200000; ++i)
        numbers += std::string(i ? "," : "") + "\"x\"";
    Write("Templates/Many.json", R"({"root": {"name": "A", "components": [{"type": "data_test::Everything",
        "fields": {"numbers": [)" + numbers +
                                     "]}}]}}");
    LoadReport report;
    EXPECT_EQ(library.LoadTemplate("Many", &report), nullptr);
    const auto errors = log.Messages(LogType::Error);
    ASSERT_EQ(errors.size(), 11u) << Errors();
    EXPECT_EQ(
        errors[0],
        "Templates/Many.json: object 'A', component data_test::Everything, field 'numbers[0]': expected a "
        "whole number, found a string");
    EXPECT_EQ(errors[9].find("field 'numbers[9]'") != std::string::npos, true) << errors[9];
    EXPECT_EQ(errors[10],
              "Templates/Many.json: 90 more problems not shown; the file was not read past its 100th "
              "problem");
    EXPECT_EQ(report.errors().size(), 10u);
    EXPECT_EQ(
        report.Summary().substr(report.Summary().rfind("Templates/Many.json: 90")),
        "Templates/Many.json: 90 more problems not shown; the file was not read past its 100th problem\n");

    // Asking again gives the same problems without logging them again.
    log.Clear();
    LoadReport again;
    library.LoadTemplate("Many", &again);
    EXPECT_TRUE(log.Messages(LogType::Error).empty());
    EXPECT_TRUE(again.failed());
}

TEST_F(BadDataTest, HugeFilesAreRefusedUnread) {
    Write("Templates/Huge.json", R"({"root": {"name": ")" + std::string(65 << 20, 'x') + R"("}})");
    EXPECT_EQ(library.LoadTemplate("Huge"), nullptr);
    EXPECT_TRUE(Logged("Templates/Huge.json: the file has 65 MB, more than the 64 MB a data file may have"))
        << Errors();
}

TEST_F(BadDataTest, UnknownFieldIsReportedAndTheRestLoads) {
    Write("Templates/Box.json", R"({"root": {"name": "Box", "components": [
        {"type": "data_test::Part", "fields": {"size": 4, "sise": 5}}]}})");
    LoadReport report;
    GameObject* box = library.LoadTemplate("Box", &report);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetComponent<Part>()->size, 4);
    ASSERT_EQ(report.errors().size(), 1u);
    EXPECT_FALSE(report.errors()[0].fatal);
    EXPECT_EQ(report.errors()[0].field, "sise");
}

TEST_F(BadDataTest, BrokenAssetsLoadNothing) {
    const BadCase cases[] = {
        {R"({"type": "data_test::Nope"})",
         "Resources/X.json: field 'type': unknown asset type 'data_test::Nope'", false},
        {R"({"type": "data_test::Part"})",
         "Resources/X.json: field 'type': unknown asset type 'data_test::Part'", false},
        {R"({"type": "data_test::Settings", "fields": {"level": true}})",
         "Resources/X.json: field 'level': expected a whole number, found true or false", false},
        {R"({"type": "data_test::Settings", "fields": {"prefab": {"ref": "a"}}})",
         "Resources/X.json: field 'prefab': only scene and template files refer to objects by id or path; "
         "this one "
         "may name templates and assets",
         false},
        {R"({"type": "data_test::Settings", "fields": {"levels": 2}})",
         "Resources/X.json: field 'levels': unknown field", true},
    };
    int n = 0;
    for (const auto& c : cases) {
        std::string name = "X" + std::to_string(n++);
        Write("Resources/" + name + ".json", c.data);
        log.Clear();
        auto* asset = Resources::Load<Settings>(name);
        std::vector<std::string> expected{std::string(c.message).replace(10, 1, name)};
        if (!c.loads)
            expected.push_back("Resources.Load: nothing could be loaded for '" + name + "'");
        EXPECT_EQ(log.Messages(LogType::Error), expected) << c.data;
        EXPECT_EQ(asset != nullptr, c.loads) << c.data;
    }
}

}  // namespace
