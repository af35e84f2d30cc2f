#include "engine/render/RenderTypes.h"

#include "engine/render/Render.h"

namespace engine {

void RegisterRenderTypes() {
    TypeOf<Camera>();
    TypeOf<Decal>();
    TypeOf<Light>();
    TypeOf<LineRenderer>();
    TypeOf<Material>();
    TypeOf<Mesh>();
    TypeOf<MeshFilter>();
    TypeOf<MeshRenderer>();
    TypeOf<ParticleSystem>();
    TypeOf<SkinnedMeshRenderer>();
    TypeOf<Sprite>();
    TypeOf<SpriteRenderer>();
    TypeOf<Terrain>();
    TypeOf<Texture2D>();
    TypeOf<TrailRenderer>();
}

}  // namespace engine
