/*
 * Finds or spawns a person on activation, makes it the quest's NPC and waits for its Interaction
 * event. While the objective runs, the person's DestroyGameObject component is off and its
 * interactive object is registered with the player's sensor. OnInteraction calls the RemoveItem
 * hook and then finishes; a killed NPC, reported through the quest data, fails the objective
 * instead. OnDeactivated takes the set-up back and needs npcTarget for it, so that reference is
 * cleared last.
 */
#include "game/gameplay/objectives/ObjectiveTalkTo.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/data/Field.h"
#include "game/ai/npc/FreeWalkAIModule.h"
#include "game/ai/spawners/DestroyGameObject.h"
#include "game/ai/spawners/HumanSpawner.h"
#include "game/core/health/Health.h"
#include "game/core/services/Resetor.h"
#include "game/core/services/ServiceLocator.h"
#include "game/gameplay/interaction/InteractiveObject.h"
#include "game/gameplay/quests/ObjectiveData.h"
#include "game/player/character/PlayerModel.h"
#include "game/player/character/PlayerMonitor.h"

namespace game {

namespace {

// Gives null when the player or its monitor is missing, so callers can skip the sensor step with a
// single test.
InteractiveObjectSensor* SensorOf(PlayerModel* player) {
    PlayerMonitor* monitor = player ? player->PlayerMonitor() : nullptr;
    return monitor ? &monitor->interactiveObjectSensor() : nullptr;
}

}  // namespace

ObjectiveTalkTo::ObjectiveTalkTo(const ObjectiveTalkTo& other)
    : GameplayObjective(other),
      inSceneTarget(other.inSceneTarget),
      humanToSpawn(other.humanToSpawn),
      despawnOnFinish(other.despawnOnFinish) {}

void ObjectiveTalkTo::Describe(engine::TypeBuilder<ObjectiveTalkTo>& t) {
    t.Base<GameplayObjective>();
    engine::Field(t, "inSceneTarget", &ObjectiveTalkTo::inSceneTarget);
    engine::Field(t, "humanToSpawn", &ObjectiveTalkTo::humanToSpawn);
    engine::Field(t, "despawnOnFinish", &ObjectiveTalkTo::despawnOnFinish);
}

void ObjectiveTalkTo::OnInitialized() {
    // A person from the scene is taken over here, so activation spawns one only when npcTarget is
    // empty.
    npcTarget = inSceneTarget;
    spawner = ServiceLocator::Get<HumanSpawner>(!inSceneTarget);
}

engine::GameObject* ObjectiveTalkTo::SpawnTarget() {
    if (!spawner)
        return nullptr;
    engine::Transform* player = Player() ? Player()->Transform() : nullptr;
    // When every pooled person is out, the one farthest from the player is taken (ties: the later one).
    auto farthest = [player](const std::vector<Resetor*>& candidates) -> Resetor* {
        Resetor* best = nullptr;
        // Starting below every real distance lets the first live candidate win even at 0.
        // Distances of 12, 30 and 30 pick the third; without a player all count as 0 and the last
        // live one is picked.
        float bestDistance = -std::numeric_limits<float>::infinity();
        for (Resetor* candidate : candidates) {
            if (!engine::IsAlive(candidate))
                continue;
            const float d =
                player ? engine::Vector3::Distance(candidate->transform()->position(), player->position())
                       : 0.0f;
            if (d >= bestDistance) {
                best = candidate;
                bestDistance = d;
            }
        }
        return best;
    };
    Resetor* human = spawner->Spawn(humanToSpawn, ObjectPosition(), false, true, farthest);
    return human ? human->gameObject() : nullptr;
}

void ObjectiveTalkTo::OnActivated() {
    if (!npcTarget)
        npcTarget = SpawnTarget();
    if (!npcTarget) {
        engine::Debug::LogErrorFormat(
            "Objective '{0}': nobody to talk to (no person in the scene and none "
            "spawned).",
            name());
        Fail();
        return;
    }
    if (Data())
        Data()->SetNPC(npcTarget->GetComponent<Health>());
    npcDestroyer = npcTarget->GetComponent<DestroyGameObject>();
    if (npcDestroyer)
        npcDestroyer->SetEnabled(false);
    npcInteraction = npcTarget->GetComponent<InteractiveObject>();
    // Must be noted before the component is added below, as OnDeactivated uses it to decide
    // whether to destroy the component. Only an added one gets InteractionDistance; a person's own
    // keeps its range.
    addedInteraction = !npcInteraction;
    if (addedInteraction) {
        npcInteraction = npcTarget->AddComponent<InteractiveObject>();
        npcInteraction->interactionDistance = InteractionDistance;
    }
    npcInteraction->Interaction.Add(this, &ObjectiveTalkTo::OnInteraction);
    npcTarget->SetActive(true);
    if (InteractiveObjectSensor* sensor = SensorOf(Player()))
        sensor->Register(npcInteraction.get());
}

void ObjectiveTalkTo::OnInteraction() {
    if (!IsActive())
        return;
    // RemoveItem runs before Finish, while the objective is still active and its person still set.
    RemoveItem();
    Finish();
}

void ObjectiveTalkTo::OnUpdate(float) {
    if (Data() && Data()->IsNPCKilled)
        Fail();
}

engine::Vector3 ObjectiveTalkTo::GetNavigationPosition() const {
    return npcTarget ? npcTarget->transform()->position() : ObjectPosition();
}

void ObjectiveTalkTo::OnDeactivated() {
    // Without a person, as after an activation that failed, nothing was set up and nothing needs
    // undoing.
    if (!npcTarget)
        return;
    if (npcInteraction) {
        // The sensor lets go of the interactive object before it may be destroyed below, so it is
        // not left holding a dead one.
        if (InteractiveObjectSensor* sensor = SensorOf(Player()))
            sensor->Unregister(npcInteraction.get());
        npcInteraction->Interaction.Remove(this, &ObjectiveTalkTo::OnInteraction);
        // Only the interaction this objective gave the person goes: its own (a quest giver's) stays.
        if (addedInteraction)
            engine::Object::Destroy(npcInteraction.get());
    }
    npcInteraction = nullptr;
    addedInteraction = false;
    if (npcDestroyer)
        npcDestroyer->SetEnabled(true);
    npcDestroyer = nullptr;
    // A person that is not despawned, whether by choice or for want of a spawner, gets its free
    // walking module switched on, if it has one.
    if (despawnOnFinish && spawner)
        spawner->Despawn(npcTarget.get());
    else if (auto* freeWalk = npcTarget->GetComponentInChildren<FreeWalkAIModule>(true))
        freeWalk->SetEnabled(true);
    if (Data())
        Data()->CleanNPC();
    npcTarget = nullptr;
}

}  // namespace game
