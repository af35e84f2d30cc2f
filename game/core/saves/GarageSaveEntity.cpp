/*
 * Reads, writes, deletes and logs two parameters of one garage under its own key. It has no
 * children, and neither write reports a failure, so SaveData returns true.
 */
#include "game/core/saves/GarageSaveEntity.h"

#include "engine/core/Log.h"

namespace game {

GarageSaveEntity::GarageSaveEntity(const std::string& parentKey, const std::string& key) {
    GenerateEntityKey(parentKey, key);
}

void GarageSaveEntity::Delete() {
    DeleteParam("vehicleInside");
    DeleteParam("prefabTid");
}

void GarageSaveEntity::Dump() {
    engine::Debug::LogFormat("{0}: vehicleInside={1}, prefabTid={2}", EntityKey(), vehicleInside, prefabTid);
}

bool GarageSaveEntity::SaveData(bool) {
    SaveParam("vehicleInside", vehicleInside);
    SaveParam("prefabTid", prefabTid);
    return true;
}

void GarageSaveEntity::LoadData() {
    // An absent key reads as no vehicle inside.
    vehicleInside = GetBool("vehicleInside", false);
    prefabTid = GetString("prefabTid");
}

}  // namespace game
