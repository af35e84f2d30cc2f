// ISoundableCar: what a vehicle's engine sound reads.
#pragma once

namespace game {

class ISoundableCar {
public:
    virtual ~ISoundableCar() = default;
    // Normalised engine speed 0..1.
    virtual float GetRevs() = 0;
    // The last accelerator input (negative while reversing).
    virtual float GetAccelerationInput() = 0;
};

}  // namespace game
