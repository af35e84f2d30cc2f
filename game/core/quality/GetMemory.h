// Records the device's memory in the settings save when created, and cuts the texture resolution on
// devices with little memory.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class GetMemory : public engine::MonoBehaviour {
public:
    void Awake() override;

    int Memory() const { return memory; }
    // Mip levels to drop for a device with this many megabytes: 1 for 1001 to 1149, 2 for 901 to 999,
    // 3 for 899 or less, else none.
    static int TextureLimitFor(int megabytes);

private:
    // Runtime state
    int memory = 0;
};

}  // namespace game
