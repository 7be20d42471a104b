// Drawing under the software rasteriser. Ten thousand copies of a mesh as one mesh renderer each (a draw call per
// copy) against one instanced and one indirect draw of them all: the CPU time a frame costs the main thread. And a
// 1280x720 frame of the base with the camp, split into our share (walking the scenes, handing the draws over) and the
// rasteriser's (waiting for it to finish).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/app/Shader.h"
#include "engine/camera/Camera.h"
#include "engine/content/BuildSettings.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/ContentSceneSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/gl/FrameTarget.h"
#include "engine/gl/OffscreenContext.h"
#include "engine/gl/SceneRenderer.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace {

constexpr int kCopies = 10000;

struct World {
    std::unique_ptr<engine::OffscreenContext> context;
    std::unique_ptr<engine::SceneRenderer> renderer;
};

bool Start(World& world, benchmark::State& state) {
    engine::ProcessState::ResetAll();
    engine::Log::SetConsole(false);
    auto clock = std::make_shared<engine::VirtualClock>();
    engine::Engine::Instance().Configure({clock, std::make_shared<engine::FakeWallClock>()});
    auto context = engine::OffscreenContext::Create();
    if (!context) {
        state.SkipWithError(context.error().message.c_str());
        return false;
    }
    world.context = std::move(*context);
    auto renderer = engine::SceneRenderer::Create();
    if (!renderer) {
        state.SkipWithError(renderer.error().message.c_str());
        return false;
    }
    world.renderer = std::move(*renderer);
    return true;
}

void Stop(World& world) {
    world.renderer.reset();
    world.context.reset();
    engine::ProcessState::ResetAll();
}

engine::Camera* LookingAt(const engine::Vector3& from, const engine::Vector3& euler, float fieldOfView) {
    engine::SceneObject* eye = engine::SceneObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform().SetPosition(from);
    eye->transform().SetEulerAngles(euler);
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->fieldOfView = fieldOfView;
    return camera;
}

// A 100 x 100 grid of small cubes in front of the camera.
engine::Vector3 CopyAt(int i) {
    return engine::Vector3(static_cast<float>(i % 100) * 0.2f - 10.0f, static_cast<float>(i / 100) * 0.2f - 10.0f,
                           10.0f);
}

// Arg 0: a mesh renderer per copy; 1: one instanced draw; 2: one indirect draw. Arg 1: the mesh, a quad (the cost of
// the calls themselves) or a cube (the software rasteriser also shades its vertices on the calling thread, which is
// the same work however they are submitted).
void TenThousandCopies(benchmark::State& state) {
    World world;
    if (!Start(world, state)) return;
    engine::Engine::Instance().scenes().CreateScene("Bench", -1);
    engine::Screen::SetResolution(256, 256);
    LookingAt(engine::Vector3(0.0f, 0.0f, -10.0f), engine::Vector3(0.0f), 60.0f);
    const int mode = static_cast<int>(state.range(0));
    engine::Material material("copy#c08040");
    std::vector<engine::Matrix4x4> items;
    for (int i = 0; i < kCopies; ++i)
        items.push_back(glm::scale(glm::translate(engine::Matrix4x4(1.0f), CopyAt(i)), engine::Vector3(0.1f)));
    engine::GraphicsBuffer buffer(engine::GraphicsBuffer::Target::Structured, kCopies, 64);
    buffer.SetData(items);
    material.SetBuffer("_ItemBuffer", &buffer);
    engine::GraphicsBuffer commands(engine::GraphicsBuffer::Target::IndirectArguments, 1, 20);
    const char* shape = state.range(1) == 0 ? "Quad" : "Cube";
    const engine::Mesh* cube = engine::Mesh::Primitive(shape);
    commands.SetData(std::vector<engine::IndirectDrawIndexedArgs>{
        {static_cast<std::uint32_t>(cube->indexCount()), static_cast<std::uint32_t>(kCopies), 0, 0, 0}});
    if (mode == 0) {
        for (int i = 0; i < kCopies; ++i) {
            engine::SceneObject* copy = engine::SceneObject::Create("Copy");
            copy->transform().SetPosition(CopyAt(i));
            copy->transform().SetLocalScale(engine::Vector3(0.1f));
            copy->AddComponent<engine::MeshFilter>()->SetMesh(shape);
            copy->AddComponent<engine::MeshRenderer>()->SetMaterial("copy#c08040");
        }
    }
    int drawn = 0;
    double submit = 0.0;
    {
        engine::FrameTarget target(engine::Screen::width(), engine::Screen::height());
        for (auto _ : state) {
            engine::Engine::Instance().Tick(1.0 / 60.0);
            if (mode == 1) engine::Graphics::RenderMeshInstanced(engine::RenderParams(&material), cube, 0, kCopies);
            if (mode == 2) engine::Graphics::RenderMeshIndirect(engine::RenderParams(&material), cube, commands, 1, 0);
            world.renderer->Render(target);
            drawn = world.renderer->lastFrame().instances;
            submit += world.renderer->lastFrame().submitSeconds;
        }
    }
    state.counters["copies"] = drawn;
    state.counters["submit_us"] = submit / static_cast<double>(state.iterations()) * 1e6;
    state.counters["draw_calls"] = world.renderer->lastFrame().drawCalls;
    Stop(world);
}
BENCHMARK(TenThousandCopies)
    ->ArgNames({"mode", "cube"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// The base as the content lays it out (its walls, crates, shrubs and the camp's spawners, traps and turret), seen
// from above its south-east corner at 1280x720.
void BaseFrame(benchmark::State& state) {
    World world;
    if (!Start(world, state)) return;
    engine::ContentRoot::Set(engine::ContentRoot::Resolve(std::nullopt));
    auto build = engine::BuildSettings::Load(engine::ContentRoot::File("build.json"));
    if (!build) {
        state.SkipWithError(build.error().message.c_str());
        return;
    }
    build->Apply();
    engine::SceneManager::SetSource(std::make_shared<engine::ContentSceneSource>());
    engine::Engine::Instance().scenes().CreateScene("Bench", -1);
    engine::SceneManager::LoadScene("__VexaBase", engine::LoadSceneMode::Additive);
    engine::Engine::Instance().TickFrames(3, 1.0 / 60.0);
    engine::Screen::SetResolution(1280, 720);
    LookingAt(engine::Vector3(4.0f, 16.0f, -26.0f), engine::Vector3(45.0f, 0.0f, 0.0f), 50.0f);
    double submit = 0.0, raster = 0.0;
    {
        engine::FrameTarget target(1280, 720);
        for (auto _ : state) {
            engine::Engine::Instance().Tick(1.0 / 60.0);
            world.renderer->Render(target);
            submit += world.renderer->lastFrame().submitSeconds;
            raster += world.renderer->lastFrame().rasterSeconds;
        }
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["ours_us"] = submit / frames * 1e6;
    state.counters["rasteriser_us"] = raster / frames * 1e6;
    state.counters["draw_calls"] = world.renderer->lastFrame().drawCalls;
    Stop(world);
}
BENCHMARK(BaseFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
