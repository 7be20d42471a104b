/*
 * Test tasks append each hook they receive to one process-wide journal, which tests join into a
 * single line and compare with the expected text. The registrars at the end tie each task class to
 * the "kind" name that tree files use.
 */
#include "tests/engine/bt/BtFixture.h"

#include <algorithm>
#include <cstdio>

#include "engine/bt/TaskRegistrar.h"
#include "engine/core/Transform.h"

namespace vexa::test::bt {

using engine::bt::TaskStatus;

// The static outlives each test, so the fixture empties it around every one; otherwise entries
// would leak into the next comparison.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

std::string Joined(const std::vector<std::string>& entries) {
    std::string out;
    for (const auto& e : entries)
        out += (out.empty() ? "" : " ") + e;
    return out;
}

void ScriptedTask::OnStart() {
    next_ = 0;
    Journal().push_back(id + ".start");
}

TaskStatus ScriptedTask::OnTick() {
    Journal().push_back(id + ".tick");
    if (script.empty()) return TaskStatus::Success;
    // The clamp repeats the last letter: "RS" answers R, S, S. The empty check above must come
    // first, as size() - 1 would wrap on an empty script.
    const char letter = script[std::min(next_, script.size() - 1)];
    ++next_;
    return letter == 'S' ? TaskStatus::Success : letter == 'F' ? TaskStatus::Failure : TaskStatus::Running;
}

void ScriptedTask::OnEnd() {
    Journal().push_back(id + ".end");
}

void ScriptedTask::OnPause(bool paused) {
    Journal().push_back(id + (paused ? ".pause" : ".resume"));
}

TaskStatus AddFloatTask::OnTick() {
    value.SetValue(value.Value() + amount);
    char text[32];
    // %g drops trailing zeros, so 6.0f is journaled as "6".
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value.Value()));
    Journal().push_back(id + "=" + text);
    return TaskStatus::Success;
}

TaskStatus HoldObjectTask::OnTick() {
    engine::Transform* t = target.Value();
    Journal().push_back(id + "=" + (t != nullptr ? t->sceneObject().name() : std::string("null")));
    return TaskStatus::Success;
}

namespace {

const engine::bt::TaskRegistrar<ScriptedTask> scripted("Scripted");
const engine::bt::TaskRegistrar<AddFloatTask> addFloat("AddFloat");
const engine::bt::TaskRegistrar<HoldObjectTask> holdObject("HoldObject");

}  // namespace

}  // namespace vexa::test::bt
