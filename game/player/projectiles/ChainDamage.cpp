/*
 * All the work happens once, in Start: each tag's objects are walked in list order, and a link is
 * placed at the carrier and turned toward an object that is nearer than those before it. The links
 * therefore depend on that order: distances 40, 60, 20 within the cone give links to 40 and 20.
 */
#include "game/player/projectiles/ChainDamage.h"

#include "engine/core/Instantiate.h"
#include "engine/data/Field.h"
#include "game/core/services/ServiceLocator.h"

namespace game {

using engine::Vector3;

void ChainDamage::Describe(engine::TypeBuilder<ChainDamage>& t) {
    t.Base<DamageBase>();
    engine::Field(t, "ChainObject", &ChainDamage::ChainObject);
    engine::Field(t, "NumberChain", &ChainDamage::NumberChain);
    engine::Field(t, "Distance", &ChainDamage::Distance);
    engine::Field(t, "Direction", &ChainDamage::Direction);
}

void ChainDamage::Start() {
    const Vector3 position = transform()->position();
    const Vector3 forward = transform()->forward();
    int links = 0;
    for (const std::string& tag : TargetTag) {
        // The nearest distance starts afresh for each tag, while the link count runs on across the
        // tags.
        float best = static_cast<float>(Distance);
        for (engine::GameObject* target : ServiceLocator::GetGameObjects(tag)) {
            const Vector3 to = target->transform()->position() - position;
            const float d = to.magnitude();
            if (d >= best)
                continue;
            best = d;
            // Direction is a cosine: 0.5 accepts targets up to 60 degrees off the forward
            // direction.
            if (Vector3::Dot(forward, to.normalized()) >= Direction && ChainObject && links <= NumberChain) {
                engine::GameObject* link =
                    engine::Instantiate(ChainObject.get(), position, transform()->rotation());
                link->transform()->LookAt(target->transform()->position());
                ++links;
            }
        }
    }
}

}  // namespace game
