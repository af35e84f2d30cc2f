/*
 * Builds one shared, immutable definition for each entity kind that the masks list and results are
 * compared with. Make passes the tags and the root-collider flag on, and an empty child tag
 * becomes an empty tag list.
 */
#include "game/core/health/WhoIsEntities.h"

#include "game/core/services/Tags.h"

namespace game {

namespace {
WhoIsDefinition Make(const std::string& rootTag, const std::string& childTag, bool hasColliderOnRoot) {
    return std::make_shared<const WhoIsItemDefinition>(rootTag, childTag, hasColliderOnRoot);
}
}  // namespace

// Kinds with the same root tag still get separate definitions, so a result matched as
// RagdollableEnemy does not compare equal to Enemy.
WhoIsEntities::WhoIsEntities()
    : Player(Make(Tags::Player, "", true)),
      Enemy(Make(Tags::Enemy, "", true)),
      RagdollablePlayer(Make(Tags::Player, Tags::RagdollPart, true)),
      RagdollableEnemy(Make(Tags::Enemy, Tags::RagdollPart, true)),
      RagdollPart(Make(Tags::RagdollPart, "", true)),
      Vehicle(Make(Tags::Vehicle, Tags::VehicleCollider, true)),
      FallenVehiclePart(Make(Tags::FallenVehiclePart, "", true)),
      Gyroboard(Make(Tags::Gyroboard, Tags::GyroboardCollider, false)),
      Bicycle(Make(Tags::Bicycle, Tags::BicycleCollider, false)),
      Skateboard(Make(Tags::Skateboard, Tags::SkateboardCollider, false)),
      Lamp(Make(Tags::Lamp, "", true)),
      Dog(Make(Tags::Dog, "", true)) {}

}  // namespace game
