/*
 * Gives each test a folder named after the test and the process, and drives the app inside that
 * process, not as a child command. A run goes from argument list to parsed options to app, with
 * both output streams caught in memory and copied into the result. The run counter carries over
 * between runs of one test, so each unnamed data folder is new, while a named one can be prepared
 * beforehand or shared.
 */
#include "tests/apps/city/CityAppFixture.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/data/ContentRoot.h"
#include "engine/data/Json.h"

namespace city::test {

engine::Vector3 PlayerStart() {
    std::ifstream in(engine::ContentRoot() / "Scenes" / "SmallCity (Simple).json");
    const auto scene = engine::Json::parse(in);
    for (const auto& o : scene["objects"])
        if (o["name"] == "PlayerInitPosition") {
            const auto& p = o["transform"]["position"];
            return {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
        }
    // This failure does not stop the test, so a value must still be returned.
    ADD_FAILURE() << "no PlayerInitPosition";
    return engine::Vector3::zero;
}

CityAppFixture::CityAppFixture() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = std::filesystem::temp_directory_path() / "city-app-tests" /
             (std::string(test->name()) + "." + std::to_string(getpid()));
    // A killed process leaves its folder behind, and a later one may get the same process id.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
}

CityAppFixture::~CityAppFixture() {
    // With an error code the removal does not throw on a file system error; an exception leaving a
    // destructor would end the whole test program.
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}

std::string CityAppFixture::Write(const std::string& relative, const std::string& text) const {
    const auto path = folder / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

AppRun CityAppFixture::Run(std::vector<std::string> args, const std::string& content, const std::string& data,
                           const std::function<void(CityApp&)>& prepare) {
    args.push_back("--data-dir");
    args.push_back((folder / (data.empty() ? "data" + std::to_string(runs++) : data)).string());
    AppRun run;
    std::string error;
    // The data folder arguments are added before this, so they pass through the same parser as the
    // test's own.
    auto options = CityOptions::Parse(args, error);
    EXPECT_TRUE(options) << error;
    if (!options)
        return run;
    options->contentRoot = content;
    char* out = nullptr;
    char* err = nullptr;
    size_t outSize = 0, errSize = 0;
    std::FILE* outStream = open_memstream(&out, &outSize);
    std::FILE* errStream = open_memstream(&err, &errSize);
    CityApp app(*options);
    if (prepare)
        prepare(app);
    run.status = app.Run(outStream, errStream);
    // Closing flushes the stream and settles the buffer pointer and size, so the copies below must
    // come after it.
    std::fclose(outStream);
    std::fclose(errStream);
    run.out.assign(out, outSize);
    run.err.assign(err, errSize);
    std::free(out);
    std::free(err);
    run.summary = app.summary();
    return run;
}

}  // namespace city::test
