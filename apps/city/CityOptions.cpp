/*
 * Turns the command line into a CityOptions value or an error message. Parse walks the arguments
 * once, checks each value as it is read, and then tests the combinations that only make sense once
 * all flags are known. The help table and the usage line are kept separately from the parser, so a
 * new flag has to be added to Parse, Flags and Usage alike.
 */
#include "apps/city/CityOptions.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace city {
namespace {

// Accepts the text only if all of it is a finite number: "2.5" passes, while "10s" stops before
// the end and "inf" and "nan" fail the last test. An empty string fails as well. The parsing does
// not depend on the locale, so the decimal sign is always a point.
bool ReadNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// The same rule for integers: "12.5" and "12 " are refused because characters remain, and a number
// too large for T is reported as an error instead of wrapping.
template <typename T>
bool ReadWhole(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Looks at the file name alone, so a folder called x.png does not count. Case is ignored, so
// Shot.PNG passes.
bool EndsWithPng(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    // A name of four characters or fewer has nothing before the extension, so ".png" by itself is
    // refused.
    if (name.size() <= 4)
        return false;
    std::string extension = name.substr(name.size() - 4);
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".png";
}

}  // namespace

const std::vector<CityOptions::Flag>& CityOptions::Flags() {
    // Built on the first call and kept for the life of the program, so callers may hold on to the
    // reference. An empty second field means that the flag takes no value.
    static const std::vector<Flag> flags = {
        {"--seconds", "N",
         "run N seconds of game time (default 60; a window runs until closed unless given)"},
        {"--frames", "N", "run N frames instead"},
        {"--input", "FILE", "play an input script of logical buttons and axes (examples/*.json)"},
        {"--menu-start", "", "press the menu's start at once (a headless run needs it to reach the city)"},
        {"--seed", "N", "seed of the game's random generator (default 1)"},
        {"--data-dir", "DIR", "keep the preference store in DIR/prefs.sqlite3 (default ~/.local/share/city)"},
        {"--offline", "", "the device has no network (the splash then shows its network popup and stays)"},
        {"--log", "FILE", "write every log line to FILE (warnings and errors always go to standard error)"},
        {"--window", "", "show the game in a window; without a display that answers it runs headless"},
        {"--screenshot", "FILE.png", "write what the camera sees at --at as a PNG and stop (no window)"},
        {"--at", "SECONDS", "the screenshot's time, in game seconds since the city started"},
        {"--size", "WxH", "the screenshot's and window's size in pixels (default 1280x720)"},
        {"--help", "", "print this help and stop"},
    };
    return flags;
}

const char* CityOptions::Usage() {
    return "usage: city [--seconds N | --frames N] [--input FILE] [--menu-start] [--seed N] [--data-dir "
           "DIR]\n"
           "            [--offline] [--log FILE] [--window] [--screenshot FILE.png --at SECONDS [--size "
           "WxH]]\n"
           "       city --help\n";
}

// Stops at the first problem with the message in error and no options. When a flag is repeated,
// the later value replaces the earlier one.
std::optional<CityOptions> CityOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    CityOptions o;
    bool framesGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Takes the next argument, whatever it looks like, and steps over it so that the loop does
        // not read it as a flag. "--log --window" therefore names a log file "--window" and opens
        // no window.
        const auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = flag + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (flag == "--seconds") {
            if (!value(text))
                return std::nullopt;
            // The number is tested before its range, so unreadable text and zero or negative
            // values share one message.
            if (!ReadNumber(text, o.seconds) || o.seconds <= 0) {
                error = "--seconds takes a number of seconds above 0, not '" + text + "'";
                return std::nullopt;
            }
            // Remembered apart from the number, because a window has a time limit only if one was
            // asked for.
            o.secondsGiven = true;
        } else if (flag == "--frames") {
            if (!value(text))
                return std::nullopt;
            // Zero is refused because a frame count of 0 stands for no frame limit in the result.
            if (!ReadWhole(text, o.frames) || o.frames <= 0) {
                error = "--frames takes a whole number above 0, not '" + text + "'";
                return std::nullopt;
            }
            framesGiven = true;
        } else if (flag == "--input") {
            if (!value(o.inputFile))
                return std::nullopt;
        } else if (flag == "--menu-start") {
            o.menuStart = true;
        } else if (flag == "--seed") {
            if (!value(text))
                return std::nullopt;
            if (!ReadWhole(text, o.seed)) {
                error = "--seed takes a whole number (32 bits), not '" + text + "'";
                return std::nullopt;
            }
        } else if (flag == "--data-dir") {
            if (!value(o.dataDir))
                return std::nullopt;
        } else if (flag == "--offline") {
            o.offline = true;
        } else if (flag == "--log") {
            if (!value(o.logFile))
                return std::nullopt;
        } else if (flag == "--window") {
            o.window = true;
        } else if (flag == "--help" || flag == "-h") {
            o.help = true;
        } else if (flag == "--screenshot") {
            if (!value(o.screenshot))
                return std::nullopt;
            // Checked here so that a wrong extension is reported before the game starts.
            if (!EndsWithPng(o.screenshot)) {
                error = "--screenshot writes PNG images: name the file FILE.png, not '" + o.screenshot + "'";
                return std::nullopt;
            }
        } else if (flag == "--at") {
            if (!value(text))
                return std::nullopt;
            if (!ReadNumber(text, o.screenshotAt) || o.screenshotAt < 0) {
                error = "--at takes a number of seconds, 0 or more, not '" + text + "'";
                return std::nullopt;
            }
            o.screenshotAtGiven = true;
        } else if (flag == "--size") {
            if (!value(text))
                return std::nullopt;
            // Splits at the first x: "1280x720" gives 1280 and 720. In "12x3x4" the second part is
            // "3x4", which is not a whole number and fails. Both sides must lie between 1 and
            // 8192.
            const size_t x = text.find('x');
            if (x == std::string::npos || !ReadWhole(text.substr(0, x), o.width) ||
                !ReadWhole(text.substr(x + 1), o.height) || o.width < 1 || o.height < 1 || o.width > 8192 ||
                o.height > 8192) {
                error = "--size takes WIDTHxHEIGHT in pixels (1 to 8192), not '" + text + "'";
                return std::nullopt;
            }
        } else {
            error = "unknown argument '" + flag + "'";
            return std::nullopt;
        }
    }
    // Tested after the loop, so the order in which the two flags were given does not matter.
    if (o.secondsGiven && framesGiven) {
        error = "--seconds and --frames cannot be given together";
        return std::nullopt;
    }
    // True when exactly one of the pair was given. With both or neither the two sides are equal;
    // with the screenshot alone the test reads false != true, and the message names the missing
    // half.
    if (o.screenshot.empty() != !o.screenshotAtGiven) {
        error = o.screenshot.empty() ? "--at needs --screenshot FILE.png" : "--screenshot needs --at SECONDS";
        return std::nullopt;
    }
    if (!o.screenshot.empty() && o.window) {
        error = "--screenshot runs without a window; leave out --window";
        return std::nullopt;
    }
    // Guarantees 0 when the flag was absent, which is how the run loop knows to go by seconds.
    if (!framesGiven)
        o.frames = 0;
    return o;
}

}  // namespace city
