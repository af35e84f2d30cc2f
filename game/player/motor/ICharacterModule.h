// ICharacterModule: the movement and combat modules of a character (climb, rope, glide, fly, melee, gun,
// grenade) start, report and stop through it.
#pragma once

namespace game {

class ICharacterModule {
public:
    virtual ~ICharacterModule() = default;
    virtual void Run() = 0;
    virtual bool Running() = 0;
    virtual void Stop() = 0;
};

}  // namespace game
