/*
 * Keeps one table entry per frame slot and runs a phase by walking its stretch of that table. The
 * table and kFrameSlots share one index, and kPhaseBegin holds the index where each phase starts.
 * Add, Take and Remove change entries, while Run passes the engine's own slots to a callback and
 * calls the stored function for the others.
 */
#include "engine/core/Systems.h"

#include <array>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr size_t kSlotCount = std::size(kFrameSlots);

struct System {
    std::string name;
    std::function<void()> run;
};

// One entry per slot, in kFrameSlots order: filling a slot never moves another, so a run can walk it by index.
std::array<System, kSlotCount>& Table() {
    // Built on first use, so a registrar that runs during static initialisation in another file
    // finds it ready.
    static std::array<System, kSlotCount> table;
    return table;
}

// Where each phase's slots begin in kFrameSlots; a phase ends where the next begins.
constexpr std::array<size_t, kFramePhaseCount + 1> kPhaseBegin = [] {
    // SceneRequests fills index 0 and Inbox fills 1 and 2, so `begin` starts 0, 1, 3. The extra
    // last entry equals kSlotCount, which lets Run read p + 1 for the final phase.
    std::array<size_t, kFramePhaseCount + 1> begin{};
    size_t i = 0;
    for (int phase = 0; phase <= kFramePhaseCount; ++phase) {
        while (i < kSlotCount && static_cast<int>(PhaseOf(kFrameSlots[i].slot)) < phase)
            ++i;
        begin[static_cast<size_t>(phase)] = i;
    }
    return begin;
}();

size_t IndexOf(FrameSlot slot) {
    for (size_t i = 0; i < kSlotCount; ++i) {
        if (kFrameSlots[i].slot == slot) return i;
    }
    throw std::logic_error("Frame slot " + std::to_string(static_cast<int>(slot)) + " is not in kFrameSlots.");
}

}  // namespace

const char* NameOf(FrameSlot slot) {
    for (const FrameSlotInfo& info : kFrameSlots) {
        if (info.slot == slot) return info.name;
    }
    return "unknown slot";
}

void Systems::Add(FrameSlot slot, std::string name, std::function<void()> run) {
    const size_t i = IndexOf(slot);
    if (kFrameSlots[i].engineStep) {
        throw std::logic_error("System '" + name + "' refused: the frame slot '" + kFrameSlots[i].name +
                               "' is the engine's own step.");
    }
    System& s = Table()[i];
    // A slot counts as taken when it holds a callable `run`. Both checks come before any write, so
    // a refused Add leaves the slot as it was.
    if (s.run) {
        throw std::logic_error("System '" + name + "' refused: the frame slot '" + kFrameSlots[i].name +
                               "' already holds '" + s.name + "'.");
    }
    s.name = std::move(name);
    s.run = std::move(run);
}

void Systems::Remove(FrameSlot slot) {
    Table()[IndexOf(slot)] = System{};
}

std::optional<Systems::Taken> Systems::Take(FrameSlot slot) {
    System& s = Table()[IndexOf(slot)];
    if (!s.run) return std::nullopt;
    Taken taken{slot, std::move(s.name), std::move(s.run)};
    // A moved-from std::function is left in an unspecified state, so the slot is emptied
    // explicitly.
    s = System{};
    return taken;
}

void Systems::Run(FramePhase phase, const std::function<void(FrameSlot)>& engineStep) {
    auto& table = Table();
    const auto p = static_cast<size_t>(phase);
    for (size_t i = kPhaseBegin[p]; i < kPhaseBegin[p + 1]; ++i) {
        if (kFrameSlots[i].engineStep) {
            // Called outside the try, so an exception from an engine step leaves Run and skips the
            // rest of the phase.
            engineStep(kFrameSlots[i].slot);
            continue;
        }
        System& s = table[i];
        if (!s.run) continue;
        try {
            s.run();
        } catch (const std::exception& e) {
            Log::Error("System '" + s.name + "' failed: " + e.what());
        }
    }
}

std::vector<Systems::Registered> Systems::List() {
    std::vector<Registered> out;
    const auto& table = Table();
    for (size_t i = 0; i < kSlotCount; ++i) {
        if (table[i].run) out.push_back({kFrameSlots[i].slot, table[i].name});
    }
    return out;
}

}  // namespace engine
