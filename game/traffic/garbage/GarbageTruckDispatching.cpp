/*
 * Runs the player's garbage job as a state machine that Update steps through while the player
 * drives. The phase and the load live in the GarbageTruckManager, and this class reacts to their
 * changes: Collecting picks a dumpster, a full truck moves to Landfill and picks a dump, and Done
 * finishes the job. NewMissionTimer spaces the jobs and FiledMissionTimer limits each leg.
 * AbortMission is the shared way out for the failures, and isTargeted tells whether a job is
 * running.
 */
#include "game/traffic/garbage/GarbageTruckDispatching.h"

#include "engine/core/Format.h"
#include "game/core/health/Health.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/gameplay/missions/MissionManager.h"
#include "game/player/ragdoll/RagdollInteractor.h"
#include "game/traffic/car/VehicleModesHandler.h"
#include "game/traffic/garbage/AIPointController.h"
#include "game/traffic/garbage/ContainerParameters.h"
#include "game/traffic/garbage/GarbageCapacity.h"
#include "game/traffic/garbage/GarbageSettings.h"
#include "game/traffic/garbage/GarbageTruckManager.h"
#include "game/traffic/garbage/LandfillController.h"

namespace game {

using S = GarbageSettings;

namespace {

// The first text takes the number of dumpsters left, the second is shown as it is once the truck
// is full.
constexpr int CollectTextId = 5014;
constexpr int DumpTextId = 5015;

}  // namespace

void GarbageTruckDispatching::Awake() {
    vehicleModesHandler = CustomUnityExtensions::GetComponentSafe<VehicleModesHandler>(gameObject());
    targetGarbageTruckManager = CustomUnityExtensions::GetComponentSafe<GarbageTruckManager>(gameObject());
    // The same constant feeds the countdown in the job text, so the text reaches 0 at the load set
    // as the maximum.
    if (targetGarbageTruckManager)
        targetGarbageTruckManager->SetMaxContainerCapacity(S::NumberOfDumpsters);
}

// The lists are built once, so dumpsters and dumps that appear later are not offered. Entries
// destroyed since are skipped when searching.
void GarbageTruckDispatching::Start() {
    missionManager = ServiceLocator::Get<MissionManager>();
    if (engine::GameObject* player = ServiceLocator::GetGameObject(Tags::Player)) {
        playerHealth = player->GetComponent<Health>();
        ragdollInteraction = player->GetComponent<RagdollInteractor>();
    }
    for (engine::GameObject* o : ServiceLocator::GetGameObjects(Tags::Dumpster))
        if (o->name() == S::ReallyDumpsterName)
            dumpsters.emplace_back(o);
    for (engine::GameObject* o : ServiceLocator::GetGameObjects(Tags::Dump))
        dumps.emplace_back(o);
}

bool GarbageTruckDispatching::PlayerMode() const {
    return vehicleModesHandler && vehicleModesHandler->mode == VehicleMode::Player;
}

float GarbageTruckDispatching::DistanceToTruck(const engine::GameObject* o) const {
    return engine::Vector3::Distance(o->transform()->position(), transform()->position());
}

ContainerParameters* GarbageTruckDispatching::NearestParameters() const {
    return nearestContainer ? nearestContainer->GetComponent<ContainerParameters>() : nullptr;
}

std::string GarbageTruckDispatching::CollectText(int left) const {
    return engine::Format(LocalizationManager::Instance().GetText(CollectTextId), left);
}

// Works on the current nearestContainer, so it has to run before that handle is replaced, or the
// old dumpster would stay marked.
void GarbageTruckDispatching::EndContainerMarking() {
    if (ContainerParameters* container = NearestParameters())
        container->DeactivateMissionDumpster();
}

void GarbageTruckDispatching::CloseDump() {
    if (nearestDump)
        if (auto* dump = nearestDump->GetComponent<LandfillController>())
            dump->DeactivateEffect();
}

void GarbageTruckDispatching::MissionFailed() {
    AbortMission();
    if (GarbageCapacity* bar = GarbageCapacity::Instance())
        bar->Deactivate();
}

void GarbageTruckDispatching::MissionFailedInTruck(float nextMissionDelay) {
    AbortMission();
    // Comes after AbortMission, which starts the same timer with its own 10 seconds; the caller's
    // delay has to be set last to count.
    NewMissionTimer.Run(nextMissionDelay);
}

// Copes with a missing mission manager or truck manager, because Update calls it before it has
// checked for them.
void GarbageTruckDispatching::AbortMission() {
    if (missionManager)
        missionManager->FinishMission(missionKey, false);
    if (targetGarbageTruckManager) {
        targetGarbageTruckManager->SetActualMissionPiece(MissionPiece::Empty);
        // The closed dump tells no truck that it left.
        targetGarbageTruckManager->SetInLandfill(false);
    }
    EndContainerMarking();
    CloseDump();
    NewMissionTimer.Run(S::NewMissionDelay);
    // Update tests several failures in a row; with the flag down the later tests do not abort the
    // same job again.
    isTargeted = false;
}

// Relies on Update having checked the truck manager and the mission manager, as neither is tested
// here.
void GarbageTruckDispatching::FindOtherContainer() {
    GarbageTruckManager* machine = targetGarbageTruckManager.get();
    const int oldDumpster = actualDumpster;
    // Records the load this choice was made for. Update calls again when the load differs, so
    // going from 1 to 2 leads to one new search.
    actualDumpster = machine->AllCapacity();
    EndContainerMarking();
    nearestContainer = nullptr;
    float best = 0.0f;
    for (const auto& dumpster : dumpsters) {
        if (!dumpster)
            continue;
        auto* container = dumpster->GetComponent<ContainerParameters>();
        if (!container || !container->IsFull() || container->CheckAI() || container->PhysicActivated())
            continue;
        const float d = DistanceToTruck(dumpster.get());
        // The first candidate is taken without looking at best, so the starting 0 does not win
        // over real distances.
        if (!nearestContainer || d < best) {
            nearestContainer = dumpster;
            best = d;
        }
    }
    // If no dumpster qualifies, the map target and the leg's timer stay as they were, while the
    // text and the bar are still brought up to date.
    if (ContainerParameters* container = NearestParameters()) {
        container->SetAsMissionDumpster();
        missionManager->SetMapTarget(missionKey, nearestContainer->transform()->position(),
                                     TargetCursorType::Container);
        missionManager->SetRewards(missionKey, S::MissionReward);
        FiledMissionTimer.Stop();
        FiledMissionTimer.Run(S::TimeToNextDumpsterInSeconds);
        missionManager->SetRemainTime(missionKey, S::TimeToNextDumpsterInSeconds);
    }
    missionManager->SetJobText(missionKey, CollectText(S::NumberOfDumpsters - machine->AllCapacity()));
    // The bar rises only if the load grew: from 1 to 2 passes true, while a new choice at the same
    // load passes false.
    if (GarbageCapacity* bar = GarbageCapacity::Instance())
        bar->SetValue(machine->AllCapacity(), S::CapacityProgressSpeed, oldDumpster < machine->AllCapacity());
}

void GarbageTruckDispatching::ChooseDump() {
    // Set before the search, so Update asks for a dump once per trip even if none is found.
    goToDump = true;
    EndContainerMarking();
    nearestDump = nullptr;
    float best = 0.0f;
    for (const auto& dump : dumps) {
        if (!dump || !dump->activeInHierarchy())
            continue;
        const float d = DistanceToTruck(dump.get());
        if (!nearestDump || d < best) {
            nearestDump = dump;
            best = d;
        }
    }
    if (!nearestDump)
        return;
    missionManager->SetMapTarget(missionKey, nearestDump->transform()->position(),
                                 TargetCursorType::Landfill);
    // The drive to the dump gets its own 120 seconds in place of what was left from the last
    // dumpster.
    FiledMissionTimer.Stop();
    FiledMissionTimer.Run(S::TimeToNextDumpInSeconds);
    missionManager->SetRemainTime(missionKey, S::TimeToNextDumpInSeconds);
    if (auto* dump = nearestDump->GetComponent<LandfillController>())
        dump->ActivateEffect();
}

void GarbageTruckDispatching::Update() {
    // The short first wait starts once, when the player first takes the wheel; later jobs wait for
    // the longer delay.
    if (!firstSit && PlayerMode()) {
        firstSit = true;
        NewMissionTimer.Run(S::FirstMissionDelay);
    }
    if (isTargeted && ragdollInteraction && ragdollInteraction->standUpBlocked)
        AbortMission();
    if (isTargeted && (!targetGarbageTruckManager || !playerHealth || playerHealth->Dead()))
        AbortMission();
    if (dumpsters.empty() || !missionManager)
        return;
    // The player may leave the truck during a job but fails it when more than 30 away.
    if (isTargeted && playerHealth &&
        DistanceToTruck(playerHealth->gameObject()) > S::MaxDistanceBetweenPlayerAndCar)
        AbortMission();
    if (isTargeted && !missionManager->CompareMission(missionKey))
        AbortMission();
    // The failure tests above run whoever drives; timers and job steps below wait until the player
    // is back at the wheel.
    if (!PlayerMode())
        return;
    GarbageTruckManager* machine = targetGarbageTruckManager.get();
    if (NewMissionTimer.Done()) {
        NewMissionTimer.Stop();
        targetGarbageTruckManager = GetComponent<GarbageTruckManager>();
        machine = targetGarbageTruckManager.get();
        if (machine) {
            machine->SetActualMissionPiece(MissionPiece::Empty);
            machine->SetAllCapacity(0);
        }
        // No load equals -1, so the next job picks its first dumpster even with an empty truck.
        actualDumpster = -1;
        isTargeted = false;
        goToDump = false;
        canNewMission = true;
    }
    if (FiledMissionTimer.Done()) {
        // The leg's time ran out: the job ends as failed (with its text) before the next one is offered, so
        // that no job starts over a running one.
        if (isTargeted)
            AbortMission();
        NewMissionTimer.Run(S::NewMissionDelay);
        FiledMissionTimer.Stop();
    }
    if (!machine)
        return;
    // canNewMission is set only when NewMissionTimer has run out, so an Empty phase after a
    // failure does not start a job at once.
    if (!isTargeted && machine->ActualMissionPiece() == MissionPiece::Empty && canNewMission) {
        machine->SetAllCapacity(0);
        NewMissionTimer.Stop();
        goToDump = false;
        actualDumpster = -1;
        isTargeted = true;
        canNewMission = false;
        // The key must be stored before FindOtherContainer runs further down in this same Update,
        // since the map target, reward and time are set under it.
        missionKey = missionManager->StartMission(CollectText(S::NumberOfDumpsters), [] {});
        machine->SetActualMissionPiece(MissionPiece::Collecting);
    }
    const MissionPiece piece = machine->ActualMissionPiece();
    if (piece == MissionPiece::Collecting) {
        ContainerParameters* container = NearestParameters();
        // The marked dumpster was knocked loose, so another is chosen. That call sets
        // actualDumpster to the current load, which keeps the next test from searching twice.
        if (container && container->PhysicActivated())
            FindOtherContainer();
    }
    if (machine->ActualMissionPiece() == MissionPiece::Collecting && actualDumpster != machine->AllCapacity())
        FindOtherContainer();
    // Stands before the step that sets Landfill, so the dump is chosen in the Update after the
    // truck fills. ChooseDump then also unmarks the dumpster picked at the fourth load.
    if (machine->IsFull() && machine->ActualMissionPiece() == MissionPiece::Landfill && !goToDump)
        ChooseDump();
    if (machine->IsFull() && machine->ActualMissionPiece() == MissionPiece::Collecting) {
        missionManager->SetJobText(missionKey, LocalizationManager::Instance().GetText(DumpTextId));
        machine->SetActualMissionPiece(MissionPiece::Landfill);
    }
    // Load was lost before delivery. A drop from 4 to 3 no longer matches actualDumpster, so the
    // next Update picks another dumpster.
    if (!machine->IsFull() && machine->ActualMissionPiece() == MissionPiece::Landfill) {
        machine->SetActualMissionPiece(MissionPiece::Collecting);
        goToDump = false;
    }
    // Clearing isTargeted below makes this run once, as the phase stays Done until NewMissionTimer
    // runs out and resets it to Empty.
    if (isTargeted && machine->ActualMissionPiece() == MissionPiece::Done) {
        EndContainerMarking();
        CloseDump();
        machine->SetInLandfill(false);
        missionManager->FinishMission(missionKey, true);
        NewMissionTimer.Run(S::NewMissionDelay);
        isTargeted = false;
    }
}

}  // namespace game
