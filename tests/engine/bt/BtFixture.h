// Trees written as content files and run on a virtual clock, with task kinds that follow a script and journal every
// hook they receive.
#pragma once

#include <string>
#include <vector>

#include "engine/bt/BehaviorTree.h"
#include "engine/bt/SharedVariable.h"
#include "engine/bt/Task.h"
#include "engine/bt/TaskRegistrar.h"
#include "engine/core/SceneObject.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test::bt {

// "Scripted": answers one letter of `script` per tick (S success, F failure, R running; the last letter repeats,
// an empty script succeeds), from the first letter again at each start. Journals "id.start", "id.tick", "id.end",
// "id.pause" and "id.resume".
class ScriptedTask : public engine::bt::Task {
public:
    std::string id;
    std::string script;
    void OnStart() override;
    engine::bt::TaskStatus OnTick() override;
    void OnEnd() override;
    void OnPause(bool paused) override;
    static void Reflect(engine::bt::TaskBuilder<ScriptedTask>& t) {
        t.Field("id", &ScriptedTask::id).Field("script", &ScriptedTask::script);
    }

private:
    std::size_t next_ = 0;
};

// "AddFloat": adds `amount` to its `value` input and journals "id=VALUE" with the result.
class AddFloatTask : public engine::bt::Task {
public:
    std::string id;
    float amount = 1.0f;
    engine::bt::SharedFloat value;
    engine::bt::TaskStatus OnTick() override;
    static void Reflect(engine::bt::TaskBuilder<AddFloatTask>& t) {
        t.Field("id", &AddFloatTask::id).Field("amount", &AddFloatTask::amount).Input("value", &AddFloatTask::value);
    }
};

// "HoldObject": journals "id=NAME" (or "id=null") with the name of the object its input holds, and succeeds.
class HoldObjectTask : public engine::bt::Task {
public:
    std::string id;
    engine::bt::SharedTransform target;
    engine::bt::TaskStatus OnTick() override;
    static void Reflect(engine::bt::TaskBuilder<HoldObjectTask>& t) {
        t.Field("id", &HoldObjectTask::id).Input("target", &HoldObjectTask::target);
    }
};

std::vector<std::string>& Journal();
std::string Joined(const std::vector<std::string>& entries);

class BtFixture : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        Journal().clear();
    }
    void TearDown() override {
        Journal().clear();
        ContentFixture::TearDown();
    }

    // Writes trees/NAME.json and puts a tree component naming it on a new object.
    engine::bt::BehaviorTree* MakeTree(const std::string& text, const std::string& name = "test",
                                       const std::string& objectName = "Agent") {
        const std::string path = "trees/" + name + ".json";
        Write(path, text);
        auto* tree = engine::SceneObject::Create(objectName)->AddComponent<engine::bt::BehaviorTree>();
        tree->tree = path;
        return tree;
    }

    // One frame; what the tree's root stands at after it.
    static char Step(engine::bt::BehaviorTree& tree) {
        engine::Engine::Instance().Tick(1.0 / 60.0);
        return Letter(tree);
    }
    static char Letter(const engine::bt::BehaviorTree& tree) {
        if (tree.running()) return 'R';
        return tree.result() == engine::bt::TaskStatus::Success ? 'S' : 'F';
    }
    static std::string JournalText() { return Joined(Journal()); }
};

}  // namespace vexa::test::bt
