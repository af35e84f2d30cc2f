// ShopMoneyText: a shop screen's money line ("N0"), refreshed on each save of the player save while shown.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

namespace game {

class AbstractSaveEntity;
class SaveEntities;

class ShopMoneyText : public engine::MonoBehaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateScore();

    static void Describe(engine::TypeBuilder<ShopMoneyText>& t);

private:
    void OnSaved(AbstractSaveEntity* entity);

    // Runtime state
    engine::Ref<engine::Text> moneyText;
    engine::Ref<SaveEntities> saves;
};

}  // namespace game
