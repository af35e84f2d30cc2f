// AIScanner: an NPC's perception of the player. At a fixed interval it decides whether the NPC perceives
// ("tracks") the player: by the distance zones of its zone table, a view cone, hearing of the player's
// recent noise and a line of sight. While the brain wants it, it also tells the shot module whether a shot
// at the target would reach it and not only the vehicle the player sits in. The brain switches it on only
// while that matters.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/RunStatic.h"
#include "engine/math/Vector3.h"
#include "game/ai/framework/AbstractAIScript.h"
#include "game/core/services/DurationTimer.h"

namespace game {

class AIScannerZonesScriptableObject;
class ITargetManager;

class AIScanner : public AbstractAIScript {
public:
    // A noise younger than this is heard by the scanners within their hearing distance.
    static constexpr float NoiseHearingTime = 2.0f;
    // How long a heard noise keeps the player perceived.
    static constexpr float HeardTrackDuration = 4.0f;
    // Default, Impact, Player, Enemy, Climbable and Ground.
    static constexpr int LineOfSightMask = 1063937;

    // The game time of the player's last noise, shared by every scanner. It starts long before the game's
    // clock, so that no scanner hears a noise in the first seconds of a game.
    static float LastNoiseTime() { return lastNoiseTime.get(); }
    static void SetLastNoiseTime(float time) { lastNoiseTime = time; }

    AIScanner() = default;
    AIScanner(const AIScanner& other);

    // Editor-set
    float interval = 0.8f;
    float maxAngle = 30.0f;
    float hearDistance = 25.0f;
    engine::Ref<AIScannerZonesScriptableObject> zones;
    engine::Ref<engine::Transform> raycastOrigin;

    bool HasTrackToPlayer() const { return hasTrackToPlayer; }
    void SetHasTrackToPlayer(bool value) { hasTrackToPlayer = value; }
    bool TrackShootable() const { return trackShootable; }
    bool Shootable() const { return shootable; }
    void SetShootable(bool value) { shootable = value; }
    // When false, also forgets that a shot would hit.
    void SetTrackShootable(bool value);
    float TrackedUntil() const { return trackedUntil; }

    // The brain's target, else the player.
    engine::GameObject* GetTarget();
    // The line of sight to the target: clear when it first reaches a vehicle, the player or a dog;
    // vehicleHit when what it reached is the vehicle the player sits in.
    bool Hit(bool& vehicleHit);
    // The player lies within maxAngle of the body's forward direction.
    bool CheckAngle();
    // Takes over another scanner's perception when it lasts longer.
    void UpdateByOtherScanner(const AIScanner& otherScanner);

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<AIScanner>& t);

private:
    void Scan();
    engine::GameObject* Player() const;

    inline static engine::RunStatic<float> lastNoiseTime{-1000.0f};

    // Runtime state
    engine::Vector3 raycastOffset{0.0f, 1.6f, 0.0f};
    bool hasTrackToPlayer = false;
    bool trackShootable = false;
    bool shootable = false;
    DurationTimer checkTimer;
    float trackedUntil = -1.0f;
    ITargetManager* targetManager = nullptr;
    engine::Ref<engine::Component> targetManagerComponent;
};

}  // namespace game
