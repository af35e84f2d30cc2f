// engine/render: the rendering model the game drives and a viewer draws: meshes (readable and writable),
// the built-in shapes, materials, textures and sprites, mesh, skinned-mesh and sprite renderers, lights,
// particle systems, line and trail renderers, terrain detail settings, cameras with their projections and
// point conversions, the screen, and images fetched by link.
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Decal.h"
#include "engine/render/ImageDownload.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Terrain.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
