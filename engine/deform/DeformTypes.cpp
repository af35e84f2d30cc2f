#include "engine/deform/DeformTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/deform/DeformablePart.h"

namespace engine {

void RegisterDeformTypes() {
    TypeOf<DeformablePart>();
}

}  // namespace engine
