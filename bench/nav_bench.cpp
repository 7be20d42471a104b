// Path searches on a 200 x 200 grid graph strewn with wall segments: requests between random walkable points far
// apart (the median request), and the worst a request can cost, a hopeless one that runs into the cap.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <utility>
#include <vector>

#include "engine/nav/GridGraph.h"
#include "engine/nav/GridPathSearch.h"

namespace {

constexpr int kSize = 200;
constexpr int kCap = 20000;  // the Pathfinder's default

engine::GridGraph BuildGraph() {
    engine::GridGraphSettings s;
    s.width = kSize;
    s.depth = kSize;
    engine::GridGraph graph(s);
    for (int i = 0; i < graph.nodeCount(); ++i)
        graph.SetNode(i, true, 0.0f);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> cell(0, kSize - 1);
    std::uniform_int_distribution<int> length(4, 30);
    // Walls of one to thirty cells, along x or z: about a sixth of the grid blocked.
    for (int w = 0; w < 400; ++w) {
        const int x = cell(random), z = cell(random), n = length(random);
        const bool alongX = (random() & 1u) != 0;
        for (int k = 0; k < n; ++k) {
            const int cx = alongX ? x + k : x, cz = alongX ? z : z + k;
            if (cx < kSize && cz < kSize) graph.SetNode(graph.IndexOf(cx, cz), false, 0.0f);
        }
    }
    return graph;
}

const engine::GridGraph& Graph() {
    static const engine::GridGraph graph = BuildGraph();
    return graph;
}

// Pairs of walkable nodes far apart that a full search connects.
const std::vector<std::pair<int, int>>& Requests() {
    static const std::vector<std::pair<int, int>> pairs = [] {
        const auto& graph = Graph();
        std::mt19937 random(11);
        std::uniform_int_distribution<int> node(0, graph.nodeCount() - 1);
        engine::GridPathSearch search;
        engine::NavPath path;
        std::vector<std::pair<int, int>> out;
        while (out.size() < 64) {
            const int a = node(random), b = node(random);
            if (!graph.node(a).walkable || !graph.node(b).walkable) continue;
            if (std::abs(graph.XOf(a) - graph.XOf(b)) + std::abs(graph.ZOf(a) - graph.ZOf(b)) < kSize / 2) continue;
            search.Search(graph, a, b, graph.nodeCount(), path);
            if (path.status == engine::PathStatus::Complete) out.emplace_back(a, b);
        }
        return out;
    }();
    return pairs;
}

// Each iteration runs all the requests once and times each; the counters give the median request and the slowest.
void BM_PathAcrossTheGrid(benchmark::State& state) {
    const auto& graph = Graph();
    const auto& requests = Requests();
    engine::GridPathSearch search;
    engine::NavPath path;
    std::vector<double> micros;
    std::vector<int> expanded;
    for (auto _ : state) {
        for (const auto& [from, to] : requests) {
            const auto begin = std::chrono::steady_clock::now();
            search.Search(graph, from, to, kCap, path);
            const auto end = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(path.nodes.data());
            micros.push_back(std::chrono::duration<double, std::micro>(end - begin).count());
            expanded.push_back(path.expandedNodes);
        }
    }
    const auto middle = [](auto values) {
        std::sort(values.begin(), values.end());
        return static_cast<double>(values[values.size() / 2]);
    };
    state.counters["median_us"] = middle(micros);
    state.counters["max_us"] = *std::max_element(micros.begin(), micros.end());
    state.counters["median_expanded"] = middle(expanded);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(requests.size()));
}
BENCHMARK(BM_PathAcrossTheGrid)->Unit(benchmark::kMicrosecond);

// Walls a node near the far corner in on every side and answers it.
int WallInAGoal(engine::GridGraph& graph) {
    const int gx = kSize - 2, gz = kSize - 2;
    for (int dz = -1; dz <= 1; ++dz) {
        for (int dx = -1; dx <= 1; ++dx)
            graph.SetNode(graph.IndexOf(gx + dx, gz + dz), dx == 0 && dz == 0, 0.0f);
    }
    return graph.IndexOf(gx, gz);
}

// The goal sits walled in, so the search looks everywhere it can reach (up to the cap) before it gives up.
void BM_HopelessPathHitsTheCap(benchmark::State& state) {
    engine::GridGraph graph = BuildGraph();
    const int goal = WallInAGoal(graph);
    const int start = Requests().front().first;  // in the open part of the grid, not in a walled pocket
    engine::GridPathSearch search;
    engine::NavPath path;
    for (auto _ : state) {
        search.Search(graph, start, goal, kCap, path);
        benchmark::DoNotOptimize(path.expandedNodes);
    }
    state.counters["expanded"] = path.expandedNodes;
}
BENCHMARK(BM_HopelessPathHitsTheCap)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The graph keeps a table of runs that a change makes stale: the first search after a change pays for bringing it
// up to date, so the worst case is a change followed by a hopeless search.
void BM_HopelessPathAfterAChange(benchmark::State& state) {
    engine::GridGraph graph = BuildGraph();
    const int goal = WallInAGoal(graph);
    const int start = Requests().front().first;
    const int spare = graph.IndexOf(0, kSize - 1);
    engine::GridPathSearch search;
    engine::NavPath path;
    for (auto _ : state) {
        graph.SetNode(spare, graph.node(spare).walkable, 0.0f);
        search.Search(graph, start, goal, kCap, path);
        benchmark::DoNotOptimize(path.expandedNodes);
    }
    state.counters["expanded"] = path.expandedNodes;
}
BENCHMARK(BM_HopelessPathAfterAChange)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
