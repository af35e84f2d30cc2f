// GarbageCapacity: the HUD's garbage-capacity bar, one per scene. Stand-in: it shows and hides its own
// object; the bar's filling comes with the car jobs.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class GarbageCapacity : public engine::MonoBehaviour {
public:
    // The bar of the current scene, or none.
    static GarbageCapacity* Instance() { return instance.get(); }

    // Shows the bar unless it is shown.
    void Activate() {
        if (!gameObject()->activeSelf())
            gameObject()->SetActive(true);
    }
    // Hides the bar when it is shown.
    void Deactivate() {
        if (gameObject()->activeSelf())
            gameObject()->SetActive(false);
    }

    void Awake() override { instance = this; }

    static void Describe(engine::TypeBuilder<GarbageCapacity>&) {}

private:
    // The platform's static instance; a handle, so it reads empty once its scene is gone.
    inline static engine::Ref<GarbageCapacity> instance;
};

}  // namespace game
