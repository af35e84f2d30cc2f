#include "engine/physics/PhysicMaterial.h"

#include <algorithm>

#include "engine/data/Field.h"

namespace engine {
namespace {
int Priority(PhysicMaterialCombine mode) {
    switch (mode) {
        case PhysicMaterialCombine::Average:
            return 0;
        case PhysicMaterialCombine::Minimum:
            return 1;
        case PhysicMaterialCombine::Multiply:
            return 2;
        case PhysicMaterialCombine::Maximum:
            return 3;
    }
    return 0;
}
}  // namespace

void PhysicMaterial::SetDynamicFriction(float value) {
    dynamicFriction_ = std::max(0.0f, value);
}
void PhysicMaterial::SetStaticFriction(float value) {
    staticFriction_ = std::max(0.0f, value);
}
void PhysicMaterial::SetBounciness(float value) {
    bounciness_ = std::clamp(value, 0.0f, 1.0f);
}

EnumNames<PhysicMaterialCombine> DescribeEnum(PhysicMaterialCombine) {
    return {{PhysicMaterialCombine::Average, "Average"},
            {PhysicMaterialCombine::Minimum, "Minimum"},
            {PhysicMaterialCombine::Multiply, "Multiply"},
            {PhysicMaterialCombine::Maximum, "Maximum"}};
}

void PhysicMaterial::Describe(TypeBuilder<PhysicMaterial>& t) {
    Field(t, "dynamicFriction", &PhysicMaterial::dynamicFriction_);
    Field(t, "staticFriction", &PhysicMaterial::staticFriction_);
    Field(t, "bounciness", &PhysicMaterial::bounciness_);
    Field(t, "frictionCombine", &PhysicMaterial::frictionCombine_);
    Field(t, "bounceCombine", &PhysicMaterial::bounceCombine_);
}

const PhysicMaterial& PhysicMaterial::Default() {
    static const PhysicMaterial material("Default");
    return material;
}

float PhysicMaterial::Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB) {
    PhysicMaterialCombine mode = Priority(modeA) >= Priority(modeB) ? modeA : modeB;
    switch (mode) {
        case PhysicMaterialCombine::Average:
            return (a + b) * 0.5f;
        case PhysicMaterialCombine::Minimum:
            return std::min(a, b);
        case PhysicMaterialCombine::Multiply:
            return a * b;
        case PhysicMaterialCombine::Maximum:
            return std::max(a, b);
    }
    return (a + b) * 0.5f;
}

}  // namespace engine
