// IExplosion: an object's own way of blowing up (the player's burned body, an enemy's wreck).
#pragma once

namespace game {

class IExplosion {
public:
    virtual ~IExplosion() = default;
    virtual void Explode() = 0;
};

}  // namespace game
