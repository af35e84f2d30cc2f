// One garage slot of the player save: whether a vehicle is stored and which template it is.
#pragma once

#include <string>

#include "game/core/saves/AbstractSaveEntity.h"

namespace game {

class GarageSaveEntity : public AbstractSaveEntity {
public:
    GarageSaveEntity(const std::string& parentKey, const std::string& key);

    bool vehicleInside = false;
    std::string prefabTid;  // the stored vehicle's template id

    void Delete() override;
    void Dump() override;
    bool SaveData(bool includeChildren) override;
    void LoadData() override;
};

}  // namespace game
