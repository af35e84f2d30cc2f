// GarbageCapacity: the HUD bar that shows how full the player's garbage truck is, a quarter per dumpster.
// It eases toward the load, drains while the truck unloads at a dump, and is hidden until the player takes
// the wheel of a garbage truck. One per scene: Instance names the one made last.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

class GarbageCapacity : public engine::MonoBehaviour {
public:
    // The bar of the current scene, or none.
    static GarbageCapacity* Instance() { return instance.get(); }

    bool IsActive() const { return isActive; }
    // The fill, from 0 (empty) to 1 (four dumpsters).
    float Width() const { return width; }

    void Activate();
    void Deactivate();
    void SetValue(int value, float inDelay, bool isUp);
    void Dump(float delay);
    void StopDump();
    void ResetSlider();

    void Awake() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<GarbageCapacity>& t);

    // Editor-set: the fill (its width at a full bar is `fullWidth`) and the bar's frame.
    engine::Ref<engine::RectTransform> _capacityValue;
    engine::Ref<engine::GameObject> _capacityObject;
    float fullWidth = 200.0f;

private:
    void SetWidth(float value);

    // The platform's static instance; a handle, so it reads empty once its scene is gone.
    inline static engine::Ref<GarbageCapacity> instance;

    // Runtime state
    bool isActive = false;
    float width = 0.0f;
    float nextValue = 0.0f;
    float startFillTime = 0.0f;
    bool up = false;
    bool canDoAction = false;
    bool inDump = false;
    float dumpingDelay = 0.0f;
};

}  // namespace game
