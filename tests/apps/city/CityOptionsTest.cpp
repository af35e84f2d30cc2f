// The command line of `city`: what each flag sets, and the message for each line that cannot run.
#include <gtest/gtest.h>

#include "apps/city/CityOptions.h"

namespace {

using city::CityOptions;

// One long line sets many flags at once, then an empty line shows the defaults, then a screenshot
// line covers the flags that only work as a pair.
TEST(CityOptions, FlagsSetTheRun) {
    std::string error;
    // The seed's value starts with a dash and must still be read as a value, giving -4, not as the
    // next flag.
    auto o = CityOptions::Parse(
        {"--frames", "300", "--input", "walk.json", "--menu-start", "--seed", "-4", "--data-dir", "/tmp/d",
         "--offline", "--log", "run.log", "--window", "--size", "640x360"},
        error);
    // Stops here on failure, because the checks below dereference the optional.
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->frames, 300);
    EXPECT_FALSE(o->secondsGiven);
    EXPECT_EQ(o->inputFile, "walk.json");
    EXPECT_TRUE(o->menuStart);
    EXPECT_EQ(o->seed, -4);
    EXPECT_EQ(o->dataDir, "/tmp/d");
    EXPECT_TRUE(o->offline);
    EXPECT_EQ(o->logFile, "run.log");
    EXPECT_TRUE(o->window);
    EXPECT_EQ(o->width, 640);
    EXPECT_EQ(o->height, 360);

    // With no arguments, frames stays 0, a number the flag itself refuses, so 0 can only mean that
    // no frame count was given.
    auto defaults = CityOptions::Parse({}, error);
    ASSERT_TRUE(defaults);
    EXPECT_DOUBLE_EQ(defaults->seconds, 60.0);
    EXPECT_EQ(defaults->frames, 0);
    EXPECT_EQ(defaults->width, 1280);
    EXPECT_EQ(defaults->height, 720);

    // The upper-case ending shows that the PNG check ignores case, while the path is kept as
    // typed.
    auto shot =
        CityOptions::Parse({"--screenshot", "shots/City.PNG", "--at", "5.5", "--seconds", "90"}, error);
    ASSERT_TRUE(shot) << error;
    EXPECT_EQ(shot->screenshot, "shots/City.PNG");
    EXPECT_DOUBLE_EQ(shot->screenshotAt, 5.5);
    EXPECT_DOUBLE_EQ(shot->seconds, 90.0);
}

TEST(CityOptions, ALineThatCannotRunNamesTheFlag) {
    // Each line is paired with its whole message. Some sit just past a limit: 99999999999 is
    // beyond the 32-bit maximum of 2147483647, and 0x720 has a width below 1. Others are well
    // formed but clash or lack a partner, such as a time without a screenshot. The name shots/png
    // ends in the right letters but has no dot, so it is refused too.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--seconds"}, "--seconds needs a value"},
        {{"--seconds", "ten"}, "--seconds takes a number of seconds above 0, not 'ten'"},
        {{"--seconds", "0"}, "--seconds takes a number of seconds above 0, not '0'"},
        {{"--frames", "2.5"}, "--frames takes a whole number above 0, not '2.5'"},
        {{"--seconds", "5", "--frames", "5"}, "--seconds and --frames cannot be given together"},
        {{"--seed", "99999999999"}, "--seed takes a whole number (32 bits), not '99999999999'"},
        {{"--size", "1280"}, "--size takes WIDTHxHEIGHT in pixels (1 to 8192), not '1280'"},
        {{"--size", "0x720"}, "--size takes WIDTHxHEIGHT in pixels (1 to 8192), not '0x720'"},
        {{"--at", "-1"}, "--at takes a number of seconds, 0 or more, not '-1'"},
        {{"--at", "5"}, "--at needs --screenshot FILE.png"},
        {{"--screenshot", "a.png"}, "--screenshot needs --at SECONDS"},
        {{"--screenshot", "a.png", "--at", "1", "--window"},
         "--screenshot runs without a window; leave out --window"},
        {{"--screenshot", "city.jpg", "--at", "1"},
         "--screenshot writes PNG images: name the file FILE.png, not 'city.jpg'"},
        {{"--screenshot", "shots/png", "--at", "1"},
         "--screenshot writes PNG images: name the file FILE.png, not 'shots/png'"},
        {{"--speed", "2"}, "unknown argument '--speed'"},
    };
    for (const auto& [args, message] : cases) {
        // A fresh string for each case, so that a message left by the one before cannot pass for
        // this one's.
        std::string error;
        EXPECT_FALSE(CityOptions::Parse(args, error)) << message;
        // Compares the full text, so a change of wording in the parser has to be made here as
        // well.
        EXPECT_EQ(error, message);
    }
}

}  // namespace
