// ObjectiveDeliverVehicle: the player must bring vehicles of given kinds into a zone (a trigger on the
// objective) and leave them there. The short text lists what is still wanted; delivered vehicles are taken
// away once they are out of the player's sight.
#pragma once

#include <string>
#include <vector>

#include "game/gameplay/quests/GameplayObjective.h"
#include "game/vehicles/hub/VehicleType.h"

namespace game {

class VehicleComponents;

class ObjectiveDeliverVehicle : public GameplayObjective {
public:
    struct DeliveryData {
        int Delivered = 0;
        game::VehicleType VehicleType = game::VehicleType::Car;
        int Amount = 0;

        static void Describe(engine::TypeBuilder<DeliveryData>& t);
    };
    // The layer of the vehicles' bodies.
    static constexpr int VehicleLayer = 10;

    std::vector<DeliveryData> deliveryData;
    float destroyDistance = 10.0f;

    ObjectiveDeliverVehicle() {
        list.reserve(8);
        delivered.reserve(4);
    }
    ObjectiveDeliverVehicle(const ObjectiveDeliverVehicle& other)
        : GameplayObjective(other),
          deliveryData(other.deliveryData),
          destroyDistance(other.destroyDistance) {}

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    VehicleComponents* Candidate() const { return candidate.get(); }
    size_t DeliveredCount() const { return delivered.size(); }

    static void Describe(engine::TypeBuilder<ObjectiveDeliverVehicle>& t);

protected:
    void OnActivated() override;
    void OnReset() override;
    void OnUpdate(float deltaTime) override;
    std::string GetShortDescription() const override;

private:
    DeliveryData* RowOf(VehicleType type);
    void RefreshText();
    void DestroyFarVehicles();

    // Runtime state
    std::vector<DeliveryData> list;
    std::vector<engine::Ref<VehicleComponents>> delivered;
    engine::Ref<VehicleComponents> candidate;
};

}  // namespace game
