#define GL_GLEXT_PROTOTYPES
#include "engine/viewer/SceneRenderer.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/viewer/EffectGeometry.h"

namespace engine {
namespace {

// A skinned mesh's vertex takes the weighted sum of its bones' matrices (each bone's world matrix times its
// bind pose) in place of the model matrix.
const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 boneIndices;
layout(location = 3) in vec4 boneWeights;
uniform mat4 model;
uniform mat4 viewProjection;
uniform int skinned;
uniform mat4 bones[32];
out vec3 worldNormal;
out vec3 worldPosition;
void main() {
    mat4 m = model;
    if (skinned == 1) {
        m = boneWeights.x * bones[int(boneIndices.x)] + boneWeights.y * bones[int(boneIndices.y)] +
            boneWeights.z * bones[int(boneIndices.z)] + boneWeights.w * bones[int(boneIndices.w)];
    }
    vec4 world = m * vec4(position, 1.0);
    worldPosition = world.xyz;
    worldNormal = mat3(m) * normal;
    gl_Position = viewProjection * world;
})";

// The bones a skinned draw can take (the uniform array above; 32 matrices keep within the 1024 uniform
// components every OpenGL 3.3 driver offers).
constexpr int kMaxBones = 32;

const char* kMeshFragment = R"(#version 330 core
in vec3 worldNormal;
in vec3 worldPosition;
uniform vec4 color;
uniform vec3 lightDirection;
uniform vec3 lightColor;
uniform vec3 cameraPosition;
uniform vec3 fogColor;
out vec4 fragment;
void main() {
    vec3 n = normalize(worldNormal);
    float diffuse = max(dot(n, -lightDirection), 0.0);
    vec3 lit = color.rgb * (0.35 + 0.65 * diffuse * lightColor);
    float distance = length(worldPosition - cameraPosition);
    float fog = clamp((distance - 150.0) / 450.0, 0.0, 0.8);
    fragment = vec4(mix(lit, fogColor, fog), color.a);
})";

// Particles, lines and trails: world-space triangles with a colour at each vertex, fogged like the meshes.
const char* kEffectVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 corner;
uniform mat4 viewProjection;
out vec4 vertexColor;
out vec3 worldPosition;
out vec2 square;
void main() {
    vertexColor = color;
    square = corner;
    worldPosition = position;
    gl_Position = viewProjection * vec4(position, 1.0);
})";

const char* kEffectFragment = R"(#version 330 core
in vec4 vertexColor;
in vec3 worldPosition;
in vec2 square;
uniform vec3 cameraPosition;
uniform vec3 fogColor;
out vec4 fragment;
void main() {
    // A particle's square fades out towards its rim into a soft disc.
    float rim = 1.0 - smoothstep(0.6, 1.0, length(square));
    if (rim <= 0.0) discard;
    float distance = length(worldPosition - cameraPosition);
    float fog = clamp((distance - 150.0) / 450.0, 0.0, 0.8);
    fragment = vec4(mix(vertexColor.rgb, fogColor, fog), vertexColor.a * rim);
})";

const char* kSkyVertex = R"(#version 330 core
out float height;
void main() {
    vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
    height = p.y * 0.5 + 0.5;
    gl_Position = vec4(p, 0.9999, 1.0);
})";

const char* kSkyFragment = R"(#version 330 core
in float height;
uniform vec3 horizon;
uniform vec3 zenith;
out vec4 fragment;
void main() { fragment = vec4(mix(horizon, zenith, clamp(height, 0.0, 1.0)), 1.0); })";

const char* kQuadVertex = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
uniform vec2 screen;
out vec2 texCoord;
void main() {
    texCoord = uv;
    gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
})";

const char* kQuadFragment = R"(#version 330 core
in vec2 texCoord;
uniform sampler2D image;
uniform int textured;
uniform vec4 color;
out vec4 fragment;
void main() {
    vec4 c = color;
    if (textured == 1) c *= texture(image, texCoord);
    fragment = c;
})";

GLuint Compile(GLenum kind, const char* source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint Link(const char* vertex, const char* fragment, std::string& error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, error);
    if (!vs)
        return 0;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, error);
    if (!fs)
        return 0;
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        error = log;
        return 0;
    }
    return program;
}

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0, skinVbo = 0;
    // Each sub-mesh's first index and index count, drawn with the renderer's material of its slot.
    std::vector<std::pair<GLsizei, GLsizei>> submeshes;
    bool skinned = false;
    // Indices or bone indices that point past what the mesh has: the mesh is not drawn.
    bool broken = false;
    unsigned long long version = ~0ull;
};

struct TextTexture {
    GLuint texture = 0;
    int width = 0, height = 0;
    long long lastFrame = 0;
};

const char* kFontPaths[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                            "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};

}  // namespace

struct SceneRenderer::Impl {
    GLuint meshProgram = 0, skyProgram = 0, quadProgram = 0, effectProgram = 0;
    GLuint emptyVao = 0, quadVao = 0, quadVbo = 0, whiteTexture = 0, effectVao = 0, effectVbo = 0;
    std::vector<EffectVertex> effects;        // this frame's particles, lines and trails
    std::unordered_map<int, GpuMesh> meshes;  // by mesh instance id
    std::map<std::pair<std::string, int>, TextTexture> texts;
    std::map<int, TTF_Font*> fonts;
    bool ttfStarted = false;
    long long frame = 0;

    ~Impl() {
        for (auto& [mesh, gpu] : meshes) {
            glDeleteVertexArrays(1, &gpu.vao);
            glDeleteBuffers(1, &gpu.vbo);
            glDeleteBuffers(1, &gpu.ebo);
            if (gpu.skinVbo)
                glDeleteBuffers(1, &gpu.skinVbo);
        }
        for (auto& [key, t] : texts)
            glDeleteTextures(1, &t.texture);
        for (auto& [size, font] : fonts)
            TTF_CloseFont(font);
        if (ttfStarted)
            TTF_Quit();
        if (meshProgram)
            glDeleteProgram(meshProgram);
        if (skyProgram)
            glDeleteProgram(skyProgram);
        if (quadProgram)
            glDeleteProgram(quadProgram);
        if (effectProgram)
            glDeleteProgram(effectProgram);
        glDeleteVertexArrays(1, &effectVao);
        glDeleteBuffers(1, &effectVbo);
    }

    GpuMesh& Upload(const Mesh& mesh) {
        GpuMesh& gpu = meshes[mesh.GetInstanceID()];
        if (gpu.version == mesh.version())
            return gpu;
        if (!gpu.vao) {
            glGenVertexArrays(1, &gpu.vao);
            glGenBuffers(1, &gpu.vbo);
            glGenBuffers(1, &gpu.ebo);
        }
        const auto& v = mesh.vertices();
        const auto& n = mesh.normals();
        std::vector<float> data;
        data.reserve(v.size() * 6);
        for (size_t i = 0; i < v.size(); ++i) {
            Vector3 normal = i < n.size() ? n[i] : Vector3::up;
            data.insert(data.end(), {v[i].x, v[i].y, v[i].z, normal.x, normal.y, normal.z});
        }
        std::vector<unsigned int> indices;
        gpu.submeshes.clear();
        gpu.broken = false;
        for (int s = 0; s < mesh.subMeshCount(); ++s) {
            const auto first = static_cast<GLsizei>(indices.size());
            for (int i : mesh.GetTriangles(s)) {
                gpu.broken = gpu.broken || i < 0 || static_cast<size_t>(i) >= v.size();
                indices.push_back(static_cast<unsigned int>(i));
            }
            gpu.submeshes.emplace_back(first, static_cast<GLsizei>(indices.size()) - first);
        }
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                     GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(unsigned int)),
                     indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                              reinterpret_cast<void*>(3 * sizeof(float)));
        gpu.skinned = mesh.isSkinned();
        if (gpu.skinned) {
            // Bone indices as floats beside their weights: eight numbers a vertex.
            std::vector<float> skin;
            skin.reserve(v.size() * 8);
            for (const BoneWeight& w : mesh.boneWeights()) {
                for (int b : {w.boneIndex0, w.boneIndex1, w.boneIndex2, w.boneIndex3})
                    gpu.broken = gpu.broken || b < 0 || b >= kMaxBones;
                skin.insert(skin.end(), {static_cast<float>(w.boneIndex0), static_cast<float>(w.boneIndex1),
                                         static_cast<float>(w.boneIndex2), static_cast<float>(w.boneIndex3),
                                         w.weight0, w.weight1, w.weight2, w.weight3});
            }
            if (!gpu.skinVbo)
                glGenBuffers(1, &gpu.skinVbo);
            glBindBuffer(GL_ARRAY_BUFFER, gpu.skinVbo);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(skin.size() * sizeof(float)), skin.data(),
                         GL_STATIC_DRAW);
            glEnableVertexAttribArray(2);
            glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, 8 * sizeof(float), nullptr);
            glEnableVertexAttribArray(3);
            glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, 8 * sizeof(float),
                                  reinterpret_cast<void*>(4 * sizeof(float)));
        } else {
            glDisableVertexAttribArray(2);
            glDisableVertexAttribArray(3);
        }
        gpu.version = mesh.version();
        return gpu;
    }

    TTF_Font* Font(int size) {
        size = std::clamp(size, 6, 96);
        auto it = fonts.find(size);
        if (it != fonts.end())
            return it->second;
        TTF_Font* font = nullptr;
        for (const char* path : kFontPaths)
            if ((font = TTF_OpenFont(path, size)))
                break;
        fonts[size] = font;
        return font;
    }

    const TextTexture* Text(const std::string& text, int size) {
        if (text.empty())
            return nullptr;
        auto key = std::make_pair(text, size);
        auto it = texts.find(key);
        if (it != texts.end()) {
            it->second.lastFrame = frame;
            return &it->second;
        }
        TTF_Font* font = Font(size);
        if (!font)
            return nullptr;
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!rendered)
            return nullptr;
        SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(rendered);
        if (!surface)
            return nullptr;
        TextTexture t;
        t.width = surface->w;
        t.height = surface->h;
        t.lastFrame = frame;
        glGenTextures(1, &t.texture);
        glBindTexture(GL_TEXTURE_2D, t.texture);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, surface->pitch / 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     surface->pixels);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        SDL_FreeSurface(surface);
        return &(texts[key] = t);
    }

    // Drops text textures unused for a while, so changing labels do not pile up.
    void TrimTexts() {
        for (auto it = texts.begin(); it != texts.end();) {
            if (frame - it->second.lastFrame > 120) {
                glDeleteTextures(1, &it->second.texture);
                it = texts.erase(it);
            } else {
                ++it;
            }
        }
    }

    // A rectangle in pixels from the bottom-left corner, in a colour, optionally textured (v flipped so
    // texture rows from the top land upright).
    void Quad(float x0, float y0, float x1, float y1, const Color& color, GLuint texture, int width,
              int height) {
        const float data[] = {x0, y0, 0, 1, x1, y0, 1, 1, x1, y1, 1, 0,
                              x0, y0, 0, 1, x1, y1, 1, 0, x0, y1, 0, 0};
        glBindBuffer(GL_ARRAY_BUFFER, quadVbo);
        glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof data, data);
        glUniform2f(glGetUniformLocation(quadProgram, "screen"), static_cast<float>(width),
                    static_cast<float>(height));
        glUniform4f(glGetUniformLocation(quadProgram, "color"), color.r, color.g, color.b, color.a);
        glUniform1i(glGetUniformLocation(quadProgram, "textured"), texture ? 1 : 0);
        glBindTexture(GL_TEXTURE_2D, texture ? texture : whiteTexture);
        glDrawArrays(GL_TRIANGLES, 0, 6);
    }

    void DrawText(const std::string& text, int size, const Rect& rect, TextAnchor anchor, const Color& color,
                  int width, int height) {
        const TextTexture* t = Text(text, size);
        if (!t)
            return;
        int column = static_cast<int>(anchor) % 3;  // left, centre, right
        int row = static_cast<int>(anchor) / 3;     // upper, middle, lower
        float x = rect.x;
        if (column == 1)
            x = rect.x + (rect.width - static_cast<float>(t->width)) * 0.5f;
        if (column == 2)
            x = rect.x + rect.width - static_cast<float>(t->width);
        float y = rect.y + rect.height - static_cast<float>(t->height);
        if (row == 1)
            y = rect.y + (rect.height - static_cast<float>(t->height)) * 0.5f;
        if (row == 2)
            y = rect.y;
        Quad(x, y, x + static_cast<float>(t->width), y + static_cast<float>(t->height), color, t->texture,
             width, height);
    }

    void DrawScene(Runtime& runtime) {
        RenderSystem* render = runtime.persistentScene().FindSystem<RenderSystem>();
        Camera* camera = nullptr;
        if (render) {
            for (Camera* c : render->cameras())
                if (IsAlive(c) && c->enabled() && c->CompareTag("MainCamera")) {
                    camera = c;
                    break;
                }
            if (!camera && !render->cameras().empty())
                camera = render->cameras().front();
        }
        // Sky
        glDisable(GL_DEPTH_TEST);
        glUseProgram(skyProgram);
        glUniform3f(glGetUniformLocation(skyProgram, "horizon"), 0.78f, 0.86f, 0.93f);
        glUniform3f(glGetUniformLocation(skyProgram, "zenith"), 0.32f, 0.55f, 0.85f);
        glBindVertexArray(emptyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        if (!camera || !render)
            return;

        Matrix4x4 viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
        Vector3 lightDirection = Vector3(0.4f, -1.0f, 0.3f).normalized();
        Color lightColor = Color::white;
        for (Light* light : render->lights()) {
            if (IsAlive(light) && light->type() == LightType::Directional) {
                lightDirection = light->transform()->forward();
                lightColor = light->color() * light->intensity();
                break;
            }
        }
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glDisable(GL_CULL_FACE);
        glUseProgram(meshProgram);
        glUniformMatrix4fv(glGetUniformLocation(meshProgram, "viewProjection"), 1, GL_FALSE,
                           viewProjection.m);
        glUniform3f(glGetUniformLocation(meshProgram, "lightDirection"), lightDirection.x, lightDirection.y,
                    lightDirection.z);
        glUniform3f(glGetUniformLocation(meshProgram, "lightColor"), lightColor.r, lightColor.g,
                    lightColor.b);
        Vector3 eye = camera->transform()->position();
        glUniform3f(glGetUniformLocation(meshProgram, "cameraPosition"), eye.x, eye.y, eye.z);
        glUniform3f(glGetUniformLocation(meshProgram, "fogColor"), 0.78f, 0.86f, 0.93f);
        GLint modelLocation = glGetUniformLocation(meshProgram, "model");
        GLint colorLocation = glGetUniformLocation(meshProgram, "color");
        GLint skinnedLocation = glGetUniformLocation(meshProgram, "skinned");
        GLint bonesLocation = glGetUniformLocation(meshProgram, "bones");
        std::vector<float> palette;
        // Opaque sub-meshes first, then the see-through ones (a material colour's alpha below 1) blended over
        // them without writing depth.
        bool anyTransparent = false;
        auto draw = [&](Renderer* renderer, bool transparentPass) {
            if (!IsAlive(renderer) || !renderer->enabled() || !renderer->gameObject()->activeInHierarchy())
                return;
            const Mesh* mesh = nullptr;
            auto* skinnedRenderer = dynamic_cast<SkinnedMeshRenderer*>(renderer);
            if (skinnedRenderer) {
                mesh = skinnedRenderer->sharedMesh().get();
            } else if (dynamic_cast<MeshRenderer*>(renderer)) {
                if (auto* filter = renderer->GetComponent<MeshFilter>())
                    mesh = filter->sharedMesh().get();
            }
            if (!mesh || mesh->vertexCount() == 0)
                return;
            GpuMesh& gpu = Upload(*mesh);
            if (gpu.broken)
                return;
            const auto& materials = renderer->sharedMaterials();
            // Draw i: sub-mesh i in material i. Sub-meshes past the last material take the last one;
            // Materials past the last sub-mesh draw it again, over itself (an overlay).
            const size_t draws = std::max(gpu.submeshes.size(), materials.size());
            auto colorOf = [&](size_t i) {
                const Material* material =
                    materials.empty() ? nullptr : materials[std::min(i, materials.size() - 1)].get();
                return material ? material->color() : Color(0.8f, 0.8f, 0.8f, 1.0f);
            };
            auto submeshOf = [&](size_t i) { return gpu.submeshes[std::min(i, gpu.submeshes.size() - 1)]; };
            if (gpu.submeshes.empty())
                return;
            bool drawsHere = false;
            for (size_t sub = 0; sub < draws; ++sub) {
                const bool transparent = colorOf(sub).a < 0.99f;
                anyTransparent = anyTransparent || transparent;
                drawsHere = drawsHere || transparent == transparentPass;
            }
            if (!drawsHere)
                return;
            const bool skin = gpu.skinned && skinnedRenderer && !skinnedRenderer->bones().empty();
            glUniformMatrix4fv(modelLocation, 1, GL_FALSE, renderer->transform()->localToWorldMatrix().m);
            glUniform1i(skinnedLocation, skin ? 1 : 0);
            if (skin) {
                // A bone that is gone (or missing from the list) holds its part where the renderer stands.
                const auto& bones = skinnedRenderer->bones();
                const auto& bindposes = mesh->bindposes();
                const Matrix4x4 fallback = renderer->transform()->localToWorldMatrix();
                palette.assign(static_cast<size_t>(kMaxBones) * 16, 0.0f);
                for (size_t b = 0; b < static_cast<size_t>(kMaxBones); ++b) {
                    const Transform* bone = b < bones.size() ? bones[b].get() : nullptr;
                    Matrix4x4 m = bone ? bone->localToWorldMatrix() : fallback;
                    if (b < bindposes.size())
                        m = m * bindposes[b];
                    std::copy(m.m, m.m + 16, palette.begin() + static_cast<std::ptrdiff_t>(b * 16));
                }
                glUniformMatrix4fv(bonesLocation, kMaxBones, GL_FALSE, palette.data());
            }
            glBindVertexArray(gpu.vao);
            for (size_t sub = 0; sub < draws; ++sub) {
                const Color color = colorOf(sub);
                if ((color.a < 0.99f) != transparentPass)
                    continue;
                const auto [first, count] = submeshOf(sub);
                glUniform4f(colorLocation, color.r, color.g, color.b, color.a);
                // An overlay lies on what it covers: it passes the depth test where that surface already is.
                glDepthFunc(sub >= gpu.submeshes.size() ? GL_LEQUAL : GL_LESS);
                glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                               reinterpret_cast<void*>(static_cast<size_t>(first) * sizeof(unsigned int)));
            }
            glDepthFunc(GL_LESS);
        };
        for (Renderer* renderer : render->renderers())
            draw(renderer, false);
        if (anyTransparent) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
            for (Renderer* renderer : render->renderers())
                draw(renderer, true);
            glDepthMask(GL_TRUE);
            glDisable(GL_BLEND);
        }
        DrawEffects(*render, *camera, viewProjection);
    }

    // Lines, trails and particles over the scene, blended, tested against the depth of what stands before
    // them without writing their own, all from one buffer filled this frame.
    void DrawEffects(const RenderSystem& render, const Camera& camera, const Matrix4x4& viewProjection) {
        const Transform& eye = *camera.transform();
        const EffectView view{eye.position(), eye.right(), eye.up()};
        effects.clear();
        for (Renderer* renderer : render.renderers()) {
            if (!IsAlive(renderer) || !renderer->enabled() || !renderer->gameObject()->activeInHierarchy())
                continue;
            if (auto* line = dynamic_cast<LineRenderer*>(renderer))
                AppendLine(*line, view.eye, effects);
            else if (auto* trail = dynamic_cast<TrailRenderer*>(renderer))
                AppendTrail(*trail, view.eye, effects);
        }
        for (ParticleSystem* system : render.particleSystems())
            if (IsAlive(system) && system->gameObject()->activeInHierarchy())
                AppendParticles(*system, view, effects);
        if (effects.empty())
            return;
        glUseProgram(effectProgram);
        glUniformMatrix4fv(glGetUniformLocation(effectProgram, "viewProjection"), 1, GL_FALSE,
                           viewProjection.m);
        glUniform3f(glGetUniformLocation(effectProgram, "cameraPosition"), view.eye.x, view.eye.y,
                    view.eye.z);
        glUniform3f(glGetUniformLocation(effectProgram, "fogColor"), 0.78f, 0.86f, 0.93f);
        glBindVertexArray(effectVao);
        glBindBuffer(GL_ARRAY_BUFFER, effectVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(effects.size() * sizeof(EffectVertex)),
                     effects.data(), GL_STREAM_DRAW);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(effects.size()));
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }

    void DrawUi(Runtime& runtime, int width, int height) {
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(quadProgram);
        glBindVertexArray(quadVao);
        UISystem* ui = runtime.persistentScene().FindSystem<UISystem>();
        if (ui) {
            for (Graphic* graphic : ui->GraphicsInDrawOrder()) {
                if (!IsAlive(graphic) || !graphic->isActiveAndEnabled())
                    continue;
                RectTransform* rt = graphic->rectTransform();
                if (!rt)
                    continue;
                Rect r = rt->worldRect();
                Color color = graphic->drawColor();
                if (auto* text = dynamic_cast<engine::Text*>(graphic)) {
                    // Font sizes are in canvas units: a scaled canvas draws its texts to its scale.
                    const float units = rt->rect().height;
                    const float scale = units > 0.0f ? r.height / units : 1.0f;
                    const int size = std::max(1, static_cast<int>(std::lround(text->fontSize() * scale)));
                    DrawText(text->text(), size, r, text->alignment(), color, width, height);
                } else if (auto* image = dynamic_cast<Image*>(graphic)) {
                    float x1 = r.x + r.width, y1 = r.y + r.height;
                    if (image->type() == Image::Type::Filled) {
                        float f = std::clamp(image->fillAmount(), 0.0f, 1.0f);
                        if (image->fillMethod() == Image::FillMethod::Vertical) {
                            y1 = r.y + r.height * f;
                        } else {
                            x1 = r.x + r.width * f;
                        }
                    }
                    Quad(r.x, r.y, x1, y1, color, 0, width, height);
                } else {
                    Quad(r.x, r.y, r.x + r.width, r.y + r.height, color, 0, width, height);
                }
            }
            // The immediate-mode GUI works from the top-left corner.
            for (const auto& command : ui->guiDrawList.commands) {
                Rect r(command.rect.x, static_cast<float>(height) - command.rect.y - command.rect.height,
                       command.rect.width, command.rect.height);
                if (command.kind == GuiDrawCommand::Kind::Button)
                    Quad(r.x, r.y, r.x + r.width, r.y + r.height, Color(0.2f, 0.2f, 0.2f, 0.7f), 0, width,
                         height);
                if (!command.text.empty())
                    DrawText(command.text, 14, r, TextAnchor::MiddleLeft, command.color, width, height);
                if (command.kind == GuiDrawCommand::Kind::Texture)
                    Quad(r.x, r.y, r.x + r.width, r.y + r.height, command.color, 0, width, height);
            }
        }
        glDisable(GL_BLEND);
    }
};

SceneRenderer::SceneRenderer() : impl_(std::make_unique<Impl>()) {}
SceneRenderer::~SceneRenderer() = default;

bool SceneRenderer::Init(std::string& error) {
    Impl& d = *impl_;
    d.meshProgram = Link(kMeshVertex, kMeshFragment, error);
    d.skyProgram = d.meshProgram ? Link(kSkyVertex, kSkyFragment, error) : 0;
    d.quadProgram = d.skyProgram ? Link(kQuadVertex, kQuadFragment, error) : 0;
    d.effectProgram = d.quadProgram ? Link(kEffectVertex, kEffectFragment, error) : 0;
    if (!d.effectProgram)
        return false;
    glGenVertexArrays(1, &d.effectVao);
    glGenBuffers(1, &d.effectVbo);
    glBindVertexArray(d.effectVao);
    glBindBuffer(GL_ARRAY_BUFFER, d.effectVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(EffectVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(EffectVertex),
                          reinterpret_cast<void*>(offsetof(EffectVertex, r)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(EffectVertex),
                          reinterpret_cast<void*>(offsetof(EffectVertex, u)));
    glGenVertexArrays(1, &d.emptyVao);
    glGenVertexArrays(1, &d.quadVao);
    glGenBuffers(1, &d.quadVbo);
    glBindVertexArray(d.quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, d.quadVbo);
    glBufferData(GL_ARRAY_BUFFER, 24 * sizeof(float), nullptr, GL_DYNAMIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                          reinterpret_cast<void*>(2 * sizeof(float)));
    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &d.whiteTexture);
    glBindTexture(GL_TEXTURE_2D, d.whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    d.ttfStarted = TTF_Init() == 0;
    return true;
}

void SceneRenderer::Render(Runtime& runtime, int width, int height) {
    ++impl_->frame;
    glViewport(0, 0, width, height);
    glClearColor(0.5f, 0.6f, 0.7f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    impl_->DrawScene(runtime);
    impl_->DrawUi(runtime, width, height);
    impl_->TrimTexts();
}

}  // namespace engine
