// Frame phases that other engine modules plug their per-frame work into (tweens, physics, input...).
#pragma once

#include <functional>
#include <string>

namespace engine {

enum class FramePhase { Inbox, FixedStep, Input, Tweens, Agents, Render };

class Systems {
public:
    // Systems stay registered for the whole process; they reset their own state through ProcessState.
    static void Add(FramePhase phase, std::string name, std::function<void()> run);
    static void Run(FramePhase phase);
};

}  // namespace engine
