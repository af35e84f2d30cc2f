// AirplaneItemControl: one row of the hangar: the airplane's name, picture and prices, and one button at a
// time: buy it, spawn the bought airplane for free, or bring the spawned one back for the respawn fee.
// A price the player cannot pay is drawn red.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/services/Event.h"

namespace game {

class AirplaneShopInfo;
class VehiclePrefabId;

class AirplaneItemControl : public engine::MonoBehaviour {
public:
    enum class EState { Buy = 0, Spawn = 1, Respawn = 2 };

    Event<AirplaneItemControl*> ItemBuy;
    Event<AirplaneItemControl*> ItemSpawn;
    Event<AirplaneItemControl*> ItemRespawn;

    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Text> textPrice;
    engine::Ref<engine::Text> textRepairPrice;
    engine::Ref<engine::Text> textRespawnPrice;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Button> buttonBuy;
    engine::Ref<engine::Button> buttonSpawn;
    engine::Ref<engine::Button> buttonRespawn;

    AirplaneShopInfo* ShopInfo() const { return shopInfo.get(); }
    VehiclePrefabId* ID() const { return id.get(); }
    // The template's id, empty without one.
    const std::string& Tid() const;
    EState State() const { return state; }

    // Shows the airplane of the template; false (the row shows nothing) when it has no shop data.
    bool Initialize(VehiclePrefabId* prefabId);
    void SetState(EState newState);
    // Each price in its own colour when the money pays it, else red.
    void Refresh(int money);
    // "$" and the price.
    static void SetPrice(engine::Text* text, int price);
    static void SetPriceColor(engine::Text* text, const engine::Color& available, bool affordable);

    void OnBuyClick() { ItemBuy.Raise(this); }
    void OnSpawnClick() { ItemSpawn.Raise(this); }
    void OnRespawnClick() { ItemRespawn.Raise(this); }

    static void Describe(engine::TypeBuilder<AirplaneItemControl>& t);

private:
    // Runtime state
    engine::Ref<AirplaneShopInfo> shopInfo;
    engine::Ref<VehiclePrefabId> id;
    EState state = EState::Buy;
    engine::Color colorPrice = engine::Color::white;
    engine::Color colorRespawn = engine::Color::white;
};

}  // namespace game
