// ObjectiveTalkTo: the player must walk up to a person and interact with it. The person stands in the
// scene, or is spawned at the objective; it is marked as the quest NPC and reachable with the Interact
// button while the objective runs, and walks off (or goes back to its pool) afterwards.
#pragma once

#include "engine/core/GameObject.h"
#include "game/ai/pools/EnemyType.h"
#include "game/gameplay/quests/GameplayObjective.h"

namespace game {

class DestroyGameObject;
class HumanSpawner;
class InteractiveObject;

class ObjectiveTalkTo : public GameplayObjective {
public:
    static constexpr float InteractionDistance = 3.0f;

    engine::Ref<engine::GameObject> inSceneTarget;
    EnemyType humanToSpawn = EnemyType::Civil;
    bool despawnOnFinish = false;

    ObjectiveTalkTo() = default;
    // A copy takes the editor-set fields.
    ObjectiveTalkTo(const ObjectiveTalkTo& other);

    engine::GameObject* Target() const { return npcTarget.get(); }

    static void Describe(engine::TypeBuilder<ObjectiveTalkTo>& t);

protected:
    void OnInitialized() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnUpdate(float deltaTime) override;
    engine::Vector3 GetNavigationPosition() const override;
    // Takes the delivered item from the player; nothing for a talk.
    virtual void RemoveItem() {}

private:
    engine::GameObject* SpawnTarget();
    void OnInteraction();

    // Runtime state
    engine::Ref<engine::GameObject> npcTarget;
    engine::Ref<InteractiveObject> npcInteraction;
    // Whether the objective added npcInteraction (a person's own is never removed).
    bool addedInteraction = false;
    engine::Ref<DestroyGameObject> npcDestroyer;
    engine::Ref<HumanSpawner> spawner;
};

}  // namespace game
