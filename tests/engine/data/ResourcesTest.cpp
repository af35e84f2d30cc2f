#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/engine/data/TestTypes.h"
#include "tests/support/ContentTest.h"

using namespace engine;
using namespace data_test;

namespace {

class ResourcesTest : public test_support::ContentTest {
protected:
    ResourcesTest() { RegisterTestTypes(); }
};

TEST_F(ResourcesTest, TextsAndAssetsLoadByNameOnce) {
    Write("Resources/Texts/en.txt", "1 Hello\r\n2 World\n");
    Write("Resources/Settings/GameSettings.json",
          R"({"type": "data_test::Settings", "fields": {"level": 4}})");
    auto* text = Resources::Load<TextAsset>("Texts/en");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "1 Hello\r\n2 World\n");
    EXPECT_EQ(text->name(), "en");
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/en"), text);
    auto* settings = Resources::Load<Settings>("Settings/GameSettings");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->level, 4);
    EXPECT_EQ(settings->name(), "GameSettings");
    EXPECT_EQ(Resources::Load<Settings>("Settings/GameSettings"), settings);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(ResourcesTest, MissingOrMistypedNamesGiveNothingWithAnError) {
    Write("Resources/Settings/GameSettings.json", R"({"type": "data_test::Settings"})");
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/xx"), nullptr);
    EXPECT_TRUE(Logged("Resources/Texts/xx.txt: no such file"));
    EXPECT_TRUE(Logged("Resources.Load: nothing could be loaded for 'Texts/xx'"));
    log.Clear();
    EXPECT_EQ(Resources::Load<OtherSettings>("Settings/GameSettings"), nullptr);
    EXPECT_EQ(log.Messages(LogType::Error),
              std::vector<std::string>{"Resources.Load: 'Settings/GameSettings' is a data_test::Settings, "
                                       "not a data_test::OtherSettings"});
    // The right type still loads it.
    EXPECT_NE(Resources::Load<Settings>("Settings/GameSettings"), nullptr);
}

TEST_F(ResourcesTest, AssetsMayReferToEachOther) {
    Write("Resources/A.json", R"({"type": "data_test::Settings", "fields": {"next": {"asset": "B"}}})");
    Write("Resources/B.json", R"({"type": "data_test::Settings", "fields": {"next": {"asset": "A"}}})");
    auto* a = Resources::Load<Settings>("A");
    ASSERT_NE(a, nullptr) << Errors();
    ASSERT_NE(a->next.get(), nullptr);
    EXPECT_EQ(a->next->next.get(), a);
}

TEST_F(ResourcesTest, TheContentFolderComesFromTheEnvironment) {
    // ctest points CITY_CONTENT at the repository's content folder.
    const char* env = std::getenv("CITY_CONTENT");
    if (env) {
        EXPECT_EQ(ContentRoot(), std::filesystem::path(env));
    }
    std::string saved = env ? env : "";
    unsetenv("CITY_CONTENT");
    const std::filesystem::path defaultRoot = ContentRoot();
    SetDefaultContentRoot("/opt/city/content");
    EXPECT_EQ(ContentRoot(), std::filesystem::path("/opt/city/content"));
    SetDefaultContentRoot(defaultRoot);
    if (env) {
        setenv("CITY_CONTENT", saved.c_str(), 1);
    }
}

TEST_F(ResourcesTest, TheProjectFileAddsTagsAndLayers) {
    Write("project.json",
          R"({"tags": ["Police", "Vehicle"], "layers": {"8": "Player", "31": "Last", "32": "Out"}})");
    log.Clear();
    library.SetRoot(root);
    EXPECT_TRUE(runtime.settings().IsTagDefined("Police"));
    EXPECT_TRUE(runtime.settings().IsTagDefined("Player"));  // built in
    EXPECT_EQ(LayerMask::NameToLayer("Player"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Last"), 31);
    EXPECT_EQ(log.Messages(LogType::Error),
              std::vector<std::string>{
                  "project.json: field 'layers[32]': '32' is not a layer number from 0 to 31"});
}

}  // namespace
