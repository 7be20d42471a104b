// The physics queries and step over a level-sized world: 1,000 colliders (boxes, spheres and capsules, a tenth of
// them triggers, on three layers) spread over 100 x 100 units, then 100 overlap-sphere queries a frame (beside the
// physics library's own broadphase query of the same spheres, the two also in turns, and with colliders moved between
// the queries, as agents move and look around), and a fixed step with 100 moving bodies among them.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "bench/support/InTurns.h"
#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using engine::Vector3;

constexpr int kColliders = 1000;
constexpr int kQueriesPerFrame = 100;
constexpr int kBodies = 100;

// A spread that looks random but is the same on every run.
float Spread(int i, int salt) {
    const unsigned h = static_cast<unsigned>(i) * 2654435761u + static_cast<unsigned>(salt) * 40503u;
    return static_cast<float>(h % 10000u) / 100.0f;  // 0..100
}

void BuildWorld() {
    engine::ProcessState::ResetAll();
    engine::Engine::Instance().scenes().CreateScene("Bench", -1);
    for (int i = 0; i < kColliders; ++i) {
        engine::SceneObject* o = engine::SceneObject::Create("Collider" + std::to_string(i));
        o->SetLayer(i % 3 == 0 ? 8 : (i % 3 == 1 ? 13 : 0));
        o->transform().SetPosition(Vector3(Spread(i, 1), Spread(i, 2) * 0.02f, Spread(i, 3)));
        engine::Collider* c = nullptr;
        switch (i % 3) {
            case 0:
                c = o->AddComponent<engine::BoxCollider>();
                break;
            case 1:
                c = o->AddComponent<engine::SphereCollider>();
                break;
            default:
                c = o->AddComponent<engine::CapsuleCollider>();
                break;
        }
        c->SetIsTrigger(i % 10 == 0);
    }
}

std::array<Vector3, 64> QueryPoints() {
    std::array<Vector3, 64> points{};
    for (int i = 0; i < 64; ++i)
        points[i] = Vector3(Spread(i, 7), 1.0f, Spread(i, 8));
    return points;
}

// One frame's worth of the queries the actors make: overlap spheres of radius 3 into a 30-collider buffer.
void OverlapSphereQueries(benchmark::State& state) {
    BuildWorld();
    const auto points = QueryPoints();
    std::array<engine::Collider*, 30> buffer{};
    size_t next = 0;
    int found = 0;
    for (auto _ : state) {
        for (int q = 0; q < kQueriesPerFrame; ++q) {
            found += engine::Physics::OverlapSphereNonAlloc(points[next++ % points.size()], 3.0f, buffer,
                                                            (1 << 8) | (1 << 13));
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["colliders"] = kColliders;
    state.counters["found_per_query"] =
        static_cast<double>(found) / static_cast<double>(state.iterations() * kQueriesPerFrame);
    state.counters["time_per_query"] = benchmark::Counter(static_cast<double>(state.iterations() * kQueriesPerFrame),
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(OverlapSphereQueries)->Unit(benchmark::kMicrosecond);

// The physics library's own broadphase query: the bodies whose bounds meet a sphere's bounds.
class BroadphaseQuery {
public:
    BroadphaseQuery() : broadphase_(*engine::PhysicsWorld::Instance().world().getBroadphase()) {}
    size_t Run(const Vector3& p, float radius) {
        collect_.found.clear();
        broadphase_.aabbTest(btVector3(p.x - radius, p.y - radius, p.z - radius),
                             btVector3(p.x + radius, p.y + radius, p.z + radius), collect_);
        return collect_.found.size();
    }

private:
    struct Collect : btBroadphaseAabbCallback {
        std::vector<const btBroadphaseProxy*> found;
        bool process(const btBroadphaseProxy* proxy) override {
            found.push_back(proxy);
            return true;
        }
    };
    btBroadphaseInterface& broadphase_;
    Collect collect_;
};

// The floor under the query above: the physics library's broadphase alone, asked for the bodies whose bounds meet
// the same spheres' bounds, over the same world.
void BroadphaseQueries(benchmark::State& state) {
    BuildWorld();
    engine::Physics::SyncTransforms();
    const auto points = QueryPoints();
    BroadphaseQuery query;
    size_t next = 0;
    size_t found = 0;
    for (auto _ : state) {
        for (int q = 0; q < kQueriesPerFrame; ++q)
            found += query.Run(points[next++ % points.size()], 3.0f);
        benchmark::DoNotOptimize(found);
    }
    state.counters["colliders"] = kColliders;
    state.counters["candidates_per_query"] =
        static_cast<double>(found) / static_cast<double>(state.iterations() * kQueriesPerFrame);
    state.counters["time_per_query"] = benchmark::Counter(static_cast<double>(state.iterations() * kQueriesPerFrame),
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BroadphaseQueries)->Unit(benchmark::kMicrosecond);

// The two above in turns over one world, each round of 100 queries timed on its own: `ratio` is the overlap query's
// time over the broadphase's.
void OverlapOverBroadphase(benchmark::State& state) {
    BuildWorld();
    engine::Physics::SyncTransforms();
    const auto points = QueryPoints();
    std::array<engine::Collider*, 30> buffer{};
    BroadphaseQuery query;
    vexa::bench::InTurns turns;
    size_t next = 0;
    size_t found = 0;
    for (auto _ : state) {
        turns.Run(
            [&] {
                for (int q = 0; q < kQueriesPerFrame; ++q) {
                    found += static_cast<size_t>(engine::Physics::OverlapSphereNonAlloc(
                        points[(next + static_cast<size_t>(q)) % points.size()], 3.0f, buffer, (1 << 8) | (1 << 13)));
                }
            },
            [&] {
                for (int q = 0; q < kQueriesPerFrame; ++q)
                    found += query.Run(points[(next + static_cast<size_t>(q)) % points.size()], 3.0f);
            });
        next += kQueriesPerFrame;
        benchmark::DoNotOptimize(found);
    }
    turns.Report(state, "overlap", "broadphase", static_cast<double>(state.iterations()) * kQueriesPerFrame, "ns", 1e9);
}
BENCHMARK(OverlapOverBroadphase)->Unit(benchmark::kMicrosecond);

// The overlap queries with one mover stepped before each, as an agent moves and then looks around: 100 movers among
// the 1,000 colliders, every tenth of them a collider under a moving parent. The world otherwise stands still.
void OverlapSphereQueriesAfterMoves(benchmark::State& state) {
    BuildWorld();
    constexpr int kMovers = 100;
    std::vector<engine::Transform*> movers;
    for (int i = 0; i < kMovers; ++i) {
        engine::SceneObject* o = engine::SceneObject::Create("Mover" + std::to_string(i));
        o->SetLayer(8);
        o->transform().SetPosition(Vector3(Spread(i, 21), 0.5f, Spread(i, 22)));
        if (i % 10 == 0) {
            // The collider sits on a child; the parent is what moves.
            engine::SceneObject* child = engine::SceneObject::Create("Body", &o->transform());
            child->SetLayer(8);
            child->transform().SetLocalPosition(Vector3(0.0f, 0.5f, 0.0f));
            child->AddComponent<engine::CapsuleCollider>();
        } else {
            o->AddComponent<engine::SphereCollider>();
        }
        movers.push_back(&o->transform());
    }
    const auto points = QueryPoints();
    std::array<engine::Collider*, 30> buffer{};
    size_t next = 0;
    int found = 0;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int q = 0; q < kQueriesPerFrame; ++q) {
            engine::Transform& mover = *movers[static_cast<size_t>(q % kMovers)];
            const float angle = static_cast<float>(frame) * 0.05f + static_cast<float>(q);
            mover.SetPosition(mover.position() + Vector3(std::cos(angle), 0.0f, std::sin(angle)) * 0.05f);
            found += engine::Physics::OverlapSphereNonAlloc(points[next++ % points.size()], 3.0f, buffer,
                                                            (1 << 8) | (1 << 13));
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["colliders"] = kColliders + kMovers;
    state.counters["found_per_query"] =
        static_cast<double>(found) / static_cast<double>(state.iterations() * kQueriesPerFrame);
    state.counters["time_per_query"] = benchmark::Counter(static_cast<double>(state.iterations() * kQueriesPerFrame),
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(OverlapSphereQueriesAfterMoves)->Unit(benchmark::kMicrosecond);

// Rays of 20 units across the world, first hit on every layer.
void RaycastQueries(benchmark::State& state) {
    BuildWorld();
    const auto points = QueryPoints();
    size_t next = 0;
    int hits = 0;
    for (auto _ : state) {
        const Vector3& from = points[next++ % points.size()];
        engine::RaycastHit hit;
        hits += engine::Physics::Raycast(from, Vector3(1.0f, 0.0f, 0.5f), hit, 20.0f) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
    state.counters["colliders"] = kColliders;
}
BENCHMARK(RaycastQueries)->Unit(benchmark::kMicrosecond);

// One engine frame holding one fixed step, with 100 sphere bodies circling through the world (and its triggers).
void FixedStepWithMovingBodies(benchmark::State& state) {
    BuildWorld();
    std::array<engine::Rigidbody*, kBodies> bodies{};
    for (int i = 0; i < kBodies; ++i) {
        engine::SceneObject* o = engine::SceneObject::Create("Body" + std::to_string(i));
        o->transform().SetPosition(Vector3(Spread(i, 11), 1.0f, Spread(i, 12)));
        o->AddComponent<engine::SphereCollider>()->SetRadius(0.4f);
        bodies[i] = o->AddComponent<engine::Rigidbody>();
        bodies[i]->SetUseGravity(false);
    }
    const double step = engine::Time::fixedDeltaTime();
    int frame = 0;
    for (auto _ : state) {
        const float angle = static_cast<float>(frame++) * 0.05f;
        for (int i = 0; i < kBodies; ++i)
            bodies[i]->SetVelocity(Vector3(std::cos(angle + i), 0.0f, std::sin(angle + i)) * 3.0f);
        engine::Engine::Instance().Tick(step);
    }
    state.counters["colliders"] = kColliders + kBodies;
    state.counters["bodies"] = kBodies;
}
BENCHMARK(FixedStepWithMovingBodies)->Unit(benchmark::kMicrosecond);

// The same frame over the 1,000 colliders with nothing moving: what the world costs a step by itself.
void FixedStepStaticWorld(benchmark::State& state) {
    BuildWorld();
    const double step = engine::Time::fixedDeltaTime();
    for (auto _ : state)
        engine::Engine::Instance().Tick(step);
    state.counters["colliders"] = kColliders;
}
BENCHMARK(FixedStepStaticWorld)->Unit(benchmark::kMicrosecond);

// The same frame with no collider at all, to separate the engine's own frame from the physics step.
void EmptyFixedStep(benchmark::State& state) {
    engine::ProcessState::ResetAll();
    engine::Engine::Instance().scenes().CreateScene("Bench", -1);
    const double step = engine::Time::fixedDeltaTime();
    for (auto _ : state)
        engine::Engine::Instance().Tick(step);
}
BENCHMARK(EmptyFixedStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
