/*
 * Builds a frame in a fixed order on one target: clear, opaque world, queued draws, blended
 * sprites and particles, canvases, then a wait for the GPU. Create makes both shader programs and
 * the GL objects up front; Render runs the passes, which share the lit program, the mesh cache and
 * the counters in stats_. Solids come first because the sprite pass tests against their depth
 * without adding its own. With no main camera the world passes are skipped, leaving the background
 * and the canvases.
 */
#include "engine/gl/SceneRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>

#include "engine/anim/ParticleSprites.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/app/MaterialTint.h"
#include "engine/app/Shader.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/gl/CanvasRenderer.h"
#include "engine/gl/FrameTarget.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/SpriteRenderer.h"

namespace engine {
namespace {

// Instances read their place by index: a matrix each ("_ItemBuffer"), a position each ("_WorldPosBuffer"), or,
// with neither, a row one unit apart along x.
const char* kLitVertex = R"(#version 430 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform int uInstancing;
layout(std430, binding = 0) readonly buffer ItemBuffer { mat4 items[]; };
layout(std430, binding = 1) readonly buffer WorldPosBuffer { float positions[]; };
out vec3 vNormal;
void main() {
    mat4 model = uModel;
    int i = gl_InstanceID;
    if (uInstancing == 1) {
        model = uModel * items[i];
    } else if (uInstancing == 2) {
        model = uModel;
        model[3] += vec4(positions[3 * i], positions[3 * i + 1], positions[3 * i + 2], 0.0);
    } else if (uInstancing == 3) {
        model = uModel;
        model[3] += vec4(float(i), 0.0, 0.0, 0.0);
    }
    vNormal = mat3(model) * aNormal;
    gl_Position = uViewProjection * model * vec4(aPosition, 1.0);
}
)";

// Light runs from 0.45 for a face turned away to 1.0 for one facing the light; a normal pointing
// straight up gets about 0.94. A normal of zero length cannot be normalized, so such a fragment
// keeps its full colour.
const char* kLitFragment = R"(#version 430 core
in vec3 vNormal;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    float light = 1.0;
    if (dot(vNormal, vNormal) > 1e-8) {
        light = 0.45 + 0.55 * max(dot(normalize(vNormal), normalize(vec3(0.4, 1.0, -0.3))), 0.0);
    }
    fragColor = vec4(uColor.rgb * light, uColor.a);
}
)";

// Sprites and particles carry their own colour; they are not lit.
const char* kSpriteVertex = R"(#version 430 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Alpha goes out untouched, since the blending set up in DrawSpritesAndParticles is what fades a
// quad.
const char* kSpriteFragment = R"(#version 430 core
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

// Seven packed floats, 28 bytes, uploaded as they lie in memory. Create describes this layout to
// OpenGL with the position at byte 0 and the colour at byte 12, so a change of fields must be made
// there too.
struct SpriteVertex {
    float x, y, z;
    float r, g, b, a;
};

// These numbers are sent as uInstancing and compared literally in kLitVertex, so both places must
// change together.
enum Instancing { kNone = 0, kMatrices = 1, kPositions = 2, kRow = 3 };

// What an object without a renderer looks like: by its physics layer.
Color ColliderColor(int layer) {
    switch (layer) {
        case 6:
            return {0.25f, 0.55f, 0.95f, 1.0f};  // the player's side
        case 8:
            return {0.85f, 0.25f, 0.2f, 1.0f};  // enemies
        case 13:
            return {0.7f, 0.5f, 0.3f, 1.0f};  // breakables
        case 14:
            return {0.45f, 0.45f, 0.45f, 1.0f};  // the dead
        default:
            return {0.6f, 0.62f, 0.48f, 1.0f};
    }
}

Matrix4x4 Scaled(Matrix4x4 m, const Vector3& scale) {
    // glm multiplies the scale on the right, so it acts in the shape's own space, before the
    // rotation and translation already in m.
    return glm::scale(m, scale);
}

// The capsule mesh stands along y; turns it onto the collider's axis.
Matrix4x4 AlongAxis(Matrix4x4 m, int direction) {
    // Direction 0 is x, 1 is y and 2 is z. The first turn takes y to -x and the second takes y to
    // z; the sign does not matter because a capsule looks the same from either end.
    if (direction == 0) return glm::rotate(m, glm::radians(90.0f), Vector3(0, 0, 1));
    if (direction == 2) return glm::rotate(m, glm::radians(90.0f), Vector3(1, 0, 0));
    return m;
}

// The factors fit a mesh of radius 0.5 and height 2: radius 0.3 and height 1.8 give a scale of
// (0.6, 0.9, 0.6). Height is raised to at least the diameter, so radius 0.5 with height 0.4 is
// drawn as 1 high rather than flattened.
Matrix4x4 CapsuleModel(const Matrix4x4& m, float radius, float height, int direction) {
    return Scaled(AlongAxis(m, direction),
                  Vector3(radius * 2.0f, std::max(height, radius * 2.0f) * 0.5f, radius * 2.0f));
}

}  // namespace

// Needs a current context. Each failure returns early, and the half-built renderer is then
// destroyed; its destructor skips the GL names that are still 0.
Result<std::unique_ptr<SceneRenderer>> SceneRenderer::Create() {
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<SceneRenderer> renderer(new SceneRenderer());
    auto lit = GlProgram::Build(kLitVertex, kLitFragment);
    if (!lit) return Fail("the world's shaders: " + lit.error().message);
    renderer->lit_ = std::move(*lit);
    auto canvases = CanvasRenderer::Create();
    if (!canvases) return tl::unexpected(canvases.error());
    renderer->canvases_ = std::move(*canvases);
    glGenBuffers(1, &renderer->indirect_);
    auto sprites = GlProgram::Build(kSpriteVertex, kSpriteFragment);
    if (!sprites) return Fail("the particles' shaders: " + sprites.error().message);
    renderer->sprites_ = std::move(*sprites);
    glGenVertexArrays(1, &renderer->spriteArray_);
    glBindVertexArray(renderer->spriteArray_);
    glGenBuffers(1, &renderer->spriteBuffer_);
    // The buffer must be bound before the attribute pointers are set, because each pointer records
    // the buffer bound at that moment. Drawing later needs just the vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, renderer->spriteBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex), reinterpret_cast<void*>(3 * sizeof(float)));
    glBindVertexArray(0);
    return renderer;
}

// Defined here, where CanvasRenderer is a complete type, because the header merely declares it and
// the unique_ptr has to delete it. The context must still be current for the deletes.
SceneRenderer::~SceneRenderer() {
    if (indirect_ != 0) glDeleteBuffers(1, &indirect_);
    if (spriteBuffer_ != 0) glDeleteBuffers(1, &spriteBuffer_);
    if (spriteArray_ != 0) glDeleteVertexArrays(1, &spriteArray_);
}

void SceneRenderer::Render(const FrameTarget& target, const Options& options) {
    // The passes add to these counters, so they start from zero each frame.
    stats_ = FrameStats{};
    const auto begin = std::chrono::steady_clock::now();
    target.Bind();
    // A scissor box left on would confine the clear to its rectangle.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(options.background.r, options.background.g, options.background.b, options.background.a);
    glClearDepth(1.0);
    // The depth clear obeys the depth mask, which is why the sprite pass turns depth writes back
    // on when it ends.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (Camera* camera = Camera::main()) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        // The camera's space is mirrored against OpenGL's, which turns windings round: both faces are drawn.
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        const Matrix4x4 view = camera->worldToCameraMatrix();
        const Matrix4x4 viewProjection = camera->projectionMatrix() * view;
        DrawWorld(viewProjection, camera->cullingMask.value);
        DrawSpritesAndParticles(viewProjection, view, camera->cullingMask.value);
    }
    // Comes after the world so that the interface covers it, and outside the camera test so that
    // it shows without a camera.
    if (options.canvases) stats_.drawCalls += canvases_->Render(target.width(), target.height());
    const auto submitted = std::chrono::steady_clock::now();
    // Blocks until the GPU is done. The time up to here counts as submitting and the time spent in
    // this call as rasterising, so the two together make up the frame.
    glFinish();
    stats_.submitSeconds = std::chrono::duration<double>(submitted - begin).count();
    stats_.rasterSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - submitted).count();
    // Comes after the last draw that takes a mesh or buffer from the cache.
    cache_.EndFrame();
}

// Relies on DrawWorld having made lit_ current with uInstancing at kNone. A mesh the cache gives
// nothing for is skipped and not counted.
void SceneRenderer::DrawMesh(const Mesh& mesh, const Matrix4x4& model, const Color& color) {
    const GlMeshCache::GpuMesh* gpu = cache_.Mesh(mesh);
    if (gpu == nullptr) return;
    lit_.Set("uModel", model);
    lit_.Set("uColor", color);
    glBindVertexArray(gpu->vertexArray);
    glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
    ++stats_.drawCalls;
    ++stats_.instances;
}

void SceneRenderer::DrawWorld(const Matrix4x4& viewProjection, int cullingMask) {
    lit_.Use();
    lit_.Set("uViewProjection", viewProjection);
    lit_.Set("uInstancing", static_cast<int>(kNone));
    // Tests the mask bit of the object's layer: layer 8 is seen if the mask contains 256. The & 31
    // keeps the shift inside an int, so layer 40 would test bit 8 as well.
    auto seen = [cullingMask](const SceneObject& o) { return (cullingMask & (1 << (o.layer() & 31))) != 0; };
    for (MeshRenderer* renderer : FindObjectsOfType<MeshRenderer>()) {
        if (!renderer->enabled() || !seen(renderer->sceneObject())) continue;
        const MeshFilter* filter = renderer->sceneObject().GetComponent<MeshFilter>();
        if (filter == nullptr) continue;
        // An assigned shared mesh wins over the primitive named by the filter; with neither, the
        // object is skipped.
        const Mesh* mesh = filter->sharedMesh() != nullptr ? filter->sharedMesh() : Mesh::Primitive(filter->mesh());
        if (mesh == nullptr) continue;
        DrawMesh(*mesh, renderer->transform().localToWorldMatrix(),
                 MaterialTint::Apply(renderer, Material::ColorOfName(renderer->material())));
    }
    // Most of the content has no models yet: its solid volumes stand in for them.
    for (Collider* collider : FindObjectsOfType<Collider>()) {
        const SceneObject& object = collider->sceneObject();
        if (!collider->enabled() || collider->isTrigger() || !seen(object)) continue;
        // Asks whether there is a mesh renderer, not whether it is enabled, so disabling the
        // renderer hides the object instead of bringing up its collider shape.
        if (object.GetComponent<MeshRenderer>() != nullptr) continue;
        // A skinned model cannot be drawn here, so its volume takes the model's flashes.
        const Color color =
            MaterialTint::Apply(object.GetComponent<SkinnedMeshRenderer>(), ColliderColor(object.layer()));
        // The centre is in the object's own space, so multiplying it in after localToWorld makes
        // it follow the object's rotation and scale.
        const Matrix4x4 at = glm::translate(collider->transform().localToWorldMatrix(), collider->center());
        if (const auto* box = dynamic_cast<const BoxCollider*>(collider)) {
            DrawMesh(*Mesh::Primitive("Cube"), Scaled(at, box->size()), color);
        } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(collider)) {
            // Scaled by the diameter: a radius of 0.5 leaves the primitive at its own size.
            DrawMesh(*Mesh::Primitive("Sphere"), Scaled(at, Vector3(sphere->radius() * 2.0f)), color);
        } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(collider)) {
            DrawMesh(*Mesh::Primitive("Capsule"),
                     CapsuleModel(at, capsule->radius(), capsule->height(), capsule->direction()), color);
        } else if (const auto* controller = dynamic_cast<const CharacterController*>(collider)) {
            // A character controller stands along its own y, hence direction 1. Colliders of other
            // kinds match no branch and draw nothing.
            DrawMesh(*Mesh::Primitive("Capsule"), CapsuleModel(at, controller->radius(), controller->height(), 1),
                     color);
        }
    }
    for (const QueuedDraw& draw : Graphics::QueuedDraws())
        DrawQueued(draw);
    glBindVertexArray(0);
}

void SceneRenderer::DrawQueued(const QueuedDraw& draw) {
    const GlMeshCache::GpuMesh* gpu = draw.mesh != nullptr ? cache_.Mesh(*draw.mesh) : nullptr;
    if (gpu == nullptr) return;
    // A row is the fallback, where instance 3 moves 3 units along x. If a draw carries both
    // buffers, the matrices win.
    Instancing mode = kRow;
    if (const GraphicsBuffer::Contents* items = draw.Buffer("_ItemBuffer")) {
        // Binding points 0 here and 1 below must match the buffer bindings declared in kLitVertex.
        glBindBufferBase(GL_SHADER_STORAGE_BUFFER, 0, cache_.Buffer(*items));
        mode = kMatrices;
    } else if (const GraphicsBuffer::Contents* positions = draw.Buffer("_WorldPosBuffer")) {
        glBindBufferBase(GL_SHADER_STORAGE_BUFFER, 1, cache_.Buffer(*positions));
        mode = kPositions;
    }
    static const int objectToWorld = Shader::PropertyToID("_ObjectToWorld");
    lit_.Set("uInstancing", static_cast<int>(mode));
    // With matrices this is applied on top of each item's matrix; with positions or a row, the
    // offset is added to its translation unrotated and unscaled.
    lit_.Set("uModel", draw.properties.GetMatrix(objectToWorld));
    lit_.Set("uColor", draw.color);
    glBindVertexArray(gpu->vertexArray);
    if (draw.kind == QueuedDraw::Kind::Instanced) {
        glDrawElementsInstanced(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr, draw.instanceCount);
    } else {
        // Counts past the mesh's indices would read outside its index buffer.
        std::vector<IndirectDrawIndexedArgs> commands = draw.commands;
        // The start is clamped first so that the unsigned subtraction cannot wrap. With 36
        // indices, start 30 and count 12 become 30 and 6, while start 50 becomes 36 with count 0,
        // which draws nothing. The work is done on a copy, leaving the queued draw as it was.
        for (IndirectDrawIndexedArgs& c : commands) {
            const auto total = static_cast<std::uint32_t>(gpu->indexCount);
            c.startIndex = std::min(c.startIndex, total);
            c.indexCountPerInstance = std::min(c.indexCountPerInstance, total - c.startIndex);
        }
        // While a buffer is bound here, the null pointer in the draw call means offset 0 in that
        // buffer, not client memory. OpenGL reads the structs raw, so their fields must keep its
        // order: count, instances, first index, base vertex, base instance.
        glBindBuffer(GL_DRAW_INDIRECT_BUFFER, indirect_);
        glBufferData(GL_DRAW_INDIRECT_BUFFER, static_cast<GLsizeiptr>(commands.size() * sizeof(commands[0])),
                     commands.data(), GL_STREAM_DRAW);
        glMultiDrawElementsIndirect(GL_TRIANGLES, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(commands.size()),
                                    sizeof(IndirectDrawIndexedArgs));
        glBindBuffer(GL_DRAW_INDIRECT_BUFFER, 0);
    }
    // A multi-draw counts as one call, however many commands it holds.
    ++stats_.drawCalls;
    stats_.instances += draw.drawnInstances();
    // DrawMesh does not set the mode itself, so it is put back for plain draws.
    lit_.Set("uInstancing", static_cast<int>(kNone));
}

}  // namespace engine

namespace engine {

// Gathers every quad in world space into one list and draws it with a single call. List order is
// drawing order, so particles blend over sprites. Runs after DrawWorld, whose depth it tests.
void SceneRenderer::DrawSpritesAndParticles(const Matrix4x4& viewProjection, const Matrix4x4& view, int cullingMask) {
    auto seen = [cullingMask](const SceneObject& o) { return (cullingMask & (1 << (o.layer() & 31))) != 0; };
    std::vector<SpriteVertex> vertices;
    auto quad = [&vertices](const Vector3(&corners)[4], const Color& c) {
        // Two triangles sharing the diagonal from corner 0 to corner 2, so the corners must be
        // given in order around the edge.
        for (int i : {0, 1, 2, 0, 2, 3})
            vertices.push_back({corners[i].x, corners[i].y, corners[i].z, c.r, c.g, c.b, c.a});
    };
    // Sprites lie in their own plane (blob shadows flat on the ground), lowest sorting order first.
    std::vector<const SpriteRenderer*> sprites;
    for (SpriteRenderer* sprite : FindObjectsOfType<SpriteRenderer>())
        if (sprite->enabled() && seen(sprite->sceneObject()) && sprite->color().a > 0.0f) sprites.push_back(sprite);
    // Stable, so sprites of equal order keep the order in which they were found.
    std::stable_sort(sprites.begin(), sprites.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    for (const SpriteRenderer* sprite : sprites) {
        const Vector2 half = sprite->LocalSize() * 0.5f;
        const Transform& at = sprite->transform();
        const Vector3 corners[4] = {
            at.TransformPoint(Vector3(-half.x, -half.y, 0.0f)), at.TransformPoint(Vector3(half.x, -half.y, 0.0f)),
            at.TransformPoint(Vector3(half.x, half.y, 0.0f)), at.TransformPoint(Vector3(-half.x, half.y, 0.0f))};
        quad(corners, sprite->color());
        ++stats_.sprites;
    }
    // Particles face the camera: its right and up in the world are the first two rows of its view.
    const Vector3 right = glm::normalize(Vector3(view[0][0], view[1][0], view[2][0]));
    const Vector3 up = glm::normalize(Vector3(view[0][1], view[1][1], view[2][1]));
    for (ParticleSystem* system : FindObjectsOfType<ParticleSystem>()) {
        if (!system->enabled() || !seen(system->sceneObject())) continue;
        for (const ParticleSprite& p : ParticleSprites::Live(*system)) {
            const Vector3 h = right * (p.size * 0.5f), v = up * (p.size * 0.5f);
            const Vector3 corners[4] = {p.position - h - v, p.position + h - v, p.position + h + v, p.position - h + v};
            quad(corners, p.color);
            ++stats_.particles;
        }
    }
    // Leaves before any GL state is changed, and no draw call is counted.
    if (vertices.empty()) return;
    // Nearer solids hide them; they never hide each other, so their fading edges blend.
    glEnable(GL_BLEND);
    // Colour blends by source alpha, but alpha itself uses a factor of one so that it adds up as
    // coverage: 0.5 over an empty 0 gives 0.5, where the colour factors would give 0.25. This
    // matters when the target's alpha is kept.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    sprites_.Use();
    sprites_.Set("uViewProjection", viewProjection);
    glBindVertexArray(spriteArray_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(SpriteVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glBindVertexArray(0);
    // Restored for the next frame: with depth writes off, its clear would leave the old depth in
    // place and its solids would write none.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    ++stats_.drawCalls;
}

}  // namespace engine
