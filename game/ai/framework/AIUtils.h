// AIUtils: line of sight from an AI body to the player, and a reachable point on the navigation mesh.
#pragma once

#include "engine/math/Vector3.h"

namespace game {

class PlayerModel;

class AIUtils {
public:
    AIUtils() = delete;

    // Radius of the sight cast, metres.
    static constexpr float SightRadius = 0.2f;

    // A sphere cast from origin toward the player (raised by verticalOffset) up to distance: true when the
    // first thing it meets is the player, a vehicle, a street vehicle or a dog. vehicleHit tells whether that
    // was the vehicle the player sits in.
    static bool CanSeePlayer(const engine::Vector3& origin, PlayerModel* player, float distance,
                             float verticalOffset, bool& vehicleHit);

    // The mesh point nearest targetPosition (within maxDistance) when a complete path leads there from
    // origin, the end of the path when it is partial; false, or true with the zero vector, otherwise.
    static bool GetSafeNavmeshPosition(const engine::Vector3& origin, const engine::Vector3& targetPosition,
                                       int areaMask, engine::Vector3& result, float maxDistance);
};

}  // namespace game
