// DumpsterController: the root of a dumpster in the street, holding the dumpster and its wreck. A dumpster
// blown up with the truck holding it shows the wreck for at least 45 seconds and until the player is more
// than 50 metres away; a dumpster knocked loose stands at its place again once the player is that far.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/services/DurationTimer.h"

namespace game {

class ContainerParameters;
class Health;

class DumpsterController : public engine::MonoBehaviour {
public:
    // Swaps in the wreck, blown apart.
    void OnDestroyDumpster();
    bool WreckShown() const { return Wreck && Wreck->activeSelf(); }

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<DumpsterController>& t);

    // Editor-set
    engine::Ref<engine::GameObject> FreshDumpster;
    engine::Ref<engine::GameObject> Wreck;

private:
    void Revive();
    float PlayerDistance() const;

    // Runtime state
    engine::Ref<Health> playerHealth;
    engine::Vector3 defaultPosition;
    engine::Quaternion defaultRotation;
    engine::Ref<engine::Rigidbody> rigidbody;
    DurationTimer TrackDestroyTimer;
    engine::Ref<ContainerParameters> containerParameters;
};

}  // namespace game
