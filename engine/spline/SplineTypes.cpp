#include "engine/spline/SplineTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineFollower.h"

namespace engine {

void RegisterSplineTypes() {
    TypeOf<Spline>();
    TypeOf<SplineFollower>();
}

}  // namespace engine
