// Instantiating and destroying clones of a template of 5 objects with 3 components each.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/reflect/TypeRegistrar.h"

namespace {

// Times a round of cloning, destruction and one engine frame. The three component types give each
// object a mix of plain values, a vector, a string and an object reference, and are registered by
// name before the benchmark runs. The benchmark builds its template once from prototypes, then
// reuses it and one array of clone pointers in each iteration, with the engine's process state
// reset before and after.
class Mover : public engine::Component {
public:
    float speed = 1.0f;
    engine::Vector3 direction{0, 0, 1};
    engine::Ref<engine::SceneObject> target;
    // The zero factor keeps the Translate call in the frame's cost while leaving the object where
    // it is.
    void Update() override { transform().Translate(direction * speed * 0.0f); }
    static void Reflect(engine::TypeBuilder<Mover>& t) {
        t.Field("speed", &Mover::speed).Field("direction", &Mover::direction).Field("target", &Mover::target);
    }
};

class Health : public engine::Component {
public:
    int hp = 100;
    std::vector<int> armour{1, 2, 3};
    static void Reflect(engine::TypeBuilder<Health>& t) { t.Field("hp", &Health::hp).Field("armour", &Health::armour); }
};

class Label : public engine::Component {
public:
    std::string text = "a label of some length";
    bool visible = true;
    void Awake() override { visible = !text.empty(); }
    static void Reflect(engine::TypeBuilder<Label>& t) {
        t.Field("text", &Label::text).Field("visible", &Label::visible);
    }
};

const engine::TypeRegistrar<Mover> moverRegistrar("BenchMover");
const engine::TypeRegistrar<Health> healthRegistrar("BenchHealth");
const engine::TypeRegistrar<Label> labelRegistrar("BenchLabel");

void InstantiateAndDestroy(benchmark::State& state) {
    engine::ProcessState::ResetAll();
    engine::Engine& e = engine::Engine::Instance();
    e.scenes().CreateScene("Bench", -1);
    engine::SceneObject* root = engine::SceneObject::CreatePrototype("Root");
    std::vector<engine::SceneObject*> parts{root};
    // Each part hangs under the one before it, so the template is a chain five deep, not a root
    // with four children.
    for (int i = 0; i < 4; ++i)
        parts.push_back(engine::SceneObject::CreatePrototype("Part", &parts.back()->transform()));
    for (auto* p : parts) {
        p->AddComponent<Mover>()->target = engine::Ref<engine::SceneObject>(root);
        p->AddComponent<Health>();
        p->AddComponent<Label>();
    }
    engine::Template tmpl;
    tmpl.SetRoot(root);
    std::vector<engine::SceneObject*> clones(1000);
    for (auto _ : state) {
        for (auto& c : clones)
            c = engine::Instantiate(tmpl);
        for (auto* c : clones)
            engine::Object::Destroy(c);
        // The tick is inside the timed loop, so its cost counts along with cloning and destroying.
        e.Tick(1.0 / 60.0);
    }
    // An item is one whole clone: 5 objects with 15 components.
    state.SetItemsProcessed(state.iterations() * 1000);
    engine::ProcessState::ResetAll();
}
BENCHMARK(InstantiateAndDestroy)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
