// Layout and hit testing of an interface tree of 500 elements under a canvas with a scaler: a grid of 10 panels,
// each a column of a title and 16 rows holding an icon and a label.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

// Hands a benchmark the parts of the built tree it needs. The pointers are plain and own nothing,
// so they must not be used after a later ProcessState::ResetAll.
struct Tree {
    RectTransform* root = nullptr;
    RectTransform* grid = nullptr;  // the outermost layout
    int elements = 0;               // below the grid
};

// Builds a fresh tree and lays it out once. Each panel adds 2 elements (itself and its title) and
// each row 3 (row, icon and label), so the count is 10 * (2 + 16 * 3) = 500, with the canvas and
// the grid left out.
Tree BuildTree() {
    // The benchmark library may call a function several times while it settles on an iteration
    // count, so each call has to start from a clean process state and its own scene.
    engine::ProcessState::ResetAll();
    engine::Engine::Instance().scenes().CreateScene("Bench", -1);
    engine::Screen::SetResolution(1080, 1920);
    Tree tree;
    tree.root = RectTransform::Create("Canvas");
    tree.root->sceneObject().AddComponent<engine::Canvas>();
    auto* scaler = tree.root->sceneObject().AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(Vector2(1080, 1920));
    RectTransform* grid = tree.grid = RectTransform::Create("Grid", tree.root);
    grid->SetValues({Vector2(0), Vector2(1), Vector2(0.5f), Vector2(0), Vector2(0)});
    auto* cells = grid->sceneObject().AddComponent<engine::GridLayoutGroup>();
    // Two cells of 540 fill the 1080 reference width, and five rows of 380 take 1900 of its 1920
    // height.
    cells->SetCellSize(Vector2(540, 380));
    cells->SetConstraint(engine::GridConstraint::FixedColumnCount);
    for (int p = 0; p < 10; ++p) {
        RectTransform* panel = RectTransform::Create("Panel" + std::to_string(p), grid);
        panel->sceneObject().AddComponent<engine::Image>();
        auto* column = panel->sceneObject().AddComponent<engine::VerticalLayoutGroup>();
        // The rows ask for 16 * 14 = 224 and the 16 gaps between 17 children add 32, so 256 of a
        // cell's 380 is spoken for before the title.
        column->SetChildForceExpandHeight(false);
        column->SetSpacing(2);
        RectTransform* title = RectTransform::Create("Title", panel);
        title->sceneObject().AddComponent<engine::Text>()->SetText("Panel " + std::to_string(p));
        tree.elements += 2;
        for (int r = 0; r < 16; ++r) {
            RectTransform* row = RectTransform::Create("Row", panel);
            row->sceneObject().AddComponent<engine::HorizontalLayoutGroup>();
            row->sceneObject().AddComponent<engine::LayoutElement>()->SetPreferredHeight(14);
            RectTransform* icon = RectTransform::Create("Icon", row);
            icon->sceneObject().AddComponent<engine::Image>();
            RectTransform* label = RectTransform::Create("Label", row);
            // The color tag gives each label rich text to handle rather than a plain string.
            label->sceneObject().AddComponent<engine::Text>()->SetText("<color=#FFCC00>" + std::to_string(r) +
                                                                       "</color> gold");
            tree.elements += 3;
        }
    }
    // The first layout happens here, before any timed loop, so that no benchmark counts the cost
    // of a new tree.
    engine::Canvas::ForceUpdateCanvases();
    return tree;
}

// Times a forced rebuild from the grid down. The tree is built before the loop, and only the loop
// is timed.
void LayoutRebuild(benchmark::State& state) {
    Tree tree = BuildTree();
    for (auto _ : state)
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*tree.grid);
    state.counters["elements"] = tree.elements;
}
BENCHMARK(LayoutRebuild)->Unit(benchmark::kMicrosecond);

// A new screen size: every rect below the canvas moves, and the layouts run again.
void ScreenResize(benchmark::State& state) {
    Tree tree = BuildTree();
    bool wide = false;
    for (auto _ : state) {
        // Flipping first makes the first pass go from 1080x1920 to 1440x2160 and the next one
        // back, so no iteration sets the size already in use. The aspect ratio changes too, from
        // 0.5625 to about 0.667.
        wide = !wide;
        engine::Screen::SetResolution(wide ? 1440 : 1080, wide ? 2160 : 1920);
        engine::Canvas::ForceUpdateCanvases();
    }
    state.counters["elements"] = tree.elements;
}
BENCHMARK(ScreenResize)->Unit(benchmark::kMicrosecond);

// The canvas update of a frame in which nothing changed.
void IdleCanvasUpdate(benchmark::State& state) {
    Tree tree = BuildTree();
    for (auto _ : state)
        engine::Canvas::ForceUpdateCanvases();
    state.counters["elements"] = tree.elements;
}
BENCHMARK(IdleCanvasUpdate)->Unit(benchmark::kMicrosecond);

// Times one topmost-element query per iteration, at points spread over the 1080x1920 screen.
void HitTest(benchmark::State& state) {
    Tree tree = BuildTree();
    // The points are worked out ahead so that their arithmetic stays out of the timing. The
    // remainders keep them on screen: i = 8 gives 1096 % 1080 = 16 and 2488 % 1920 = 568.
    std::vector<Vector2> points;
    for (int i = 0; i < 64; ++i)
        points.emplace_back(static_cast<float>((i * 137) % 1080), static_cast<float>((i * 311) % 1920));
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        const engine::RaycastResult r = engine::CanvasRaycaster::RaycastTop(points[i++ % points.size()]);
        hits += r.isValid() ? 1 : 0;
        // Keeps the compiler from dropping the query as unused; the hit count itself is not
        // reported.
        benchmark::DoNotOptimize(hits);
    }
    state.counters["elements"] = tree.elements;
}
BENCHMARK(HitTest)->Unit(benchmark::kMicrosecond);

// A tap through the event system: two hit tests, enter, down, up, click, exit.
void PointerTap(benchmark::State& state) {
    Tree tree = BuildTree();
    auto* events = engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    for (auto _ : state) {
        // Down and up share one pointer id and one position, so each iteration is a complete press
        // and the next starts with the pointer released.
        events->ProcessPointer(0, Vector2(300, 1700), engine::PointerPhase::Down);
        events->ProcessPointer(0, Vector2(300, 1700), engine::PointerPhase::Up);
    }
    state.counters["elements"] = tree.elements;
}
BENCHMARK(PointerTap)->Unit(benchmark::kMicrosecond);

// A whole frame of the engine with N root canvases on screen (each with a scaler and a nested canvas three levels
// down, nothing changing), to compare with the same frame without them (N = 0).
void FrameWithCanvases(benchmark::State& state) {
    engine::ProcessState::ResetAll();
    engine::Engine::Instance().scenes().CreateScene("Bench", -1);
    engine::Screen::SetResolution(1080, 1920);
    for (int i = 0; i < state.range(0); ++i) {
        RectTransform* root = RectTransform::Create("Canvas" + std::to_string(i));
        root->sceneObject().AddComponent<engine::Canvas>();
        root->sceneObject().AddComponent<engine::CanvasScaler>()->SetUiScaleMode(
            engine::ScaleMode::ScaleWithScreenSize);
        // Each level becomes the parent of the next, so the loop ends with `parent` at Level2,
        // which then gets the nested canvas. With N = 100 that makes 400 objects and 200 canvases.
        RectTransform* parent = root;
        for (int depth = 0; depth < 3; ++depth) {
            parent = RectTransform::Create("Level" + std::to_string(depth), parent);
            parent->sceneObject().AddComponent<engine::Image>();
        }
        parent->sceneObject().AddComponent<engine::Canvas>();
    }
    // Two frames run untimed, so first-frame work on the new objects does not count as part of a
    // steady frame.
    engine::Engine::Instance().TickFrames(2);
    for (auto _ : state)
        engine::Engine::Instance().Tick(1.0 / 60.0);
    // Counts root canvases only, not the nested ones.
    state.counters["canvases"] = static_cast<double>(state.range(0));
}
// Runs once with N = 0 and once with N = 100; the difference between the two times, divided by
// 100, is the cost of one idle root canvas with its children.
BENCHMARK(FrameWithCanvases)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

// Supplies main, which reads the benchmark flags and runs the functions registered above.
BENCHMARK_MAIN();
