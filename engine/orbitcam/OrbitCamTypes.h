// Registers the orbit camera's rig and motors by name, so that data files can name them
// ("engine::OrbitCameraRig"). The application calls it before loading content.
#pragma once

namespace engine {

void RegisterOrbitCamTypes();

}  // namespace engine
