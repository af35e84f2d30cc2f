// IFollowingVehicle: the follow-the-player switch of a street vehicle's AI (bicycles, gyroboards and
// skateboards): while set, the AI chases the player instead of roaming.
#pragma once

namespace game {

class IFollowingVehicle {
public:
    virtual ~IFollowingVehicle() = default;
    virtual bool FollowingPlayer() const = 0;
    virtual void SetFollowingPlayer(bool followingPlayer) = 0;
};

}  // namespace game
