#include "game/player/weapons/GrenadeThrowController.h"

#include "game/core/saves/GunSaveEntity.h"
#include "game/core/saves/PlayerSaveEntity.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/ServiceLocator.h"

namespace game {

GunSaveEntity* GrenadeThrowController::GetGrenadeSave() const {
    if (grenadeType == GunType::Unknown)
        return nullptr;
    SaveEntities* saves = ServiceLocator::Get<SaveEntities>(false);
    PlayerSaveEntity* save = saves ? saves->PlayerSave() : nullptr;
    return save ? save->GetGunSave(grenadeType) : nullptr;
}

}  // namespace game
