// Registers the spline package's component types by name, so that data files can name them.
#pragma once

namespace engine {

void RegisterSplineTypes();

}  // namespace engine
