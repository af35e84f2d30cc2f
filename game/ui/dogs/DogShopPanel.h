// DogShopPanel: the dog shop. It shows every dog kind one at a time as a live model on its display point
// (the player's own character hidden), and buys, equips into a slot, unequips and revives the shown dog
// through the dog manager, which saves at once.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/panels/AbstractPanel.h"
#include "game/gameplay/dogs/DogSlot.h"

namespace engine {
class Text;
}

namespace game {

class CameraManager;
class Dog;
class DogEquipDialog;
class DogManager;
class PanelsManager;

class DogShopPanel : public AbstractPanel {
public:
    enum class State { Buy = 0, Equip = 1, Unequip = 2 };

    engine::Ref<engine::Transform> dogPosition;
    engine::Ref<engine::GameObject> buttonRevive;
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Text> textPrice;
    engine::Ref<engine::Text> actionText;
    int buyTextID = 0;
    int equipTextID = 0;
    int unequipTextID = 0;

    PanelType GetPanelType() const override { return PanelType::DogShop; }
    void Awake() override;

    void Show();
    void Close();
    Dog* SelectedDog() const;
    void OnButtonActionClicked();
    void OnButtonBackClicked() { Close(); }
    void OnButtonPrevClicked();
    void OnButtonNextClicked();
    void OnButtonReviveClicked();
    void OnEquipDialogResult(DogSlot slot);
    void ShowDog(Dog* dog);
    void ShowPlayer(bool shown);
    void SetDogState(State state);
    std::string GetSlotName(DogSlot slot) const;

    State dogState() const { return state; }
    int currentIndex() const { return index; }
    const std::vector<engine::Ref<Dog>>& allDogs() const { return dogs; }

    static void Describe(engine::TypeBuilder<DogShopPanel>& t);

private:
    // Runtime state
    int index = 0;
    State state = State::Buy;
    engine::Ref<DogManager> manager;
    engine::Ref<DogEquipDialog> equipDialog;
    engine::Ref<CameraManager> cameraManager;
    engine::Ref<PanelsManager> panelsManager;
    std::vector<engine::Ref<Dog>> dogs;
    engine::Ref<engine::GameObject> player;
};

}  // namespace game
