// A game scene for agent tests: services whose resources hold a units database with the grunt (the game's own
// smallest agent template) for HumanAxe, a level to make agents under, a world registry, and agent parts that note
// what their agent looks like at each call.
#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/agents/AgentComponent.h"
#include "game/actors/agents/ITeleporter.h"
#include "game/core/world/WorldObjectRegistry.h"
#include "tests/game/core/level/TestLevel.h"
#include "tests/game/core/services/TestServices.h"
#include "tests/support/ContentFixture.h"

namespace engine {
class Pathfinder;
}

namespace vexa::test {

// `text` with the first `what` in it replaced by `with`: a template text written once and filled in per test.
inline std::string Replaced(std::string text, const std::string& what, const std::string& with) {
    text.replace(text.find(what), what.size(), with);
    return text;
}

// An agent of `kind` as content authors one: the grunt's stats, tree, animator and collider, `extra` components on
// its own object (each followed by a comma), `kindFields` before the agent's own (each followed by a comma) and
// `children` objects below it (ids from 2, each preceded by a comma).
std::string AgentTemplate(const std::string& name, const std::string& kind, const std::string& extra = "",
                          const std::string& kindFields = "", const std::string& children = "");

// Notes each call as "name:call" with what the agent showed then: whether the registry listed it, whether it had
// its FindWhereToGo module, its health and whether its tree knew it as "c_Agent".
class RecordingPart : public AgentComponent {
public:
    static std::vector<std::string>& Journal();

    void Init(AIAgent& agent) override;
    void UpdateComponent() override { Note("update"); }
    void ResetComponent() override { Note("reset"); }

    static void Reflect(engine::TypeBuilder<RecordingPart>& t);

protected:
    void OnAgentDied(Target&) override { Note("died"); }
    void Note(const std::string& call);
};

// A part that is also the agent's teleporter; it notes where it was sent.
class TeleportingPart : public RecordingPart, public ITeleporter {
public:
    std::vector<engine::Vector3> sentTo;
    void Teleport(engine::Vector3 position) override { sentTo.push_back(position); }

    static void Reflect(engine::TypeBuilder<TeleportingPart>& t);
};

class AgentFixture : public ContentFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes templates/NAME.json and makes it with AIAgent::Create at the position.
    AIAgent* MakeFrom(const std::string& name, const std::string& templateText,
                      engine::Vector3 position = engine::Vector3(0.0f));
    // The whole shipped content under the test's root, and the shipped resources as the services' (its units, blink
    // presets, templates...), for tests of what the game ships.
    void UseShippedContent();
    // The grunt, as the game makes a HumanAxe.
    AIAgent* MakeGrunt(engine::Vector3 position = engine::Vector3(0.0f));
    // Whether the game's tree of the agent holds that object or integer.
    static engine::Object* TreeObject(AIAgent& agent, const std::string& name);
    static int TreeInt(AIAgent& agent, const std::string& name);
    // A scanned 12 x 8 grid of unit cells on flat ground (layer 0) whose cells x >= 8 are walled off (layer 8).
    static engine::Pathfinder* ScanWalledGround();
    // Kills the agent with one hit.
    static void Kill(AIAgent& agent);
    std::vector<std::string> Errors() const { return Logged(engine::LogType::Error); }

    TestServices* services = nullptr;
    TestLevel* level = nullptr;
    WorldObjectRegistry* registry = nullptr;
};

}  // namespace vexa::test
