/*
 * Builds a tree of child records in the constructor, then loads, saves, deletes and logs its own
 * values first and the children after them through ForEachChild. The children's keys extend this
 * record's key, so that key is generated before any child is made. The character and colour
 * indices are kept as stored and checked only when a caller gives the size of its catalogue.
 */
#include "game/core/saves/PlayerSaveEntity.h"

#include "engine/core/Log.h"
#include "game/core/saves/SavedNumbers.h"
#include "game/core/settings/DogSettings.h"

namespace game {

using engine::Debug;

namespace {

// With 5 entries, a saved 4 stays 4, while 5 and -1 become 0. With no entries even 0 fails the
// test and the result is -1, which a caller must not use as an index. The saved value itself is
// left unchanged.
int IndexWithin(int saved, int count, const char* what) {
    if (saved >= 0 && saved < count)
        return saved;
    if (count <= 0) {
        Debug::LogWarningFormat("Saved {0} index {1} has nothing to choose from: the catalogue is empty.",
                                what, saved);
        return -1;
    }
    Debug::LogWarningFormat(
        "Saved {0} index {1} is outside the {2} entries of the catalogue; using the first.", what, saved,
        count);
    return 0;
}

}  // namespace

PlayerSaveEntity::PlayerSaveEntity(const std::string& parentKey, const std::string& key,
                                   const DogSettings* dogSettings) {
    dogs.reserve(8);
    GenerateEntityKey(parentKey, key);
    for (size_t i = 0; i < garages.size(); ++i) {
        // The array position becomes part of the stored key, "garage0" to "garage3", so reordering
        // the garages would swap their saved contents.
        garages[i] = std::make_unique<GarageSaveEntity>(EntityKey(), "garage" + std::to_string(i));
    }
    const auto addGun = [this](GunType type, bool isGrenade) {
        // The gun type's name is part of the stored key, so a changed name would no longer find
        // its old values.
        guns.push_back(
            std::make_unique<GunSaveEntity>(EntityKey(), GunKeyPrefix + GunTypeName(type), type, isGrenade));
    };
    for (GunType type : GunTypes)
        addGun(type, false);
    for (GunType type : GrenadeTypes)
        addGun(type, true);
    // Passed as no grenade, yet GunSaveEntity::IsGun excludes this type by name, so it still
    // counts as owned by default.
    addGun(GunType::StickyRocket, false);
    if (dogSettings) {
        for (const DogSettingsItem& item : dogSettings->Dogs()) {
            dogs.push_back(std::make_unique<DogSaveEntity>(EntityKey(), item.ID()));
        }
    }
}

// The one place that sets which children take part and in what order. The method is const but
// hands out modifiable children, because a const unique_ptr does not make its target const.
template <typename F>
void PlayerSaveEntity::ForEachChild(F&& f) const {
    for (const auto& garage : garages)
        f(*garage);
    for (const auto& gun : guns)
        f(*gun);
    for (const auto& dog : dogs)
        f(*dog);
}

// The record stays owned by guns; the caller only borrows the pointer.
GunSaveEntity* PlayerSaveEntity::GetGunSave(GunType type) const {
    for (const auto& gun : guns) {
        if (gun->GunType() == type)
            return gun.get();
    }
    Debug::LogErrorFormat("Gun type '{0}' is unsupported.", GunTypeName(type));
    return nullptr;
}

// Unlike GetGunSave, a miss is not logged, so the caller has to handle null itself.
DogSaveEntity* PlayerSaveEntity::GetDogSave(const std::string& settingsId) const {
    for (const auto& dog : dogs) {
        if (dog->SettingsID() == settingsId)
            return dog.get();
    }
    return nullptr;
}

int PlayerSaveEntity::CharacterIndexWithin(int count) const {
    return IndexWithin(characterIndex, count, "character");
}

int PlayerSaveEntity::ColorIndexWithin(int count) const {
    return IndexWithin(colorIndex, count, "colour");
}

void PlayerSaveEntity::Delete() {
    for (const char* name : {"score", "characterIndex", "colorIndex", "armor", "buyedClothes",
                             "wearedClothes", "finishedQuests", "bankDeposit", "buyedAirplanes"}) {
        DeleteParam(name);
    }
    ForEachChild([](AbstractSaveEntity& child) { child.Delete(); });
}

void PlayerSaveEntity::Dump() {
    Debug::LogFormat(
        "{0}: score={1}, characterIndex={2}, colorIndex={3}, armor={4}, buyedClothes={5}, wearedClothes={6}, "
        "finishedQuests={7}, bankDeposit={8}, buyedAirplanes={9}",
        EntityKey(), score, characterIndex, colorIndex, armor, buyedClothes.size(), wearedClothes.size(),
        finishedQuests.size(), bankDeposit, buyedAirplanes.size());
    ForEachChild([](AbstractSaveEntity& child) { child.Dump(); });
}

bool PlayerSaveEntity::SaveData(bool includeChildren) {
    bool written = true;
    SaveParam("score", score);
    SaveParam("characterIndex", characterIndex);
    SaveParam("colorIndex", colorIndex);
    SaveParam("armor", armor);
    // The &= operator still evaluates its right side after a failure, so one unwritable set does
    // not keep the later values from being saved.
    written &= SaveParam("buyedClothes", buyedClothes);
    written &= SaveParam("wearedClothes", wearedClothes);
    written &= SaveParam("finishedQuests", finishedQuests);
    SaveParam("bankDeposit", bankDeposit);
    written &= SaveParam("buyedAirplanes", buyedAirplanes);
    if (includeChildren) {
        // Calls Save and not SaveData, so each child that is fully written raises its own OnSave.
        // One failing child makes the whole result false, but its siblings are still saved.
        ForEachChild([&written](AbstractSaveEntity& child) { written &= child.Save(true); });
    }
    return written;
}

void PlayerSaveEntity::LoadData() {
    score = NotNegative(GetInt("score"));
    characterIndex = GetInt("characterIndex");
    colorIndex = GetInt("colorIndex");
    // A stored 1.7 loads as 1, -0.2 as 0, and a value that is not a number as 0.
    armor = SavedWithin(GetFloat("armor", 0.0f), 0.0f, 1.0f, 0.0f);
    buyedClothes = GetStringHashSet("buyedClothes");
    wearedClothes = GetStringHashSet("wearedClothes");
    finishedQuests = GetStringHashSet("finishedQuests");
    bankDeposit = NotNegative(GetInt("bankDeposit"));
    buyedAirplanes = GetStringHashSet("buyedAirplanes");
    // The children load before this record's own OnLoad is raised, so its listeners see the whole
    // tree filled.
    ForEachChild([](AbstractSaveEntity& child) { child.Load(); });
}

}  // namespace game
