#include "engine/render/PrimitiveMesh.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

struct Builder {
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    int Add(const Vector3& p, const Vector3& n, const Vector2& t) {
        vertices.push_back(p);
        normals.push_back(n);
        uv.push_back(t);
        return static_cast<int>(vertices.size()) - 1;
    }
    void Triangle(int a, int b, int c) { triangles.insert(triangles.end(), {a, b, c}); }

    std::shared_ptr<Mesh> Finish(const char* name) {
        auto mesh = std::make_shared<Mesh>();
        mesh->SetName(name);
        mesh->SetVertices(std::move(vertices));
        mesh->SetNormals(std::move(normals));
        mesh->SetUV(std::move(uv));
        mesh->SetTriangles(std::move(triangles));
        return mesh;
    }
};

// A point of a shape turned around y: its distance from the axis, its height, and its normal's radial and
// vertical parts.
struct ProfilePoint {
    float radius, y, normalRadial, normalY;
};

// Rings of the profile from bottom to top, `segments` around; each ring repeats its first vertex so that
// the texture wraps once.
void Lathe(Builder& b, const std::vector<ProfilePoint>& profile, int segments) {
    const int first = static_cast<int>(b.vertices.size());
    const int rows = static_cast<int>(profile.size());
    for (int i = 0; i < rows; ++i) {
        const ProfilePoint& p = profile[static_cast<size_t>(i)];
        for (int j = 0; j <= segments; ++j) {
            const float angle = 2.0f * Mathf::PI * static_cast<float>(j) / static_cast<float>(segments);
            const float c = std::cos(angle), s = std::sin(angle);
            b.Add({p.radius * c, p.y, p.radius * s},
                  Vector3(p.normalRadial * c, p.normalY, p.normalRadial * s),
                  {static_cast<float>(j) / static_cast<float>(segments),
                   static_cast<float>(i) / static_cast<float>(rows - 1)});
        }
    }
    const int stride = segments + 1;
    for (int i = 0; i + 1 < rows; ++i) {
        for (int j = 0; j < segments; ++j) {
            const int a = first + i * stride + j, bb = a + 1, c = a + stride, d = c + 1;
            // Seen from outside these wind clockwise.
            b.Triangle(a, c, bb);
            b.Triangle(bb, c, d);
        }
    }
}

// A flat disc at height y facing up or down.
void Cap(Builder& b, float radius, float y, bool up, int segments) {
    const Vector3 n = up ? Vector3::up : Vector3::down;
    const int centre = b.Add({0.0f, y, 0.0f}, n, {0.5f, 0.5f});
    const int first = static_cast<int>(b.vertices.size());
    for (int j = 0; j <= segments; ++j) {
        const float angle = 2.0f * Mathf::PI * static_cast<float>(j) / static_cast<float>(segments);
        const float c = std::cos(angle), s = std::sin(angle);
        b.Add({radius * c, y, radius * s}, n, {0.5f + 0.5f * c, 0.5f + 0.5f * s});
    }
    for (int j = 0; j < segments; ++j) {
        if (up) {
            b.Triangle(centre, first + j + 1, first + j);
        } else {
            b.Triangle(centre, first + j, first + j + 1);
        }
    }
}

// Points of a half circle of the given radius from the bottom pole to the top; the lower half is moved by
// lowerOffset and the upper half by upperOffset along y (a capsule's two hemispheres).
std::vector<ProfilePoint> Arc(float radius, int rings, float lowerOffset, float upperOffset) {
    std::vector<ProfilePoint> points;
    for (int i = 0; i <= rings; ++i) {
        const float angle = -Mathf::PI / 2.0f + Mathf::PI * static_cast<float>(i) / static_cast<float>(rings);
        const float c = std::cos(angle), s = std::sin(angle);
        const float offset = s < 0.0f ? lowerOffset : (s > 0.0f ? upperOffset : 0.0f);
        points.push_back({std::max(0.0f, radius * c), radius * s + offset, c, s});
        // The capsule's equator is split in two rings, one per half, with the straight side between them.
        if (i * 2 == rings && lowerOffset != upperOffset) {
            points.back().y = lowerOffset;
            points.push_back({radius, upperOffset, 1.0f, 0.0f});
        }
    }
    return points;
}

// A unit cube whose faces are grids of cells x cells quads (the vertices of a face are shared within it).
std::shared_ptr<Mesh> Cube(int cells, const char* name) {
    Builder b;
    const Vector3 faces[6] = {Vector3::right, Vector3::left,    Vector3::up,
                              Vector3::down,  Vector3::forward, Vector3::back};
    const float step = 1.0f / static_cast<float>(cells);
    for (const Vector3& n : faces) {
        const Vector3 u = (std::fabs(n.y) > 0.5f ? Vector3::forward : Vector3::up) * 0.5f;
        const Vector3 v = Vector3::Cross(u, n);  // Cross(v, u) points along n
        const Vector3 c = n * 0.5f;
        const int first = static_cast<int>(b.vertices.size());
        for (int j = 0; j <= cells; ++j)
            for (int i = 0; i <= cells; ++i) {
                const float a = static_cast<float>(i) * step, t = static_cast<float>(j) * step;
                b.Add(c + u * (2.0f * a - 1.0f) + v * (2.0f * t - 1.0f), n, {t, a});
            }
        for (int j = 0; j < cells; ++j)
            for (int i = 0; i < cells; ++i) {
                const int p0 = first + j * (cells + 1) + i, p1 = p0 + 1, p3 = p0 + cells + 1, p2 = p3 + 1;
                b.Triangle(p0, p2, p1);
                b.Triangle(p0, p3, p2);
            }
    }
    return b.Finish(name);
}

std::shared_ptr<Mesh> Plane() {
    Builder b;
    const int cells = 10;
    for (int j = 0; j <= cells; ++j)
        for (int i = 0; i <= cells; ++i)
            b.Add({static_cast<float>(i) - 5.0f, 0.0f, static_cast<float>(j) - 5.0f}, Vector3::up,
                  {static_cast<float>(i) / cells, static_cast<float>(j) / cells});
    for (int j = 0; j < cells; ++j) {
        for (int i = 0; i < cells; ++i) {
            const int a = j * (cells + 1) + i, bb = a + 1, c = a + cells + 1, d = c + 1;
            b.Triangle(a, c, bb);
            b.Triangle(bb, c, d);
        }
    }
    return b.Finish("Plane");
}

}  // namespace

std::shared_ptr<Mesh> CreatePrimitiveMesh(PrimitiveType type) {
    const int segments = 24;
    switch (type) {
        case PrimitiveType::Cube:
            return Cube(1, "Cube");
        case PrimitiveType::SubdividedCube:
            return Cube(8, "SubdividedCube");
        case PrimitiveType::Plane:
            return Plane();
        case PrimitiveType::Sphere: {
            Builder b;
            Lathe(b, Arc(0.5f, 16, 0.0f, 0.0f), segments);
            return b.Finish("Sphere");
        }
        case PrimitiveType::Capsule: {
            Builder b;
            Lathe(b, Arc(0.5f, 16, -0.5f, 0.5f), segments);
            return b.Finish("Capsule");
        }
        case PrimitiveType::Cylinder: {
            Builder b;
            Lathe(b, {{0.5f, -1.0f, 1.0f, 0.0f}, {0.5f, 1.0f, 1.0f, 0.0f}}, segments);
            Cap(b, 0.5f, 1.0f, true, segments);
            Cap(b, 0.5f, -1.0f, false, segments);
            return b.Finish("Cylinder");
        }
    }
    return std::make_shared<Mesh>();
}

std::shared_ptr<Mesh> Mesh::CreateBuiltin(std::string_view name) {
    static constexpr std::pair<std::string_view, PrimitiveType> kShapes[] = {
        {"Cube", PrimitiveType::Cube},       {"Sphere", PrimitiveType::Sphere},
        {"Capsule", PrimitiveType::Capsule}, {"Cylinder", PrimitiveType::Cylinder},
        {"Plane", PrimitiveType::Plane},     {"SubdividedCube", PrimitiveType::SubdividedCube}};
    for (const auto& [shape, type] : kShapes)
        if (shape == name)
            return CreatePrimitiveMesh(type);
    return nullptr;
}

}  // namespace engine
