// MeshEffect: a particle effect spread over the surface of a mesh object (a body burning, dissolving or
// sparking). It stands in for the effect pack's mesh-effect component with the two operations the game
// uses: spread over a mesh object, and clear. Spreading plays the particle systems below the effect while
// it is enabled; the mesh it covers is kept for the renderer.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class MeshEffect : public engine::MonoBehaviour {
public:
    void UpdateMeshEffect(engine::GameObject* meshObject);
    // Stops and removes the particles and forgets the mesh.
    void Clear();

    engine::GameObject* Mesh() const { return mesh.get(); }

private:
    // Runtime state
    engine::Ref<engine::GameObject> mesh;
};

}  // namespace game
