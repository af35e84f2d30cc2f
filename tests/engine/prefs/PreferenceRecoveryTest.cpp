#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace {

using engine::PreferenceStore;
using prefs_test::FilesStartingWith;
using prefs_test::RawDatabase;

class PreferenceRecoveryTest : public ::testing::Test {
protected:
    std::unique_ptr<PreferenceStore> Open() {
        return std::make_unique<PreferenceStore>(path, [this](const std::string& m) { errors.push_back(m); });
    }

    prefs_test::TempFolder folder;
    std::filesystem::path path = folder.Path() / "prefs.sqlite3";
    std::vector<std::string> errors;
};

struct CorruptCase {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
};

void PrintTo(const CorruptCase& c, std::ostream* os) {
    *os << c.name;
}

void FillStore(const std::filesystem::path& path) {
    PreferenceStore store(path);
    for (int i = 0; i < 2000; ++i) {
        store.SetString("key" + std::to_string(i), std::string(64, 'a' + i % 26));
    }
}

const CorruptCase kCorruptCases[] = {
    {"NotADatabase",
     [](const auto& p) { prefs_test::WriteBytes(p, "these are not the bytes of a database\n"); }},
    {"DamagedPages",
     [](const auto& p) {
         FillStore(p);
         std::string bytes = prefs_test::ReadBytes(p);
         ASSERT_GT(bytes.size(), 40000u);
         for (size_t i = 8192; i < 40000; ++i) {
             bytes[i] = static_cast<char>(i * 7);
         }
         prefs_test::WriteBytes(p, bytes);
     }},
    {"ForeignTable",
     [](const auto& p) {
         RawDatabase(p).Exec(
             "CREATE TABLE prefs (name TEXT, data BLOB); INSERT INTO prefs VALUES ('a', x'00')");
     }},
    {"PrefsView",
     [](const auto& p) {
         RawDatabase(p).Exec(
             "CREATE TABLE t (k, v); INSERT INTO t VALUES ('a', 1); "
             "CREATE VIEW prefs AS SELECT k AS key, 'int' AS kind, v AS value FROM t");
     }},
};

class CorruptFileTest : public PreferenceRecoveryTest, public ::testing::WithParamInterface<CorruptCase> {};

// A file that is not a readable preference database is moved aside untouched, the error names both
// paths, and the store starts empty and works.
TEST_P(CorruptFileTest, IsMovedAsideAndTheStoreStartsEmpty) {
    GetParam().make(path);
    const std::string original = prefs_test::ReadBytes(path);

    auto store = Open();
    const auto backups = FilesStartingWith(folder.Path(), "prefs.sqlite3.corrupt-");
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_TRUE(prefs_test::ReadBytes(backups[0]) == original) << "the backup differs from the original";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'" + path.string() + "' is corrupt"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("moved it to '" + backups[0].string() + "'"), std::string::npos) << errors[0];
    EXPECT_FALSE(store->HasKey("key1"));
    EXPECT_FALSE(store->HasKey("a"));

    store->SetInt("fresh", 1);
    EXPECT_TRUE(store->Commit());
    store.reset();
    store = Open();
    EXPECT_EQ(store->GetInt("fresh"), 1);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(RawDatabase(path).Text("PRAGMA integrity_check"), "ok");
}

INSTANTIATE_TEST_SUITE_P(Cases, CorruptFileTest, ::testing::ValuesIn(kCorruptCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A second corruption in the same second gets a backup of its own.
TEST_F(PreferenceRecoveryTest, BackupsNeverOverwriteEachOther) {
    prefs_test::WriteBytes(path, "first bad file");
    Open();
    prefs_test::WriteBytes(path, "second bad file");
    Open();
    const auto backups = FilesStartingWith(folder.Path(), "prefs.sqlite3.corrupt-");
    ASSERT_EQ(backups.size(), 2u);
    EXPECT_TRUE(prefs_test::ReadBytes(backups[0]) != prefs_test::ReadBytes(backups[1]));
}

// A row edited by hand into a value that does not fit its kind reads as absent; the rest loads.
TEST_F(PreferenceRecoveryTest, BadRowIsReportedAndSkipped) {
    {
        PreferenceStore store(path);
        store.SetInt("good", 1);
    }
    RawDatabase(path).Exec(
        "INSERT INTO prefs VALUES ('SaveRoot>playerSave|Param:score', 'int', 'lots'), ('big', 'int', "
        "5000000000)");

    auto store = Open();
    EXPECT_EQ(store->GetInt("good"), 1);
    EXPECT_FALSE(store->HasKey("SaveRoot>playerSave|Param:score"));
    EXPECT_FALSE(store->HasKey("big"));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE((errors[0] + errors[1])
                  .find("'SaveRoot>playerSave|Param:score' holds a value that is not a valid 'int'"),
              std::string::npos);
    EXPECT_TRUE(FilesStartingWith(folder.Path(), "prefs.sqlite3.corrupt-").empty());

    store->DeleteKey("big");
    store->Commit();
    EXPECT_EQ(RawDatabase(path).Rows(), 2);
}

// Another program's database in the store's place is left as it is; the store lives in a file beside it.
TEST_F(PreferenceRecoveryTest, AnotherProgramsDatabaseIsLeftAlone) {
    RawDatabase(path).Exec(
        "CREATE TABLE notes (id INTEGER PRIMARY KEY, text); INSERT INTO notes VALUES (1, 'x')");
    const std::string original = prefs_test::ReadBytes(path);
    const auto beside = folder.Path() / "prefs.game.sqlite3";
    const std::string message = "Preference store '" + path.string() +
                                "' is another program's database (it has no prefs table); it is left "
                                "untouched, and the preferences are kept in '" +
                                beside.string() + "' beside it.";
    {
        auto store = Open();
        EXPECT_EQ(errors, std::vector<std::string>{message});
        EXPECT_EQ(store->Path(), beside);
        store->SetInt("score", 1250);
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("score"), 1250);
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_TRUE(prefs_test::ReadBytes(path) == original) << "the other program's file changed";
    EXPECT_EQ(RawDatabase(path).Text("PRAGMA journal_mode"), "delete");
    EXPECT_TRUE(FilesStartingWith(folder.Path(), "prefs.sqlite3.corrupt-").empty());
}

// A store that can be read but not written (its file or folder read-only) is read and played on; this
// run's changes stay in memory and the file is not changed.
TEST_F(PreferenceRecoveryTest, AReadOnlyStoreIsReadAndKeepsWritesInMemory) {
    for (const auto folderMode : {std::filesystem::perms(0755), std::filesystem::perms(0777)}) {
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        Open()->SetInt("score", 1250);
        std::filesystem::permissions(path, std::filesystem::perms(0444));
        std::filesystem::permissions(folder.Path(), folderMode);
        const std::string original = prefs_test::ReadBytes(path);
        errors.clear();
        const int status = prefs_test::InChild([this] {
            if (!prefs_test::AsOrdinaryUser())
                return 10;
            auto store = Open();
            if (store->GetInt("score") != 1250)
                return 1;
            if (store->Writable() || errors.size() != 1 ||
                errors[0].find("' can be read but not written (") == std::string::npos ||
                errors[0].find("); its values were read, and this run's changes are kept in memory only.") ==
                    std::string::npos)
                return 2;
            store->SetInt("score", 1300);
            return store->GetInt("score") == 1300 && store->Commit() && !store->HasPendingWrites() ? 0 : 3;
        });
        EXPECT_EQ(status, 0) << "folder mode " << static_cast<int>(folderMode);
        EXPECT_TRUE(prefs_test::ReadBytes(path) == original);
        std::filesystem::permissions(folder.Path(), std::filesystem::perms(0700));
        std::filesystem::permissions(path, std::filesystem::perms(0644));
        EXPECT_EQ(Open()->GetInt("score"), 1250);
    }
}

// A file that cannot be used at all is left alone; the store keeps values in memory for the run.
TEST_F(PreferenceRecoveryTest, UnusablePathFallsBackToMemory) {
    const std::vector<std::pair<std::filesystem::path, std::string>> cases = {
        {folder.Path() / "a folder", "cannot be opened"},
        {folder.Path() / "a file" / "prefs.sqlite3", "cannot create folder"},
    };
    std::filesystem::create_directory(folder.Path() / "a folder");
    prefs_test::WriteBytes(folder.Path() / "a file", "x");
    for (const auto& [where, message] : cases) {
        errors.clear();
        PreferenceStore store(where, [this](const std::string& m) { errors.push_back(m); });
        ASSERT_EQ(errors.size(), 1u) << where;
        EXPECT_NE(errors[0].find(message), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("kept in memory only"), std::string::npos) << errors[0];
        store.SetInt("a", 1);
        EXPECT_EQ(store.GetInt("a"), 1);
        EXPECT_TRUE(store.Commit());
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "a folder"));
    EXPECT_EQ(prefs_test::ReadBytes(folder.Path() / "a file"), "x");
}

}  // namespace
