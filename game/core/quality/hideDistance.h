// Distance culling: every `interval` seconds, an object farther than `maxDistance` from the player disables
// its own behaviours and hides its parts, and shows them again once the player is back within the distance.
// The object itself stays active, so that its checks go on; its parts tagged "Enemy" or "Interaction" are
// never hidden, nor anything after the first hidden part with a rigid body.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

class hideDistance : public engine::MonoBehaviour {
public:
    int maxDistance = 50;  // metres; the preference "Quality" replaces it
    int interval = 2;      // seconds between checks

    // Shows everything and suspends the checks until the component is enabled again.
    void ResetStats();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    bool IsVisible() const { return visible; }
    bool IsStopped() const { return stop; }
    float PlayerDistance() const { return playerDistance; }

    static void Describe(engine::TypeBuilder<hideDistance>& t);

private:
    void Check();
    void FindPlayer();
    void Hide();
    // Re-enables the behaviours that were enabled when hidden.
    void EnableSavedComponents();
    // Activates the valid parts in order up to the first with a rigid body; true when it stopped there.
    bool ActivateParts();
    static bool IsValid(const engine::Transform& part);
    static bool HasRigidbody(const engine::Transform& part);

    // Runtime state
    engine::Ref<engine::Transform> player;
    float nextTime = 0.0f;
    float playerDistance = 0.0f;
    bool stop = true;
    bool visible = true;
    std::vector<engine::Ref<engine::Behaviour>> comps;
    std::vector<engine::Ref<engine::Transform>> childs;  // the object first, then its active descendants
    std::vector<std::pair<engine::Ref<engine::Behaviour>, bool>> componentsEnabled;
    int optimalNum = 0;
};

}  // namespace game
