// The frame's phases and the named slots inside them where engine systems plug in: a system's slot, never the order
// its registrar ran in, sets when it runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// In frame order. The fixed step runs zero to Engine::kMaxFixedStepsPerFrame times a frame.
enum class FramePhase : std::uint8_t {
    SceneRequests,
    Inbox,
    FixedStep,
    Input,
    Update,
    Routines,  // routines and invokes
    Tweens,
    Agents,  // path results, behaviour-tree ticks
    LateUpdate,
    Render,
    EndOfFrame,
    Destroy,
};
inline constexpr int kFramePhaseCount = 12;

namespace detail {
constexpr std::uint16_t SlotRank(FramePhase phase, int place) {
    return static_cast<std::uint16_t>(static_cast<int>(phase) * 100 + place);
}
}  // namespace detail

// A place in the frame. Its value is its rank over the whole frame (phase * 100 + place in the phase), so slots run
// in value order. The engine fills the slots marked "engine" with its own steps; every other slot takes one system,
// and a module that joins picks its slot here (gaps of 10 leave room between neighbours).
enum class FrameSlot : std::uint16_t {
    SceneRequests = detail::SlotRank(FramePhase::SceneRequests, 10),  // engine: loads and unloads
    MainThreadInbox = detail::SlotRank(FramePhase::Inbox, 10),        // engine: posted work, task continuations
    TaskDelays = detail::SlotRank(FramePhase::Inbox, 20),
    FixedStarts = detail::SlotRank(FramePhase::FixedStep, 10),    // engine: pending starts
    FixedUpdate = detail::SlotRank(FramePhase::FixedStep, 20),    // engine
    FixedRoutines = detail::SlotRank(FramePhase::FixedStep, 30),  // engine
    TaskFixedSteps = detail::SlotRank(FramePhase::FixedStep, 40),
    FixedTweens = detail::SlotRank(FramePhase::FixedStep, 50),
    PhysicsStep = detail::SlotRank(FramePhase::FixedStep, 60),
    PhysicsCallbacks = detail::SlotRank(FramePhase::FixedStep, 70),  // trigger and collision callbacks
    Input = detail::SlotRank(FramePhase::Input, 10),
    Starts = detail::SlotRank(FramePhase::Update, 10),      // engine: pending starts
    Update = detail::SlotRank(FramePhase::Update, 20),      // engine
    Routines = detail::SlotRank(FramePhase::Routines, 10),  // engine: next frame, waits, wait-until
    Invokes = detail::SlotRank(FramePhase::Routines, 20),   // engine
    Tweens = detail::SlotRank(FramePhase::Tweens, 10),      // scaled and unscaled
    Animation = detail::SlotRank(FramePhase::Tweens, 20),   // after what routines and tweens moved, before LateUpdate
    NavigationPaths = detail::SlotRank(FramePhase::Agents, 10),
    BehaviourTrees = detail::SlotRank(FramePhase::Agents, 20),
    LateUpdate = detail::SlotRank(FramePhase::LateUpdate, 10),    // engine
    CameraBrains = detail::SlotRank(FramePhase::LateUpdate, 20),  // after LateUpdate moved the targets they follow
    Canvases = detail::SlotRank(FramePhase::Render, 10),
    Audio = detail::SlotRank(FramePhase::Render, 20),  // once listeners and sources have their final places
    EndOfFrameRoutines = detail::SlotRank(FramePhase::EndOfFrame, 10),  // engine
    DeferredDestroy = detail::SlotRank(FramePhase::Destroy, 10),        // engine
};

constexpr FramePhase PhaseOf(FrameSlot slot) {
    return static_cast<FramePhase>(static_cast<int>(slot) / 100);
}
constexpr int RankOf(FrameSlot slot) {
    return static_cast<int>(slot) % 100;
}

struct FrameSlotInfo {
    FrameSlot slot;
    const char* name;
    bool engineStep;  // the engine's own step: closed to systems
};

// Every slot, in frame order.
inline constexpr FrameSlotInfo kFrameSlots[] = {
    {FrameSlot::SceneRequests, "scene requests", true},
    {FrameSlot::MainThreadInbox, "main-thread inbox", true},
    {FrameSlot::TaskDelays, "task delays", false},
    {FrameSlot::FixedStarts, "fixed-step starts", true},
    {FrameSlot::FixedUpdate, "FixedUpdate", true},
    {FrameSlot::FixedRoutines, "fixed-step routines", true},
    {FrameSlot::TaskFixedSteps, "task fixed steps", false},
    {FrameSlot::FixedTweens, "fixed tweens", false},
    {FrameSlot::PhysicsStep, "physics step", false},
    {FrameSlot::PhysicsCallbacks, "trigger and collision callbacks", false},
    {FrameSlot::Input, "input", false},
    {FrameSlot::Starts, "starts", true},
    {FrameSlot::Update, "Update", true},
    {FrameSlot::Routines, "routines", true},
    {FrameSlot::Invokes, "invokes", true},
    {FrameSlot::Tweens, "tweens", false},
    {FrameSlot::Animation, "animation", false},
    {FrameSlot::NavigationPaths, "navigation paths", false},
    {FrameSlot::BehaviourTrees, "behaviour-tree ticks", false},
    {FrameSlot::LateUpdate, "LateUpdate", true},
    {FrameSlot::CameraBrains, "camera brains", false},
    {FrameSlot::Canvases, "canvases", false},
    {FrameSlot::Audio, "audio", false},
    {FrameSlot::EndOfFrameRoutines, "end-of-frame routines", true},
    {FrameSlot::DeferredDestroy, "deferred destruction", true},
};

namespace detail {
constexpr bool InFrameOrder() {
    for (size_t i = 1; i < std::size(kFrameSlots); ++i) {
        if (static_cast<int>(kFrameSlots[i - 1].slot) >= static_cast<int>(kFrameSlots[i].slot)) return false;
    }
    return static_cast<int>(PhaseOf(kFrameSlots[std::size(kFrameSlots) - 1].slot)) < kFramePhaseCount;
}
}  // namespace detail
static_assert(detail::InFrameOrder(), "kFrameSlots lists each slot once, in rank order, inside a known phase");

// The slot's name, for messages and listings.
const char* NameOf(FrameSlot slot);

class Systems {
public:
    // Puts `run` in `slot` for the rest of the process; systems reset their own state through ProcessState. A slot
    // holds one system: two in one would run in whatever order the linker put their registrars, so a second one, or
    // a slot the engine fills itself, is refused with std::logic_error (at start-up that stops the program at once).
    static void Add(FrameSlot slot, std::string name, std::function<void()> run);
    // Empties a slot, for tests that plug systems into free slots; never from inside a run.
    static void Remove(FrameSlot slot);
    struct Taken {
        FrameSlot slot;
        std::string name;
        std::function<void()> run;
    };
    // Empties a slot and hands back the system it held (nothing for an empty slot), so a test that lends a linked
    // module's slot to a recorder can give it back with Add.
    static std::optional<Taken> Take(FrameSlot slot);

    // Runs `phase`'s slots in rank order: the engine's own steps through `engineStep`, the others through their
    // system. An exception a system lets out is logged and the frame goes on.
    static void Run(FramePhase phase, const std::function<void(FrameSlot)>& engineStep);

    struct Registered {
        FrameSlot slot;
        std::string name;
    };
    // The systems in their slots, in frame order.
    static std::vector<Registered> List();
};

}  // namespace engine
