// EnemyExplosion: when the gunship blows up (an editor-wired or animation event
// calls Explode), its burned stand-in is left in the world and the gunship is
// removed.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/player/exotic/IExplosion.h"

namespace game {

class EnemyExplosion : public engine::MonoBehaviour, public IExplosion {
public:
    // A child that stands for the burned gunship.
    engine::Ref<engine::GameObject> burnedObject;

    void Explode() override;

    static void Describe(engine::TypeBuilder<EnemyExplosion>& t);
};

}  // namespace game
