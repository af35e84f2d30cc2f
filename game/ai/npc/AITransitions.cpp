/*
 * Decides which behaviour module of an NPC is switched on. Update runs each frame as a ladder of
 * priorities: death, ragdoll, driving, burning, fleeing, attacking, then duty at a body; a rung
 * that applies ends the frame, so the order of the checks is the order of importance. Events for
 * damage, ragdoll and vehicles change modules between frames and leave lastAttacker and two short
 * timers behind, which later frames read. Changes of module mostly go through SwitchTo, which
 * turns the others off first.
 */
#include "game/ai/npc/AITransitions.h"

#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/ai/modules/BurningAIModule.h"
#include "game/ai/modules/FightAIModule.h"
#include "game/ai/modules/FleeAIModule.h"
#include "game/ai/modules/PoliceAIModule.h"
#include "game/ai/modules/RescuerAIModule.h"
#include "game/ai/modules/ShotAIModule.h"
#include "game/ai/modules/StreetVehicleAIModule.h"
#include "game/ai/modules/TaxiStopperAIModule.h"
#include "game/ai/npc/AIScanner.h"
#include "game/ai/npc/AggressionTracker.h"
#include "game/ai/npc/FreeWalkAIModule.h"
#include "game/ai/npc/NavmeshWalker.h"
#include "game/core/collectables/CollectableArmorFactory.h"
#include "game/core/collectables/CollectableMoney.h"
#include "game/core/collectables/CollectableMoneyFactory.h"
#include "game/core/collectables/HealBoxFactory.h"
#include "game/core/health/AttackZone.h"
#include "game/core/health/DamageTypes.h"
#include "game/core/health/Health.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/core/settings/AudioClipsScriptableObject.h"
#include "game/core/settings/ConfigContainer.h"
#include "game/gameplay/missions/MissionManager.h"
#include "game/player/character/PlayerModel.h"
#include "game/player/character/PlayerMonitor.h"
#include "game/player/effects/HumanFireManager.h"
#include "game/player/melee/AdvancedFightController.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/player/ragdoll/RagdollHelper.h"
#include "game/player/status/CrimeManager.h"
#include "game/player/weapons/CollectableGunLoadFactory.h"
#include "game/player/weapons/ShotController.h"
#include "game/vehicles/drivers/BicycleDriver.h"
#include "game/vehicles/drivers/BikeDriver.h"
#include "game/vehicles/drivers/CarDriver.h"
#include "game/vehicles/drivers/GyroboardDriver.h"
#include "game/vehicles/drivers/SkateboardDriver.h"

namespace game {

using engine::Vector3;

void AITransitions::Describe(engine::TypeBuilder<AITransitions>& t) {
    t.Base<AbstractAIScript>();
    engine::Field(t, "temperament", &AITransitions::temperament);
    engine::Field(t, "yellClips", &AITransitions::yellClips);
    engine::Field(t, "civil", &AITransitions::civil);
}

// Finds the modules, the body's components and the scene services, then subscribes to events.
// Modules sit on this object, while drivers, health and ragdoll sit on the components root.
// Anything may be absent, so the rest of the class tests most pointers before use.
void AITransitions::Awake() {
    using CustomUnityExtensions::GetComponentSafe;
    engine::GameObject* ai = gameObject();
    engine::GameObject* root = ComponentsRoot();
    audioSource = GetComponentSafe<engine::AudioSource>(ai);
    freeWalkAIModule = GetComponentSafe<FreeWalkAIModule>(ai);
    fleeAIModule = GetComponentSafe<FleeAIModule>(ai);
    fightAIModule = GetComponentSafe<FightAIModule>(ai);
    shotAIModule = GetComponentSafe<ShotAIModule>(ai);
    taxiStopperAIModule = GetComponentSafe<TaxiStopperAIModule>(ai);
    streetVehicleAIModule = GetComponentSafe<StreetVehicleAIModule>(ai);
    burningAIModule = ai->GetComponent<BurningAIModule>();
    rescuerAIModule = ai->GetComponent<RescuerAIModule>();
    policeAIModule = ai->GetComponent<PoliceAIModule>();
    walker = GetComponentSafe<NavmeshWalker>(ai);
    scanner = GetComponentSafe<AIScanner>(ai);
    aggressionTracker = GetComponentSafe<AggressionTracker>(ai);
    carDriver = GetComponentSafe<CarDriver>(root);
    bikeDriver = GetComponentSafe<BikeDriver>(root);
    bicycleDriver = GetComponentSafe<BicycleDriver>(root);
    gyroboardDriver = GetComponentSafe<GyroboardDriver>(root);
    skateboardDriver = GetComponentSafe<SkateboardDriver>(root);
    shotController = GetComponentSafe<ShotController>(root);
    advancedFightController = GetComponentSafe<AdvancedFightController>(root);
    animatorHandler = GetComponentSafe<PlayerAnimatorHandler>(root);
    health = GetComponentSafe<Health>(root);
    ragdollHelper = GetComponentSafe<RagdollHelper>(root);
    agent = GetComponentSafe<engine::NavMeshAgent>(root);
    fireManager = root ? root->GetComponent<HumanFireManager>() : nullptr;
    attackZone = root ? root->GetComponentInChildren<AttackZone>(true) : nullptr;
    collectableGunLoadFactory = ServiceLocator::Get<CollectableGunLoadFactory>();
    healBoxFactory = ServiceLocator::Get<HealBoxFactory>();
    collectableMoneyFactory = ServiceLocator::Get<CollectableMoneyFactory>();
    collectableArmorFactory = ServiceLocator::Get<CollectableArmorFactory>();
    crimeManager = ServiceLocator::Get<CrimeManager>();
    missionManager = ServiceLocator::Get<MissionManager>();
    player = ServiceLocator::GetGameObject(Tags::Player);
    if (ConfigContainer* config = ServiceLocator::Get<ConfigContainer>())
        gameConfig = config->gameConfig;

    if (ragdollHelper) {
        ragdollHelper->OnRaggdolled.Add(this, &AITransitions::OnRagdolled);
        ragdollHelper->OnStandUpDone.Add(this, &AITransitions::OnStandUpDone);
    }
    // Only the car and bike drivers report start, stop and kick-out here; losing a street vehicle
    // arrives through streetVehicleAIModule below.
    for (AbstractVehicleDriver* d : {static_cast<AbstractVehicleDriver*>(carDriver.get()),
                                     static_cast<AbstractVehicleDriver*>(bikeDriver.get())})
        if (d) {
            d->BeforeRun.Add(this, &AITransitions::BeforeVehicleControllerStart);
            d->AfterStop.Add(this, &AITransitions::AfterVehicleControllerStop);
            d->OnKickOutDriver.Add(this, &AITransitions::OnKickOutDriver);
        }
    if (health) {
        health->OnDamage.Add(this, &AITransitions::OnDamage);
        health->OnDie.Add(this, &AITransitions::OnDie);
    }
    if (streetVehicleAIModule)
        streetVehicleAIModule->OnLooseVehicle.Add(this, &AITransitions::OnLooseBicycle);
}

// Mirrors the subscriptions in Awake. An Add without its matching Remove would leave the event
// calling an object that no longer exists.
void AITransitions::OnDestroy() {
    if (ragdollHelper) {
        ragdollHelper->OnRaggdolled.Remove(this, &AITransitions::OnRagdolled);
        ragdollHelper->OnStandUpDone.Remove(this, &AITransitions::OnStandUpDone);
    }
    for (AbstractVehicleDriver* d : {static_cast<AbstractVehicleDriver*>(carDriver.get()),
                                     static_cast<AbstractVehicleDriver*>(bikeDriver.get())})
        if (d) {
            d->BeforeRun.Remove(this, &AITransitions::BeforeVehicleControllerStart);
            d->AfterStop.Remove(this, &AITransitions::AfterVehicleControllerStop);
            d->OnKickOutDriver.Remove(this, &AITransitions::OnKickOutDriver);
        }
    if (health) {
        health->OnDamage.Remove(this, &AITransitions::OnDamage);
        health->OnDie.Remove(this, &AITransitions::OnDie);
    }
    if (streetVehicleAIModule)
        streetVehicleAIModule->OnLooseVehicle.Remove(this, &AITransitions::OnLooseBicycle);
}

// The two flags let a caller spare the street vehicle module or the taxi stopper; the modules in
// the list are turned off in any case.
void AITransitions::DisableAllModules(bool includeStreetVehicleModule, bool includeTaxiStopper) {
    for (engine::Behaviour* module : {static_cast<engine::Behaviour*>(fleeAIModule.get()),
                                      static_cast<engine::Behaviour*>(fightAIModule.get()),
                                      static_cast<engine::Behaviour*>(shotAIModule.get()),
                                      static_cast<engine::Behaviour*>(freeWalkAIModule.get()),
                                      static_cast<engine::Behaviour*>(burningAIModule.get()),
                                      static_cast<engine::Behaviour*>(rescuerAIModule.get()),
                                      static_cast<engine::Behaviour*>(policeAIModule.get())})
        if (module)
            module->SetEnabled(false);
    if (includeTaxiStopper && taxiStopperAIModule)
        taxiStopperAIModule->SetEnabled(false);
    // While one of these three is being ridden, the street vehicle module stays on even if the
    // caller asked to turn it off.
    const bool riding = (bicycleDriver && bicycleDriver->Running()) ||
                        (gyroboardDriver && gyroboardDriver->Running()) ||
                        (skateboardDriver && skateboardDriver->Running());
    if (includeStreetVehicleModule && streetVehicleAIModule && !riding)
        streetVehicleAIModule->SetEnabled(false);
}

// Turning everything off first keeps two behaviours from steering the same body. With a null
// module the NPC is left with none on.
void AITransitions::SwitchTo(engine::Behaviour* module) {
    DisableAllModules(true, true);
    if (module)
        module->SetEnabled(true);
}

// Turns off just the given module, so it suits callers that know no other one is competing with
// free walking.
void AITransitions::BackToFreeWalk(engine::Behaviour* module) {
    if (module)
        module->SetEnabled(false);
    if (freeWalkAIModule)
        freeWalkAIModule->SetEnabled(true);
}

// Besides answering, this replaces a missing or dead attacker with the player and remembers that
// choice. The player is returned even when dead; the result is null only if there is no player
// model or it has no Health.
Health* AITransitions::GetTargetHealth() {
    if (lastAttacker && !lastAttacker->Dead())
        return lastAttacker.get();
    PlayerModel* model = ServiceLocator::GetPlayerModel();
    lastAttacker = model ? model->Health() : nullptr;
    return lastAttacker.get();
}

engine::GameObject* AITransitions::GetTarget() {
    Health* target = GetTargetHealth();
    return target ? target->gameObject() : nullptr;
}

engine::GameObject* AITransitions::GetVisibleTargetInRange() {
    throw std::logic_error("");
}

bool AITransitions::AnyDriverRunning() const {
    for (AbstractVehicleDriver* d : {static_cast<AbstractVehicleDriver*>(carDriver.get()),
                                     static_cast<AbstractVehicleDriver*>(bikeDriver.get()),
                                     bicycleDriver.get(), gyroboardDriver.get(), skateboardDriver.get()})
        if (d && d->Running())
            return true;
    return false;
}

bool AITransitions::Aggressed() const {
    return aggressionTracker &&
           AggressionTracker::Recently(aggressionTracker->lastAgressionTime, AggressionMemory);
}

bool AITransitions::ShotAt() const {
    return aggressionTracker &&
           AggressionTracker::Recently(aggressionTracker->lastShotTime, AggressionMemory);
}

// A missing shot module counts as unarmed, so code that has passed a !Unarmed() test may use
// shotAIModule without checking it again.
bool AITransitions::Unarmed() const {
    return !shotAIModule || shotAIModule->gunType == GunType::Unknown;
}

bool AITransitions::Burning() const {
    return fireManager && fireManager->IsBurning();
}

// Without a crime manager there are no stars, so a policeman then reacts only to aggression.
int AITransitions::Stars() const {
    return crimeManager ? crimeManager->StarCount() : 0;
}

void AITransitions::Update() {
    // The attack zone object follows the fight module, whichever path switched that module, so it
    // is active only while the NPC is fighting.
    if (attackZone && fightAIModule) {
        engine::GameObject* zone = attackZone->gameObject();
        if (zone->activeSelf() != fightAIModule->enabled())
            zone->SetActive(fightAIModule->enabled());
    }
    if (taxiStopperAIModule && taxiStopperAIModule->enabled()) {
        // The taxi's car is gone, so the mission is ended with false before the NPC walks on.
        if (!taxiStopperAIModule->carRigidbody) {
            if (missionManager)
                missionManager->FinishMission(taxiStopperAIModule->missionKey, false);
            BackToFreeWalk(taxiStopperAIModule.get());
        }
        // Tests enabled again because the block above may just have turned the stopper off. This
        // one covers a mission that is no longer the current one.
        if (taxiStopperAIModule->enabled() &&
            !(missionManager && missionManager->CompareMission(taxiStopperAIModule->missionKey)))
            BackToFreeWalk(taxiStopperAIModule.get());
    }
    if (animatorHandler && advancedFightController) {
        AutoBlend& blend = animatorHandler->IdleSubBlend();
        const float want = advancedFightController->Running() ? 1.0f : 0.0f;
        // A new blend is started only when the wanted value changes; restarting it each frame
        // would keep it from progressing normally.
        if (blend.TargetValue != want)
            blend.BlendTo(want);
        blend.Update(engine::Time::deltaTime());
    }
    // A dead NPC makes no further decisions, but the attack zone, taxi and animation steps above
    // still run for it.
    if (!health || health->Dead()) {
        if (scanner)
            scanner->SetEnabled(false);
        return;
    }
    const bool aggressed = Aggressed();
    const bool unarmedShotAt = ShotAt() && Unarmed();
    if (scanner) {
        // Scanning is kept to NPCs that might attack: a policeman while the player has a star, or
        // one recently attacked that is neither fearful nor unarmed under fire, as those two flee
        // instead.
        const bool scan = (temperament == AITemperament::Policeman && Stars() >= 1) ||
                          (aggressed && temperament != AITemperament::Fearful && !unarmedShotAt);
        if (scanner->enabled() != scan)
            scanner->SetEnabled(scan);
    }
    // Modules are left as the ragdoll handlers set them until the NPC is on its feet again.
    if (ragdollHelper && (ragdollHelper->Ragdolled() || ragdollHelper->StandingUp()))
        return;
    // Driving comes before burning, so a burning driver first leaves the vehicle and gets its
    // burning behaviour in a later frame.
    if (UpdateVehicle() || UpdateBurning())
        return;

    Health* target = GetTargetHealth();
    if (!target)
        return;
    const bool targetIsPlayer = target->gameObject() == player.get();
    const float d =
        Vector3::Distance(target->transform()->position(), ComponentsRoot()->transform()->position());
    // Fleeing needs a near target. A brave NPC that was shot at flees if unarmed, but with a gun
    // the same shot leads to the attack test below.
    const bool flee = d < ReactionDistance && ((temperament == AITemperament::Fearful && aggressed) ||
                                               (temperament == AITemperament::Brave && unarmedShotAt));
    // The scanner tracks only the player, so any other attacker, such as a dog, counts as
    // perceived without it.
    const bool perceived = !targetIsPlayer || (scanner && scanner->HasTrackToPlayer());
    const bool attack = !flee && perceived && d < ReactionDistance &&
                        ((aggressed && temperament != AITemperament::Fearful) ||
                         (temperament == AITemperament::Policeman && Stars() >= 1));
    if (scanner) {
        // The shootable check costs a line cast per scan, so it is asked for only during an attack
        // within shooting range.
        const bool trackShootable = attack && d <= ShotAIModule::ShootableDistance;
        if (scanner->TrackShootable() != trackShootable)
            scanner->SetTrackShootable(trackShootable);
    }

    if (flee) {
        if (fleeAIModule && fleeAIModule->enabled())
            return;
        // The other behaviours stop at once, but running away waits until preventFleeTimer,
        // started on standing up, has run out. Until then this branch repeats each frame with no
        // module on.
        DisableAllModules(true, true);
        if ((ragdollHelper && ragdollHelper->Ragdolled()) || preventFleeTimer.InProgress())
            return;
        if (fleeAIModule)
            fleeAIModule->SetEnabled(true);
        return;
    }
    // Read once before any switch, so the choices below compare against the state at the start of
    // the attack step.
    const bool shotOn = shotAIModule && shotAIModule->enabled();
    const bool fightOn = fightAIModule && fightAIModule->enabled();
    if (attack) {
        PlayerModel* model = ServiceLocator::GetPlayerModel();
        PlayerMonitor* monitor = model ? model->PlayerMonitor() : nullptr;
        const bool sitting = monitor && monitor->SittingInVehicle();
        // The shot test below asks Running(), so a finished timer is stopped here to lift the ban
        // on shooting.
        if (preventShotTimer.Done())
            preventShotTimer.Stop();
        // Guns come first if the NPC is armed, the player is on foot and a player target is beyond
        // MinShotDistance; other targets have no real minimum. Fists take over when the player is
        // within FistsDistance or sits in a vehicle. The last case starts a fight when neither
        // module is on. The shotOn and fightOn tests stop a running module from being switched on
        // again each frame.
        if (!preventShotTimer.Running() && !Unarmed() && d > (targetIsPlayer ? MinShotDistance : 0.0f) &&
            !shotOn && !sitting) {
            SwitchTo(shotAIModule.get());
        } else if (((d < FistsDistance && targetIsPlayer) || sitting) && !fightOn) {
            SwitchTo(fightAIModule.get());
        } else if (!shotOn && !fightOn) {
            SwitchTo(fightAIModule.get());
        }
        return;
    }
    // The attack is over, so the NPC walks on, unless the street vehicle module is on and keeps
    // control.
    if ((shotOn || fightOn) && !(streetVehicleAIModule && streetVehicleAIModule->enabled())) {
        SwitchTo(freeWalkAIModule.get());
        return;
    }
    // An NPC with a rescuer module never reaches the police duty. Both get here only when there is
    // nothing to flee from or attack.
    if (rescuerAIModule)
        UpdateDuty(rescuerAIModule.get(), rescuerAIModule->myVehicle,
                   rescuerAIModule->DeathTarget().IsValid());
    else if (policeAIModule)
        UpdateDuty(policeAIModule.get(), policeAIModule->myVehicle, policeAIModule->DeathTarget().IsValid());
}

// The duty runs while it has a vehicle or a valid body, and ends only when it has neither. So a
// crew whose body is gone stays on duty as long as it still has its vehicle.
void AITransitions::UpdateDuty(engine::Behaviour* duty, bool hasVehicle, bool validTarget) {
    if (duty->enabled() && !hasVehicle && !validTarget) {
        BackToFreeWalk(duty);
        return;
    }
    if (duty->enabled())
        return;
    if (!hasVehicle && !validTarget)
        return;
    SwitchTo(duty);
}

// Returns true while a driver is running, which ends the frame in Update: a seated NPC does not
// flee, fight or take up a duty from there.
bool AITransitions::UpdateVehicle() {
    if (!AnyDriverRunning()) {
        // Out of the vehicle, so the next one may trigger a bail-out again.
        bailedOut = false;
        return false;
    }
    if (Burning()) {
        for (AbstractVehicleDriver* d : {static_cast<AbstractVehicleDriver*>(carDriver.get()),
                                         static_cast<AbstractVehicleDriver*>(bikeDriver.get()),
                                         bicycleDriver.get(), gyroboardDriver.get(), skateboardDriver.get()})
            if (d && d->Running())
                d->Stop();
        return true;
    }
    // Leaving a damaged vehicle takes a while; the bail-out and its damage happen once per vehicle left.
    if (!bailedOut && ((carDriver && !carDriver->StayInCar && carDriver->ReceivedEnoughDamage()) ||
                       (bikeDriver && bikeDriver->ReceivedEnoughDamage()))) {
        bailedOut = true;
        if (carDriver)
            carDriver->Stop();
        if (bikeDriver)
            bikeDriver->Stop();
        // The null agressor matches no branch of OnDamage, so this damage does not make the player
        // the attacker.
        health->ApplyDamage(1.0f, DamageTypes::Shot, nullptr);
    }
    return true;
}

// Returns whether the burning module is in control. When the fire goes out, the NPC returns to
// free walking and false lets Update go on to the other decisions in the same frame.
bool AITransitions::UpdateBurning() {
    if (!burningAIModule)
        return false;
    const bool burning = Burning();
    if (burning && !burningAIModule->enabled()) {
        SwitchTo(burningAIModule.get());
        return true;
    }
    if (!burning && burningAIModule->enabled())
        BackToFreeWalk(burningAIModule.get());
    return burningAIModule->enabled();
}

// Brings the NPC back to a fresh state. A civil redraws its temperament and leaves early, keeping
// its gun type; the others keep their temperament and draw a gun from those the shot controller
// offers.
void AITransitions::ResetStates() {
    DisableAllModules(true, true);
    // DisableAllModules spares this module during a ride, so it is turned off here without that
    // condition.
    if (streetVehicleAIModule)
        streetVehicleAIModule->SetEnabled(false);
    bailedOut = false;
    lastAttacker = nullptr;
    if (civil) {
        // The integer Range excludes its upper bound, so the result is 0 or 1 and both
        // temperaments are equally likely.
        temperament = engine::Random::Range(0, 2) == 0 ? AITemperament::Fearful : AITemperament::Brave;
        return;
    }
    if (!shotAIModule)
        return;
    const std::vector<GunType>& guns = shotController ? shotController->GunTypes() : std::vector<GunType>{};
    // With three guns the index is 0, 1 or 2. An empty list gives Unknown, which Unarmed() reads
    // as having no gun.
    shotAIModule->gunType =
        guns.empty() ? GunType::Unknown
                     : guns[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(guns.size())))];
}

// Turns a hit into a reaction: a shot by the player or a laser names the player as attacker, water
// brings a yell, and a dog's bite names the dog. Other damage changes nothing here.
void AITransitions::OnDamage(float, int damageType, engine::GameObject* agressor) {
    const bool ragdolled = ragdollHelper && ragdollHelper->Ragdolled();
    const bool shotOn = shotAIModule && shotAIModule->enabled();
    // A seated NPC stays in its vehicle; the vehicle rules decide when it gets out.
    const bool seated = AnyDriverRunning();
    // Laser damage is put down to the player whoever the agressor is, even when it is null.
    if ((damageType == DamageTypes::Shot && agressor && agressor == player.get()) ||
        damageType == DamageTypes::Laser) {
        // An NPC already shooting keeps its present target, and one lying as a ragdoll ignores the
        // hit.
        if (shotOn || ragdolled)
            return;
        PlayerModel* model = ServiceLocator::GetPlayerModel();
        lastAttacker = model ? model->Health() : nullptr;
        // Being shot lifts the delay that follows a ragdoll, so the NPC may shoot back at once.
        preventShotTimer.Stop();
        // Shooting starts straight away only from beyond FistsDistance; nearer than that, or when
        // seated, the choice is left to Update.
        if (!seated && player && !Unarmed() && IsShooter() &&
            Vector3::Distance(player->transform()->position(), ComponentsRoot()->transform()->position()) >
                FistsDistance)
            SwitchTo(shotAIModule.get());
    } else if (damageType == DamageTypes::FiretruckWater) {
        if (audioSource && yellClips)
            if (auto clip = yellClips->GetRandomClip())
                audioSource->PlayOneShot(clip);
    } else if (damageType == DamageTypes::Bite &&
               CustomUnityExtensions::CompareTagSafe(agressor, Tags::Dog)) {
        TryHandleDogAttack(agressor);
    }
}

void AITransitions::TryHandleDogAttack(engine::GameObject* agressor) {
    // Set before the checks below, so the dog becomes the target even if the NPC does not shoot
    // now. Without a Health to aim at, this becomes null and GetTargetHealth falls back to the
    // player.
    lastAttacker = engine::IsAlive(agressor) ? agressor->GetComponent<Health>() : nullptr;
    if ((shotAIModule && shotAIModule->enabled()) || (ragdollHelper && ragdollHelper->Ragdolled()) ||
        temperament == AITemperament::Fearful || Unarmed() || AnyDriverRunning())
        return;
    preventShotTimer.Stop();
    SwitchTo(shotAIModule.get());
}

void AITransitions::OnDie() {
    DropLoot();
}

// Ammunition, money and a box of health or armour are drawn separately, so one body can drop up to
// three things. They lie to the left, to the right and at the centre, and an unarmed NPC drops
// nothing.
void AITransitions::DropLoot() {
    if (Unarmed())
        return;
    const Vector3 at = ComponentsRoot()->transform()->position();
    auto place = [](engine::GameObject* drop, const Vector3& position) {
        if (!drop)
            return;
        drop->transform()->SetPosition(position);
        // The delay removes a drop that nobody has picked up, so loot does not pile up in the
        // scene.
        engine::Object::Destroy(drop, LootDropLifetime);
    };
    if (engine::Random::Range(0.0f, 100.0f) <= 40.0f && collectableGunLoadFactory)
        place(collectableGunLoadFactory->Create(shotAIModule->gunType), at + Vector3::left * 0.4f);
    if (gameConfig && collectableMoneyFactory &&
        engine::Random::Range(0.0f, 100.0f) <= static_cast<float>(gameConfig->killMoneyPercentage)) {
        // The upper bound is excluded, hence the + 1: limits of 5 and 10 give amounts from 5 to
        // 10.
        CollectableMoney* money = collectableMoneyFactory->Create(
            engine::Random::Range(gameConfig->minKillMoney, gameConfig->maxKillMoney + 1));
        place(money ? money->gameObject() : nullptr, at + Vector3::right * 0.4f);
    }
    // One roll serves both kinds, so they never drop together: 12 gives a heal box, 33 gives
    // armour and 70 gives neither. Without a heal box factory, a roll up to 25 also goes to
    // armour.
    const float roll = engine::Random::Range(0.0f, 100.0f);
    if (roll <= 25.0f && healBoxFactory)
        place(healBoxFactory->Create(), at);
    else if (roll <= 40.0f && collectableArmorFactory)
        place(collectableArmorFactory->Create(), at);
}

// Called at both ends of a ragdoll. While it lasts, the agent must be off so that navigation does
// not pull at a body moved by physics; it comes back only in OnStandUpDone.
void AITransitions::OnRagdolled(bool ragdolled) {
    if (ragdolled) {
        if (agent)
            agent->SetEnabled(false);
        // The street vehicle module is spared, and OnStandUpDone checks it to decide whether free
        // walking should resume.
        DisableAllModules(false, true);
    } else {
        if (walker)
            walker->Stop();
        // Keeps Update from choosing the gun for 2.5 seconds; being shot or bitten can end this
        // early.
        preventShotTimer.Run(2.5f);
    }
}

void AITransitions::OnStandUpDone() {
    if (agent)
        agent->SetEnabled(true);
    // Read by the flee branch of Update, which holds back the run for 1.5 seconds.
    preventFleeTimer.Run(1.5f);
    if (freeWalkAIModule && !(streetVehicleAIModule && streetVehicleAIModule->enabled()))
        freeWalkAIModule->SetEnabled(true);
}

// Navigation must let go of the body before the vehicle carries it. The taxi stopper is spared
// here because AfterVehicleControllerStop needs to see it still on to end its mission.
void AITransitions::BeforeVehicleControllerStart() {
    if (agent)
        agent->SetEnabled(false);
    DisableAllModules(true, false);
    if (scanner)
        scanner->SetEnabled(false);
}

void AITransitions::AfterVehicleControllerStop() {
    // Must come before DisableAllModules, which turns the stopper off and would hide that its
    // mission was running.
    if (taxiStopperAIModule && taxiStopperAIModule->enabled() && missionManager)
        missionManager->FinishMission(taxiStopperAIModule->missionKey, false);
    if (agent)
        agent->SetEnabled(true);
    DisableAllModules(true, true);
    if (freeWalkAIModule)
        freeWalkAIModule->SetEnabled(true);
}

void AITransitions::OnKickOutDriver() {
    // Forcing a policeman out of his vehicle sets the busted state; for other temperaments this
    // event has no effect.
    if (temperament == AITemperament::Policeman && crimeManager)
        crimeManager->SetBusted(true);
}

// Losing the street vehicle puts the NPC back on foot; the other modules are left as they are.
void AITransitions::OnLooseBicycle() {
    if (freeWalkAIModule)
        freeWalkAIModule->SetEnabled(true);
}

}  // namespace game
