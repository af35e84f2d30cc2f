// The root of the player's progress: money, deposit, character and colour, armor, clothes, finished quests,
// airplanes, and as children one save per gun type, per garage and per dog kind.
#pragma once

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/core/saves/AbstractSaveEntity.h"
#include "game/core/saves/DogSaveEntity.h"
#include "game/core/saves/GarageSaveEntity.h"
#include "game/core/saves/GunSaveEntity.h"
#include "game/player/weapons/GunType.h"

namespace game {

class DogSettings;

class PlayerSaveEntity : public AbstractSaveEntity {
public:
    static constexpr const char* GunKeyPrefix = "Gun@";
    static constexpr std::array<GunType, 9> GunTypes = {
        GunType::Pistol,  GunType::Revolver, GunType::Cq16, GunType::Qk47,        GunType::Carbine,
        GunType::Shotgun, GunType::Minigun,  GunType::Rpg,  GunType::Flamethrower};
    static constexpr std::array<GunType, 2> GrenadeTypes = {GunType::Grenade, GunType::Molotov};

    // Builds the whole tree, one dog save per dog kind of dogSettings (none without it); reads nothing.
    PlayerSaveEntity(const std::string& parentKey, const std::string& key, const DogSettings* dogSettings);

    int score = 0;        // the player's cash
    int bankDeposit = 0;  // money deposited at ATMs
    int characterIndex = 0;
    int colorIndex = 0;
    float armor = 0.0f;  // 0 none .. 1 full
    std::set<std::string> buyedClothes;
    std::set<std::string> wearedClothes;
    std::set<std::string> finishedQuests;
    std::set<std::string> buyedAirplanes;
    // One save per gun type in the order of loading, saving and switching guns.
    std::vector<std::unique_ptr<GunSaveEntity>> guns;
    std::array<std::unique_ptr<GarageSaveEntity>, 4> garages;  // index = garage number
    std::vector<std::unique_ptr<DogSaveEntity>> dogs;          // in the dog settings' order

    // The gun type's save; null, with an error, for a type that has none.
    GunSaveEntity* GetGunSave(GunType type) const;
    // The first dog save of the kind, null when none.
    DogSaveEntity* GetDogSave(const std::string& settingsId) const;

    // The saved character index when it lies within count templates; otherwise, with a warning, the first
    // (0), or -1 when there is none.
    int CharacterIndexWithin(int count) const;
    // The same for the saved colour among count colours.
    int ColorIndexWithin(int count) const;

    void Delete() override;
    void Dump() override;
    bool SaveData(bool includeChildren) override;
    void LoadData() override;

private:
    template <typename F>
    void ForEachChild(F&& f) const;
};

}  // namespace game
