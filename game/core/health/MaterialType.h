// MaterialType: the surface kind of an object, for impact effects.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/data/Field.h"

namespace game {

// Holds one surface kind per object in a described field that starts as Plaster. The enum values
// are written out, so reordering the entries does not change their numbers; a new kind needs an
// unused one.
class MaterialType : public engine::MonoBehaviour {
public:
    enum class MaterialTypeEnum {
        Plaster = 0,
        Metall = 1,
        Folliage = 2,
        Rock = 3,
        Wood = 4,
        Brick = 5,
        Concrete = 6,
        Dirt = 7,
        Glass = 8,
        Water = 9
    };

    MaterialTypeEnum TypeOfMaterial = MaterialTypeEnum::Plaster;

    static void Describe(engine::TypeBuilder<MaterialType>& t) {
        engine::Field(t, "TypeOfMaterial", &MaterialType::TypeOfMaterial);
    }
};

}  // namespace game
