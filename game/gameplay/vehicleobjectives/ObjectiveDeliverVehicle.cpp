/*
 * Counts a vehicle as delivered in two stages. Entering the zone makes the vehicle the player is
 * driving the candidate, and the next update that finds it without a driver books it against its
 * row. Rows are worked on in a runtime copy, so the configured deliveryData stays unchanged for
 * another activation. A full row is removed, and an empty list finishes the objective; until then,
 * delivered vehicles are destroyed when they are far away and behind the view.
 */
#include "game/gameplay/vehicleobjectives/ObjectiveDeliverVehicle.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/player/character/PlayerModel.h"
#include "game/player/character/PlayerMonitor.h"
#include "game/vehicles/hub/VehicleComponents.h"

namespace game {

namespace {

// Looks the value up among the described enum names; a value without a name yields the general
// word.
std::string KindName(VehicleType type) {
    for (const auto& [value, name] : DescribeEnum(type))
        if (value == type)
            return std::string(name);
    return "Vehicle";
}

}  // namespace

void ObjectiveDeliverVehicle::DeliveryData::Describe(engine::TypeBuilder<DeliveryData>& t) {
    engine::Field(t, "Delivered", &DeliveryData::Delivered);
    engine::Field(t, "VehicleType", &DeliveryData::VehicleType);
    engine::Field(t, "Amount", &DeliveryData::Amount);
}

void ObjectiveDeliverVehicle::Describe(engine::TypeBuilder<ObjectiveDeliverVehicle>& t) {
    t.Base<GameplayObjective>();
    engine::Field(t, "deliveryData", &ObjectiveDeliverVehicle::deliveryData);
    engine::Field(t, "destroyDistance", &ObjectiveDeliverVehicle::destroyDistance);
}

void ObjectiveDeliverVehicle::OnActivated() {
    list.clear();
    // Progress starts at 0 whatever Delivered says in the configured row.
    for (const DeliveryData& row : deliveryData)
        list.push_back({0, row.VehicleType, row.Amount});
    RefreshText();
}

void ObjectiveDeliverVehicle::OnReset() {
    candidate = nullptr;
    list.clear();
}

std::string ObjectiveDeliverVehicle::GetShortDescription() const {
    std::string text;
    // A row with 1 of 3 delivered gives "1/3", the kind's name and a line break. Completed rows
    // are gone from the list and so from the text.
    for (const DeliveryData& row : list)
        text += engine::Format("{0}/{1} {2}\n", row.Delivered, row.Amount, KindName(row.VehicleType));
    return text;
}

void ObjectiveDeliverVehicle::RefreshText() {
    SetShortDescription(GetShortDescription());
}

// Returns the first row of the kind, so two rows of one kind are filled one after the other. The
// pointer is valid only until the list changes.
ObjectiveDeliverVehicle::DeliveryData* ObjectiveDeliverVehicle::RowOf(VehicleType type) {
    auto it = std::find_if(list.begin(), list.end(),
                           [type](const DeliveryData& row) { return row.VehicleType == type; });
    return it == list.end() ? nullptr : &*it;
}

void ObjectiveDeliverVehicle::OnTriggerEnter(engine::Collider* other) {
    // One candidate at a time: other vehicles are ignored until this one is delivered or leaves.
    if (!IsActive() || candidate || !other || other->gameObject()->layer() != VehicleLayer)
        return;
    auto* vehicle = other->GetComponent<VehicleComponents>();
    if (!vehicle)
        vehicle = other->GetComponentInParent<VehicleComponents>();
    PlayerMonitor* monitor = Player() ? Player()->PlayerMonitor() : nullptr;
    engine::Transform* player = Player() ? Player()->Transform() : nullptr;
    // Both the player's monitor and the vehicle's driver must agree that the player is driving, so
    // traffic or a pushed vehicle does not count.
    if (!vehicle || !monitor || monitor->GetVehicle() != vehicle || !player ||
        vehicle->driver.get() != player)
        return;
    if (RowOf(vehicle->type))
        candidate = vehicle;
}

// Driving out before getting out withdraws the vehicle, which must enter again to count.
void ObjectiveDeliverVehicle::OnTriggerExit(engine::Collider* other) {
    if (candidate && other && other->gameObject()->layer() == VehicleLayer &&
        other->gameObject() == candidate->gameObject())
        candidate = nullptr;
}

void ObjectiveDeliverVehicle::OnUpdate(float) {
    if (candidate && !candidate->driver) {
        // The player got out inside the zone: nobody may take the vehicle again.
        if (candidate->handleTrigger)
            candidate->handleTrigger->gameObject()->SetActive(false);
        delivered.emplace_back(candidate.get());
        DeliveryData* row = RowOf(candidate->type);
        candidate = nullptr;
        // With an Amount of 2 the first delivery gives 1 and keeps the row; the second gives 2 and
        // removes it. The comparison is by address, so another row of the same kind survives.
        if (row && ++row->Delivered >= row->Amount)
            std::erase_if(list, [row](const DeliveryData& r) { return &r == row; });
        RefreshText();
        if (list.empty()) {
            // Vehicles still waiting to be out of sight are removed at once when the last row is
            // done; some references may already be empty.
            for (const auto& vehicle : delivered)
                if (vehicle)
                    engine::Object::Destroy(vehicle->gameObject());
            delivered.clear();
            Finish();
            return;
        }
    }
    DestroyFarVehicles();
}

void ObjectiveDeliverVehicle::DestroyFarVehicles() {
    engine::Transform* player = Player() ? Player()->Transform() : nullptr;
    const engine::Camera* camera = engine::Camera::main();
    if (!player || !camera)
        return;
    const engine::Vector3 forward = camera->transform()->forward().normalized();
    // Runs backwards so that an erase shifts only entries already visited.
    for (size_t i = delivered.size(); i-- > 0;) {
        VehicleComponents* vehicle = delivered[i].get();
        if (!vehicle) {
            delivered.erase(delivered.begin() + static_cast<long>(i));
            continue;
        }
        const engine::Vector3 to = vehicle->transform()->position() - player->position();
        // With a distance of 10, a vehicle 8 away stays, one 12 away in the camera's direction
        // stays (dot product above 0), and one 12 away behind is destroyed.
        if (to.magnitude() < destroyDistance || engine::Vector3::Dot(to.normalized(), forward) > 0.0f)
            continue;
        // Gone from the world, gone from the list.
        engine::Object::Destroy(vehicle->gameObject());
        delivered.erase(delivered.begin() + static_cast<long>(i));
    }
}

}  // namespace game
