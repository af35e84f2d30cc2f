/*
 * Runs one job at a time and drives its HUD text, map cursor, countdown and reward. StartMission
 * returns a key, and the later calls pass it back and return false without effect when
 * CompareMission rejects it. A job ends through FinishMission, called directly or by the
 * countdown, or by being replaced in StartMission; both ways run its stop callback. Missing HUD
 * parts are skipped, and the job goes on without them.
 */
#include "game/gameplay/missions/MissionManager.h"
#include "engine/core/GameObject.h"
#include "game/core/saves/SavedNumbers.h"

#include "engine/core/Log.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/panels/SharedGui.h"
#include "game/core/saves/PlayerSaveEntity.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/ServiceLocator.h"
#include "game/ui/hud/MissionLabel.h"
#include "game/ui/hud/MissionTimeLabel.h"
#include "game/ui/map/MiniMap.h"

namespace game {

void MissionManager::Awake() {
    FindParts(false);
}

void MissionManager::Start() {
    FindParts(true);
}

// Runs from Awake and again from Start; parts found the first time are kept and only the gaps are
// looked up again.
void MissionManager::FindParts(bool reportMissing) {
    // The HUD objects may be made after this component when the scene loads: what is missing at creation
    // is looked up again when the scene starts, and only then reported.
    if (!miniMap)
        miniMap = ServiceLocator::Get<MiniMap>(reportMissing);
    SharedGui* shared = ServiceLocator::Get<SharedGui>(reportMissing);
    if (shared && shared->missionText) {
        if (!missionLabel)
            missionLabel = shared->missionText->GetComponentInChildren<MissionLabel>(true);
        if (!missionTimeLabel)
            missionTimeLabel = shared->missionText->GetComponentInChildren<MissionTimeLabel>(true);
    }
    if (!playerSave)
        if (SaveEntities* saves = ServiceLocator::Get<SaveEntities>(reportMissing))
            playerSave = saves->PlayerSave();
    if (!reportMissing)
        return;
    if (!missionLabel)
        engine::Debug::LogError("MissionManager: no MissionLabel below the shared mission text.");
    if (!missionTimeLabel)
        engine::Debug::LogError("MissionManager: no MissionTimeLabel below the shared mission text.");
}

void MissionManager::HideJobTarget() {
    if (miniMap)
        miniMap->DeactivateTargetCursor(false);
}

void MissionManager::AbortCountdown() {
    if (missionTimeLabel)
        missionTimeLabel->AbortCountdown();
}

int MissionManager::StartMission(const std::string& jobText, std::function<void()> afterStopMissionCallback) {
    // Cleared so that a job that never calls SetRewards does not pay the amount of the one before.
    rewards = 0;
    // Stopped first, so the replaced job's time cannot run on into the new job.
    AbortCountdown();
    if (missionKey > 0 && AfterStopMissionCallback) {
        HideJobTarget();
        // The replaced job's callback may look at the manager: its key is still current here.
        auto stopped = std::move(AfterStopMissionCallback);
        // Cleared before the call, so a FinishMission made from inside the callback cannot run it
        // a second time.
        AfterStopMissionCallback = nullptr;
        stopped();
    }
    AfterStopMissionCallback = std::move(afterStopMissionCallback);
    // Each job takes the next counter value, which tells its calls apart from those still holding
    // an earlier key.
    missionKey = ++counter;
    if (missionLabel)
        missionLabel->Show(jobText, 0.0f);
    return missionKey;
}

bool MissionManager::SetMapTarget(int key, const engine::Vector3& position,
                                  TargetCursorType targetCursorType) {
    if (!CompareMission(key))
        return false;
    if (miniMap)
        miniMap->ActivateTargetCursor(position, targetCursorType);
    return true;
}

bool MissionManager::SetJobText(int key, const std::string& jobText) {
    if (!CompareMission(key))
        return false;
    if (missionLabel)
        missionLabel->Show(jobText, 0.0f);
    return true;
}

bool MissionManager::SetRewards(int key, int rewards_) {
    if (!CompareMission(key))
        return false;
    rewards = rewards_;
    return true;
}

bool MissionManager::SetRemainTime(int key, float remainTime) {
    if (!CompareMission(key))
        return false;
    if (missionTimeLabel) {
        // The countdown belongs to the label, which may outlive this manager, so the callback
        // holds a checked reference. It also carries the key, so time running out fails only the
        // job it was started for.
        engine::Ref<MissionManager> self(this);
        missionTimeLabel->StartCountdown(remainTime, [self, key] {
            if (self)
                self->FinishMission(key, false);
        });
    }
    return true;
}

// Success pays the reward and raises MissionFinished, while failure only shows its text. Clean-up
// and the stop callback follow in both cases.
bool MissionManager::FinishMission(int key, bool success) {
    if (!CompareMission(key))
        return false;
    HideJobTarget();
    const int textId = success ? SUCCESS_TEXT_ID : FAILURE_TEXT_ID;
    if (missionLabel)
        missionLabel->Show(LocalizationManager::Instance().GetText(textId), RESULT_TEXT_SECONDS);
    if (success) {
        // The score is changed and saved only for a positive reward and when a player save was
        // found.
        if (rewards > 0 && playerSave) {
            playerSave->score = SaturatingAdd(playerSave->score, rewards);
            playerSave->Save(true);
        }
        MissionFinished.Raise();
    }
    // Reset before the stop callback runs, so the callback sees no current job and can start the
    // next one without that key being wiped afterwards.
    missionKey = 0;
    rewards = 0;
    AbortCountdown();
    if (AfterStopMissionCallback) {
        auto stopped = std::move(AfterStopMissionCallback);
        // Emptied before the call, so a callback set by a new job started inside it is kept.
        AfterStopMissionCallback = nullptr;
        stopped();
    }
    return true;
}

}  // namespace game
