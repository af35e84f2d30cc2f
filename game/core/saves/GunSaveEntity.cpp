/*
 * Stores one gun's purchase flag and its two ammunition counts. The gun type and grenade flag come
 * from the constructor and are not stored; they decide the purchase default when that key is
 * absent.
 */
#include "game/core/saves/GunSaveEntity.h"

#include "engine/core/Log.h"
#include "game/core/saves/SavedNumbers.h"

namespace game {

GunSaveEntity::GunSaveEntity(const std::string& parentKey, const std::string& key, game::GunType gunType,
                             bool isGrenade)
    : gunType_(gunType), isGrenade_(isGrenade) {
    GenerateEntityKey(parentKey, key);
}

void GunSaveEntity::Delete() {
    DeleteParam("buyed");
    DeleteParam("ammo");
    DeleteParam("ammoReserve");
}

void GunSaveEntity::Dump() {
    engine::Debug::LogFormat("{0}: buyed={1}, ammo={2}, ammoReserve={3}", EntityKey(), buyed, ammo,
                             ammoReserve);
}

bool GunSaveEntity::SaveData(bool) {
    SaveParam("buyed", buyed);
    SaveParam("ammo", ammo);
    SaveParam("ammoReserve", ammoReserve);
    return true;
}

void GunSaveEntity::LoadData() {
    // Throwables and the sticky rocket need no purchase, only ammunition.
    buyed = GetBool("buyed", !IsGun());
    // A stored -5 loads as 0, while 12 stays 12.
    ammo = NotNegative(GetInt("ammo"));
    ammoReserve = NotNegative(GetInt("ammoReserve"));
}

}  // namespace game
