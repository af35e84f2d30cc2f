#include "engine/viewer/EffectGeometry.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

void Push(std::vector<EffectVertex>& out, const Vector3& p, const Color& c, float u = 0.0f, float v = 0.0f) {
    out.push_back({p.x, p.y, p.z, c.r, c.g, c.b, c.a, u, v});
}

// Two triangles over the corners a, b, c, d in order around the quad.
void PushQuad(std::vector<EffectVertex>& out, const Vector3& a, const Color& ca, const Vector3& b,
              const Color& cb, const Vector3& c, const Color& cc, const Vector3& d, const Color& cd) {
    Push(out, a, ca);
    Push(out, b, cb);
    Push(out, c, cc);
    Push(out, a, ca);
    Push(out, c, cc);
    Push(out, d, cd);
}

Color TintOf(const Renderer& renderer) {
    const auto material = renderer.sharedMaterial();
    return material ? material->color() : Color::white;
}

// Widths and colours from the first point's to the last's, spread by distance along the points (by count
// when they all coincide).
std::vector<StripPoint> Spread(const std::vector<Vector3>& positions, float startWidth, float endWidth,
                               const Color& startColor, const Color& endColor) {
    std::vector<float> along(positions.size(), 0.0f);
    for (size_t i = 1; i < positions.size(); ++i)
        along[i] = along[i - 1] + Vector3::Distance(positions[i - 1], positions[i]);
    const float total = positions.empty() ? 0.0f : along.back();
    std::vector<StripPoint> points;
    points.reserve(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        float t = 0.0f;
        if (total > 1e-6f)
            t = along[i] / total;
        else if (positions.size() > 1)
            t = static_cast<float>(i) / static_cast<float>(positions.size() - 1);
        points.push_back({positions[i], startWidth + (endWidth - startWidth) * t,
                          Color::LerpUnclamped(startColor, endColor, t)});
    }
    return points;
}

}  // namespace

void AppendParticles(const ParticleSystem& system, const EffectView& view, std::vector<EffectVertex>& out) {
    const bool local = system.main().simulationSpace == ParticleSystemSimulationSpace::Local;
    const Transform* space = system.transform();
    for (const ParticleSystem::Particle& p : system.particles()) {
        const Vector3 centre = local ? space->TransformPoint(p.position) : p.position;
        const Vector3 right = view.right * (p.startSize * 0.5f);
        const Vector3 up = view.up * (p.startSize * 0.5f);
        const Color& c = p.startColor;
        const Vector3 corners[] = {centre - right - up, centre + right - up, centre + right + up,
                                   centre - right + up};
        constexpr float kU[] = {-1, 1, 1, -1}, kV[] = {-1, -1, 1, 1};
        for (int i : {0, 1, 2, 0, 2, 3})
            Push(out, corners[i], c, kU[i], kV[i]);
    }
}

void AppendStrip(const std::vector<StripPoint>& points, bool loop, const Vector3& eye,
                 std::vector<EffectVertex>& out) {
    const size_t n = points.size();
    if (n < 2)
        return;
    // Each point's two edges: half its width either side, across its course and the line of sight.
    std::vector<Vector3> sides(n);
    for (size_t i = 0; i < n; ++i) {
        const size_t before = i > 0 ? i - 1 : (loop ? n - 1 : 0);
        const size_t after = i + 1 < n ? i + 1 : (loop ? 0 : n - 1);
        const Vector3 course = points[after].position - points[before].position;
        Vector3 side = Vector3::Cross(course, eye - points[i].position);
        if (side.sqrMagnitude() < 1e-12f)
            side = Vector3::Cross(course, Vector3::up);  // seen end on: any side across its course
        if (side.sqrMagnitude() < 1e-12f)
            side = Vector3::right;
        sides[i] = side.normalized() * (points[i].width * 0.5f);
    }
    const size_t segments = loop ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        const size_t j = (i + 1) % n;
        const StripPoint& a = points[i];
        const StripPoint& b = points[j];
        PushQuad(out, a.position - sides[i], a.color, a.position + sides[i], a.color, b.position + sides[j],
                 b.color, b.position - sides[j], b.color);
    }
}

void AppendLine(const LineRenderer& line, const Vector3& eye, std::vector<EffectVertex>& out) {
    std::vector<Vector3> positions = line.positions();
    if (!line.useWorldSpace())
        for (Vector3& p : positions)
            p = line.transform()->TransformPoint(p);
    const Color tint = TintOf(line);
    const float scale = line.widthMultiplier();
    AppendStrip(Spread(positions, line.startWidth() * scale, line.endWidth() * scale,
                       line.startColor() * tint, line.endColor() * tint),
                line.loop(), eye, out);
}

void AppendTrail(const TrailRenderer& trail, const Vector3& eye, std::vector<EffectVertex>& out) {
    // Newest first, from where the object is now while it still draws its trail.
    std::vector<Vector3> positions;
    positions.reserve(static_cast<size_t>(trail.positionCount()) + 1);
    if (trail.emitting() && trail.positionCount() > 0) {
        const Vector3 here = trail.transform()->position();
        if (Vector3::Distance(here, trail.GetPosition(trail.positionCount() - 1)) > 1e-4f)
            positions.push_back(here);
    }
    for (int i = trail.positionCount() - 1; i >= 0; --i)
        positions.push_back(trail.GetPosition(i));
    const Color tint = TintOf(trail);
    AppendStrip(Spread(positions, trail.startWidth(), trail.endWidth(), tint, tint), false, eye, out);
}

}  // namespace engine
