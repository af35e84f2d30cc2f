// AirplaneSelectionPanel: the hangar's screen: one row per airplane the airplane spawner knows, made the
// first time it is shown. Buying pays the price and remembers the airplane in the player save; a bought
// airplane is spawned for free at a free spawn point of the airfield, and the spawned one is brought back
// to its place for the respawn fee. When the airfield has no room, the panel says so and charges nothing.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/panels/AbstractPanel.h"
#include "game/core/services/Event.h"

namespace game {

class AirplaneItemControl;
class AirplaneSpawner;
class PlayerSaveEntity;
class ShopSounds;

class AirplaneSelectionPanel : public AbstractPanel {
public:
    Event<> Close;

    engine::Ref<engine::GameObject> itemPrefab;
    engine::Ref<engine::Transform> listControl;
    engine::Ref<engine::Button> buttonBack;
    std::shared_ptr<engine::AudioClip> clickSound;
    // Tells the player why a spawn or respawn did not happen; hidden each time the panel shows.
    engine::Ref<engine::Text> textStatus;

    AirplaneSelectionPanel() = default;
    // A copy makes its own rows.
    AirplaneSelectionPanel(const AirplaneSelectionPanel& other);

    PanelType GetPanelType() const override { return PanelType::AirplaneSelection; }
    void Awake() override;
    void OnEnable() override;

    const std::vector<engine::Ref<AirplaneItemControl>>& Items() const { return items; }

    // The rows' and the back button's handlers.
    void OnItemBuy(AirplaneItemControl* row);
    void OnItemSpawn(AirplaneItemControl* row);
    void OnItemRespawn(AirplaneItemControl* row);
    void OnBackClick();

    static void Describe(engine::TypeBuilder<AirplaneSelectionPanel>& t);

private:
    void BuildItems();
    void Refresh();
    bool CanPay(int price);
    void Pay(int price);
    void ShowStatus(const std::string& text);

    // Runtime state
    std::vector<engine::Ref<AirplaneItemControl>> items;
    bool built = false;
    engine::Ref<AirplaneSpawner> spawner;
    PlayerSaveEntity* playerSave = nullptr;
    engine::Ref<ShopSounds> shopSounds;
};

}  // namespace game
