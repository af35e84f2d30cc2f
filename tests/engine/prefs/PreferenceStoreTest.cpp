#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "tests/engine/prefs/PrefsTestSupport.h"

namespace {

using engine::PreferenceStore;
using prefs_test::RawDatabase;

class PreferenceStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<PreferenceStore> Open() {
        return std::make_unique<PreferenceStore>(path, [this](const std::string& m) { errors.push_back(m); });
    }

    prefs_test::TempFolder folder;
    std::filesystem::path path = folder.Path() / "prefs.sqlite3";
    std::vector<std::string> errors;
};

TEST_F(PreferenceStoreTest, AbsentKeysGiveTheCallersDefault) {
    auto store = Open();
    EXPECT_FALSE(store->HasKey("score"));
    EXPECT_EQ(store->GetInt("score"), 0);
    EXPECT_EQ(store->GetInt("score", 7), 7);
    EXPECT_EQ(store->GetFloat("armor"), 0.0f);
    EXPECT_EQ(store->GetFloat("armor", 0.5f), 0.5f);
    EXPECT_EQ(store->GetString("name"), "");
    EXPECT_EQ(store->GetString("name", "Rex"), "Rex");
    EXPECT_FALSE(store->HasPendingWrites());
    EXPECT_TRUE(errors.empty());
}

// A key holds one type: reading it as another gives the default, before and after reopening, and a
// setter of another type replaces it.
TEST_F(PreferenceStoreTest, ReadingAnotherTypeGivesTheDefault) {
    {
        auto store = Open();
        store->SetInt("i", 5);
        store->SetFloat("f", 2.5f);
        store->SetString("s", "12");
        store->Commit();
    }
    auto store = Open();
    EXPECT_EQ(store->GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(store->GetString("i", "d"), "d");
    EXPECT_EQ(store->GetInt("f", -1), -1);
    EXPECT_EQ(store->GetString("f", "d"), "d");
    EXPECT_EQ(store->GetInt("s", -1), -1);
    EXPECT_EQ(store->GetFloat("s", -1.0f), -1.0f);

    store->SetString("i", "now text");
    EXPECT_EQ(store->GetInt("i", -1), -1);
    EXPECT_EQ(store->GetString("i"), "now text");
}

// Every value comes back exactly after a commit and a reopen, stored under the documented kinds and
// SQLite types so that outside tools read it too.
TEST_F(PreferenceStoreTest, ValuesSurviveReopeningWithTheDocumentedSchema) {
    struct IntCase {
        std::string key;
        int value;
    };
    struct FloatCase {
        std::string key;
        float value;
    };
    struct StringCase {
        std::string key;
        std::string value;
    };
    const std::vector<IntCase> ints = {
        {"SaveRoot>playerSave|Param:score", 1250},
        {"min", std::numeric_limits<int>::min()},
        {"max", std::numeric_limits<int>::max()},
        {"zero", 0},
    };
    const std::vector<FloatCase> floats = {
        {"SaveRoot>playerSave|Param:armor", 0.35f},
        {"tiny", std::numeric_limits<float>::denorm_min()},
        {"negative zero", -0.0f},
        {"infinity", std::numeric_limits<float>::infinity()},
    };
    const std::vector<StringCase> strings = {
        {"empty", ""},
        {"SaveRoot>playerSave>Rex|Param:name", "Grüße aus 東京 🚗"},
        {"SaveRoot>playerSave|Param:buyedClothes", "AwIB|a|"},
        {"quote", "it's \"x\"'); DROP TABLE prefs; --"},
        {"nul", std::string("a\0b", 3)},
        {"long", std::string(100000, 'x')},
        {"ключ|Param:名前", "value under a non-ASCII key"},
    };
    {
        auto store = Open();
        for (const auto& c : ints)
            store->SetInt(c.key, c.value);
        for (const auto& c : floats)
            store->SetFloat(c.key, c.value);
        for (const auto& c : strings)
            store->SetString(c.key, c.value);
        store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        ASSERT_TRUE(store->Commit());
    }
    auto store = Open();
    for (const auto& c : ints)
        EXPECT_EQ(store->GetInt(c.key, 1), c.value) << c.key;
    for (const auto& c : floats) {
        EXPECT_EQ(store->GetFloat(c.key, 1.0f), c.value) << c.key;
        EXPECT_EQ(std::signbit(store->GetFloat(c.key)), std::signbit(c.value)) << c.key;
    }
    for (const auto& c : strings)
        EXPECT_EQ(store->GetString(c.key, "?"), c.value) << c.key;
    EXPECT_TRUE(std::isnan(store->GetFloat("nan")));
    EXPECT_TRUE(errors.empty());

    RawDatabase raw(path);
    EXPECT_EQ(raw.Text("SELECT kind || ' ' || typeof(value) || ' ' || value FROM prefs "
                       "WHERE key = 'SaveRoot>playerSave|Param:score'"),
              "int integer 1250");
    EXPECT_EQ(
        raw.Text(
            "SELECT kind || ' ' || typeof(value) FROM prefs WHERE key = 'SaveRoot>playerSave|Param:armor'"),
        "float real");
    EXPECT_EQ(
        raw.Text("SELECT kind || ' ' || value FROM prefs WHERE key = 'SaveRoot>playerSave>Rex|Param:name'"),
        "string Grüße aus 東京 🚗");
}

// Writes reach the file only at Commit, all together; a store destroyed with pending writes commits them.
TEST_F(PreferenceStoreTest, WritesReachTheFileTogetherAtCommit) {
    auto store = Open();
    RawDatabase raw(path);
    for (int i = 0; i < 50; ++i) {
        store->SetInt("SaveRoot>playerSave>Gun@Pistol|Param:ammo" + std::to_string(i), i);
    }
    EXPECT_TRUE(store->HasPendingWrites());
    EXPECT_EQ(store->GetInt("SaveRoot>playerSave>Gun@Pistol|Param:ammo7"), 7);
    EXPECT_EQ(raw.Rows(), 0);

    EXPECT_TRUE(store->Commit());
    EXPECT_FALSE(store->HasPendingWrites());
    EXPECT_EQ(raw.Rows(), 50);
    EXPECT_TRUE(store->Commit());

    store->SetString("late", "written by the destructor");
    store.reset();
    EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = 'late'"), "written by the destructor");
}

TEST_F(PreferenceStoreTest, DeletesReachTheFileInOrder) {
    {
        auto store = Open();
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->SetInt("c", 3);
        store->Commit();

        store->DeleteKey("a");
        store->SetInt("b", 20);
        store->DeleteKey("b");
        store->DeleteKey("c");
        store->SetInt("c", 30);
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_FALSE(store->HasKey("b"));
        EXPECT_EQ(store->GetInt("b", -1), -1);
        store->Commit();
    }
    {
        auto store = Open();
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_FALSE(store->HasKey("b"));
        EXPECT_EQ(store->GetInt("c"), 30);

        // Writes after DeleteAll in the same commit survive it.
        store->SetInt("d", 4);
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("c"));
        store->SetInt("e", 5);
        store->Commit();
    }
    auto store = Open();
    EXPECT_FALSE(store->HasKey("c"));
    EXPECT_FALSE(store->HasKey("d"));
    EXPECT_EQ(store->GetInt("e"), 5);
    EXPECT_EQ(RawDatabase(path).Rows(), 1);
}

// While another program holds the file's lock, a commit fails at once instead of stalling the frame; the
// store says once that it is busy, keeps the changes, and writes them when the lock is gone. Flush waits.
TEST_F(PreferenceStoreTest, ABusyFileDoesNotStallCommitsAndKeepsTheChanges) {
    auto store = Open();
    store->SetInt("kept", 1);
    store->Commit();
    store->SetInt("kept", 2);
    store->SetInt("new", 3);

    RawDatabase other(path);
    other.Exec("BEGIN IMMEDIATE");
    const auto begin = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 10; ++frame)
        EXPECT_FALSE(store->Commit());
    // Ten commits in far less than the two seconds one waiting commit would take.
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(1));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Preference store '" + path.string() +
                             "' is busy (another program holds its lock); the changes stay in memory and are "
                             "written once it is free.");
    EXPECT_TRUE(store->HasPendingWrites());
    EXPECT_EQ(store->GetInt("kept"), 2);
    EXPECT_FALSE(store->Flush());  // waits for the lock, in vain
    other.Exec("ROLLBACK");

    EXPECT_TRUE(store->Commit());
    EXPECT_EQ(
        other.Text("SELECT group_concat(key || '=' || value, ',') FROM (SELECT * FROM prefs ORDER BY key)"),
        "kept=2,new=3");
    EXPECT_EQ(errors.size(), 1u);
}

// A commit that fails for another reason (a full disk) is reported as such, once, and keeps the changes.
TEST_F(PreferenceStoreTest, AFailedCommitIsReportedOnceAndKeepsTheChanges) {
    Open()->SetInt("before", 1);
    const int status = prefs_test::InChild([this] {
        auto store = Open();
        // Writes past the file size limit fail as on a full disk.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{65536, 65536};
        setrlimit(RLIMIT_FSIZE, &limit);
        store->SetString("big", std::string(1 << 20, 'x'));
        if (store->Commit() || store->Commit() || store->Flush() || !store->HasPendingWrites())
            return 1;
        if (errors.size() != 1 || errors[0].find("': commit failed (") == std::string::npos ||
            errors[0].find("); the changes stay pending and are retried at the next commit.") ==
                std::string::npos)
            return 2;
        return store->GetString("big").size() == (1u << 20) ? 0 : 3;
    });
    EXPECT_EQ(status, 0);
    auto store = Open();
    EXPECT_EQ(store->GetInt("before"), 1);
    EXPECT_FALSE(store->HasKey("big"));
}

TEST(PreferenceStoreInMemory, KeepsValuesWithoutAFile) {
    PreferenceStore store;
    store.SetInt("a", 1);
    store.SetString("b", "x");
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_FALSE(store.HasPendingWrites());
    EXPECT_TRUE(store.Commit());
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_TRUE(store.Path().empty());
}

}  // namespace
