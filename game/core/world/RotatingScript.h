// RotatingScript: turns its object about (xRotation, yRotation, zRotation) by SpeedRotation degrees each
// frame (per frame, not per second).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/data/Field.h"

namespace game {

class RotatingScript : public engine::MonoBehaviour {
public:
    float xRotation = 0.0f;
    float yRotation = 0.0f;
    float zRotation = 0.0f;
    float SpeedRotation = 5.0f;

    void Update() override {
        transform()->Rotate(engine::Vector3(xRotation, yRotation, zRotation), SpeedRotation);
    }

    static void Describe(engine::TypeBuilder<RotatingScript>& t) {
        engine::Field(t, "xRotation", &RotatingScript::xRotation);
        engine::Field(t, "yRotation", &RotatingScript::yRotation);
        engine::Field(t, "zRotation", &RotatingScript::zRotation);
        engine::Field(t, "SpeedRotation", &RotatingScript::SpeedRotation);
    }
};

}  // namespace game
