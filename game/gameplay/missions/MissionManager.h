// MissionManager: runs the one timed job of the game at a time. Every job gets a key from StartMission
// (1, 2, ... within a scene); every later call carries it and does nothing for a key that is no longer the
// current one, so a stale caller never touches a newer job. It drives the job text label, the countdown
// and the mini map's job target, and pays the job's reward into the player's money on success.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/core/services/Event.h"
#include "game/ui/hud/TargetCursorType.h"

namespace game {

class MiniMap;
class MissionLabel;
class MissionTimeLabel;
class PlayerSaveEntity;

class MissionManager : public engine::MonoBehaviour {
public:
    static constexpr int SUCCESS_TEXT_ID = 5006;
    static constexpr int FAILURE_TEXT_ID = 5007;
    static constexpr float RESULT_TEXT_SECONDS = 5.0f;

    // Raised once for every job that ends with success, after its reward has been paid.
    Event<> MissionFinished;

    void Awake() override;
    void Start() override;

    // Starts a new job, ending a running one through its stop callback; returns the new key.
    int StartMission(const std::string& jobText, std::function<void()> afterStopMissionCallback);
    bool SetMapTarget(int missionKey, const engine::Vector3& position, TargetCursorType targetCursorType);
    bool SetJobText(int missionKey, const std::string& jobText);
    bool SetRewards(int missionKey, int rewards);
    // Starts or restarts the countdown; when it runs out the job fails.
    bool SetRemainTime(int missionKey, float remainTime);
    bool CompareMission(int missionKey) const {
        return missionKey == this->missionKey && this->missionKey > 0;
    }
    bool FinishMission(int missionKey, bool success);
    int GetRewards() const { return rewards; }

    static void Describe(engine::TypeBuilder<MissionManager>& t) { (void)t; }

private:
    void FindParts(bool reportMissing);
    void HideJobTarget();
    void AbortCountdown();

    // Runtime state
    engine::Ref<MiniMap> miniMap;
    engine::Ref<MissionLabel> missionLabel;
    engine::Ref<MissionTimeLabel> missionTimeLabel;
    PlayerSaveEntity* playerSave = nullptr;
    int counter = 0;
    int missionKey = 0;
    int rewards = 0;
    std::function<void()> AfterStopMissionCallback;
};

}  // namespace game
