// EffectGeometry: the camera-facing triangles the viewer draws for particles, lines and trails, in world
// space with a colour at each vertex (six vertices a quad, so one buffer draws them all at once).
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

class LineRenderer;
class ParticleSystem;
class TrailRenderer;

// `u`, `v`: where the vertex lies on a particle's square, from -1 to 1 across it (the viewer rounds the
// square into a soft disc); zero on strips, which are solid.
struct EffectVertex {
    float x, y, z;
    float r, g, b, a;
    float u, v;
};

// Where the camera is and which ways its right and up point, for facing it.
struct EffectView {
    Vector3 eye;
    Vector3 right;
    Vector3 up;
};

// A point of a strip: where it passes, how wide it is there and its colour.
struct StripPoint {
    Vector3 position;
    float width = 0.0f;
    Color color;
};

// Each live particle as a square of its size in its colour, facing the camera.
void AppendParticles(const ParticleSystem& system, const EffectView& view, std::vector<EffectVertex>& out);
// A band through the points, turned about its own course to face the eye; a loop closes back on the first.
void AppendStrip(const std::vector<StripPoint>& points, bool loop, const Vector3& eye,
                 std::vector<EffectVertex>& out);
// The line's points (in its object's space unless it uses world space), its widths and colours spread
// along its length, tinted by its material's colour.
void AppendLine(const LineRenderer& line, const Vector3& eye, std::vector<EffectVertex>& out);
// The trail from the object (its start width) back to its oldest point (its end width), in its material's
// colour.
void AppendTrail(const TrailRenderer& trail, const Vector3& eye, std::vector<EffectVertex>& out);

}  // namespace engine
