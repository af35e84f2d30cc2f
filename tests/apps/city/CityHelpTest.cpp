// `city --help`: every flag the command takes, and every logical button and axis an input script can name
// with the key that holds it in the game's control mode.
#include <gtest/gtest.h>

#include <sstream>

#include "apps/city/CityApp.h"
#include "apps/city/CityHelp.h"
#include "apps/city/CityOptions.h"
#include "apps/city/LogicalButtons.h"

namespace {

using city::CityOptions;

// The help's line that starts with the name (after its indent), or empty.
std::string LineOf(const std::string& text, const std::string& name) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("  " + name + " ", 0) == 0 || line == "  " + name)
            return line;
    return "";
}

TEST(CityHelp, ListsEveryFlagTheCommandTakes) {
    const std::string help = city::CityHelpText(nullptr);
    EXPECT_EQ(help.rfind("usage: city", 0), 0u);
    for (const CityOptions::Flag& flag : CityOptions::Flags()) {
        EXPECT_NE(LineOf(help, flag.name).find(flag.meaning), std::string::npos) << flag.name;
        // The parser knows it: its value may be refused, the flag is never unknown.
        std::string error;
        std::vector<std::string> args = {flag.name};
        if (*flag.value)
            args.push_back(flag.value);
        CityOptions::Parse(args, error);
        EXPECT_NE(error, std::string("unknown argument '") + flag.name + "'");
    }
}

TEST(CityHelp, ListsTheLogicalButtonsAndAxesWithTheirKeys) {
    const std::string help = city::CityHelpText();
    EXPECT_NE(help.find("the key that holds it in the touch control mode"), std::string::npos) << help;
    for (const std::string& name : city::LogicalButtonNames())
        EXPECT_FALSE(LineOf(help, name).empty()) << name;
    for (const std::string& name : city::LogicalAxisNames())
        EXPECT_FALSE(LineOf(help, name).empty()) << name;
    // The keys of content/Input/TouchKeys.json (the game's control mode is touch) in the column after the
    // names ("-" for a button that no key holds).
    const std::vector<std::pair<std::string, std::string>> keys = {
        {"Jump", "Space"},
        {"Attack", "Mouse0"},
        {"Vehicle", "F"},
        {"SwitchCamera", "Tab"},
        {"HorizontalJoystick", "A / D"},
        {"VerticalLook", "DownArrow / UpArrow"},
    };
    for (const auto& [name, key] : keys) {
        const std::string line = LineOf(help, name);
        EXPECT_EQ(line.size() > 25 ? line.substr(25) : "", key) << line;
    }
}

TEST(CityHelp, TheCommandPrintsItAndStops) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(city::RunCity({"--frames", "ten", "--help"}), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("usage: city", 0), 0u) << out;
    EXPECT_FALSE(LineOf(out, "Jump").empty());
}

}  // namespace
