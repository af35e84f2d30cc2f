// The preference store from outside: values of any kind under the save tree's keys (a store edited by
// hand, or written by another build), and the bytes of the store's file itself.
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "fuzz/FuzzTargets.h"
#include "game/core/saves/PlayerSaveEntity.h"
#include "game/core/saves/SettingsSaveEntity.h"
#include "game/core/settings/DogSettings.h"

namespace fuzz {
namespace {

const game::DogSettings& Dogs() {
    static const game::DogSettings settings = [] {
        game::DogSettings s;
        s.dogs.resize(2);
        s.dogs[0].id = "husky";
        s.dogs[1].id = "pug";
        return s;
    }();
    return settings;
}

// One value a line: "i <key> <int>", "f <key> <float>" or "s <key> <text>" (the key without spaces).
void Fill(engine::PreferenceStore& store, std::string_view text) {
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        if (line.size() < 4 || line[1] != ' ')
            continue;
        const std::size_t space = line.find(' ', 2);
        if (space == std::string::npos)
            continue;
        const std::string key = line.substr(2, space - 2);
        const std::string value = line.substr(space + 1);
        if (line[0] == 'i') {
            int n = 0;
            std::from_chars(value.data(), value.data() + value.size(), n);
            store.SetInt(key, n);
        } else if (line[0] == 'f') {
            float f = 0.0f;
            std::from_chars(value.data(), value.data() + value.size(), f);
            store.SetFloat(key, value == "nan" ? NAN : value == "inf" ? INFINITY : f);
        } else if (line[0] == 's') {
            store.SetString(key, value);
        }
    }
}

void CheckPlayerSave(const game::PlayerSaveEntity& save) {
    if (save.score < 0 || save.bankDeposit < 0)
        Fail("negative money after loading");
    if (!(save.armor >= 0.0f && save.armor <= 1.0f))
        Fail("armor outside 0 to 1 after loading");
    for (const auto& gun : save.guns)
        if (gun->ammo < 0 || gun->ammoReserve < 0)
            Fail("negative ammunition after loading");
    for (const auto& dog : save.dogs)
        if (dog->experience < 0 || dog->level < 0 || dog->slot < 0 || dog->slot > 3)
            Fail("a dog's saved numbers outside their ranges after loading");
    const int character = save.CharacterIndexWithin(3);
    if (character < 0 || character > 2)
        Fail("a character index outside the catalogue");
}

}  // namespace

void RunSavedValues(const std::uint8_t* data, std::size_t size) {
    engine::Debug::SetConsoleEnabled(false);
    engine::PreferenceStore store;
    engine::PlayerPrefs::SetStore(&store);
    Fill(store, std::string_view(reinterpret_cast<const char*>(data), size));
    game::PlayerSaveEntity save("SaveRoot", "playerSave", &Dogs());
    save.Load();
    CheckPlayerSave(save);
    // What was loaded saves and loads again unchanged.
    save.Save(true);
    game::PlayerSaveEntity again("SaveRoot", "playerSave", &Dogs());
    again.Load();
    CheckPlayerSave(again);
    if (again.score != save.score || again.guns[0]->ammoReserve != save.guns[0]->ammoReserve ||
        again.buyedClothes != save.buyedClothes)
        Fail("a loaded save does not read back as it was saved");
    game::SettingsSaveEntity settings("SaveRoot", "settingsSave");
    settings.Load();
    for (float value :
         {settings.screenSensitivyX, settings.screenSensitivyY, settings.sightSetting, settings.soundVolume,
          settings.musicVolume, settings.graphicQuality, settings.memoryRam})
        if (!std::isfinite(value))
            Fail("a setting that is not a finite number after loading");
    engine::PlayerPrefs::SetStore(nullptr);
}

void RunPreferenceFile(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path folder = FreshScratchFolder();
    const std::filesystem::path file = folder / "prefs.sqlite3";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        engine::PreferenceStore store(file, [](const std::string&) {});
        engine::PlayerPrefs::SetStore(&store);
        game::PlayerSaveEntity save("SaveRoot", "playerSave", &Dogs());
        save.Load();
        CheckPlayerSave(save);
        store.SetInt("written", 1);
        store.Commit();
        engine::PlayerPrefs::SetStore(nullptr);
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

void MakeSavedValuesSeeds(const std::filesystem::path& folder) {
    const std::string player = "SaveRoot>playerSave";
    std::ofstream(folder / "values") << "i " << player << "|Param:score 1250\n"
                                     << "i " << player << "|Param:bankDeposit 300\n"
                                     << "f " << player << "|Param:armor 0.5\n"
                                     << "i " << player << "|Param:characterIndex 1\n"
                                     << "s " << player << "|Param:buyedClothes AwIB|abc\n"
                                     << "i " << player << ">Gun@Pistol|Param:buyed 1\n"
                                     << "i " << player << ">Gun@Pistol|Param:ammo 12\n"
                                     << "i " << player << ">Gun@Pistol|Param:ammoReserve 2147483600\n"
                                     << "i " << player << ">pug|Param:slot 2\n"
                                     << "i " << player << ">pug|Param:experience 40\n"
                                     << "f SaveRoot>settingsSave|Param:screenSensitivyX inf\n"
                                     << "f SaveRoot>settingsSave|Param:sightSetting nan\n";
}

void MakePreferenceFileSeeds(const std::filesystem::path& folder) {
    const std::filesystem::path scratch = FreshScratchFolder();
    {
        engine::PreferenceStore store(scratch / "prefs.sqlite3");
        store.SetInt("SaveRoot>playerSave|Param:score", 1250);
        store.SetFloat("SaveRoot>playerSave|Param:armor", 0.5f);
        store.SetString("SaveRoot>playerSave|Param:wearedClothes", "AwIB|abc");
    }
    std::filesystem::copy_file(scratch / "prefs.sqlite3", folder / "prefs.sqlite3",
                               std::filesystem::copy_options::overwrite_existing);
    std::error_code ec;
    std::filesystem::remove_all(scratch, ec);
}

}  // namespace fuzz
