// The wave spell: each listed agent made at a free point of the ring around the spell, beside its caster, and none
// where every ray to the ring is blocked.
#include "game/actors/spells/SpawnSpell.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/actors/targets/AttackInfo.h"
#include "tests/game/actors/agents/AgentFixture.h"

namespace vexa::test {
namespace {

// Sets up a caster below a parent object of its own, so the tests can tell agents placed beside
// the caster from agents placed under it or at the root.
class SpawnSpellTest : public AgentFixture {
protected:
    void SetUp() override {
        AgentFixture::SetUp();
        arena = engine::SceneObject::Create("Arena");
        caster = engine::SceneObject::Create("Shaman", &arena->transform());
        // One unit off the spell's centre, so a ring measured around the caster would not pass for
        // one around the spell.
        caster->transform().SetPosition(engine::Vector3(0, 0, -1));
    }
    // A wave of the listed agent templates on a ring of 2 to 3 around the origin.
    SpawnSpell* Wave(const std::string& name = "Wave",
                     const std::string& agents = R"({"template": "templates/agents/Grunt.json"},
                         {"template": "templates/agents/Grunt.json"})") {
        // The file is named after the wave, while the object inside is called Wave each time. The
        // agents are spliced in as the elements of a JSON array, so several need commas between
        // them.
        const std::string path = "templates/" + name + ".json";
        Write(path, R"({"objects": [{"id": 1, "name": "Wave", "components": [
            {"type": "SpawnSpell", "fields": {"_closestDistance": 2, "_furthestDistance": 3, "_agentsToSpawn": [)" +
                        agents + "]}}]}]}");
        auto loaded = engine::Assets::LoadTemplate(path);
        EXPECT_TRUE(loaded) << loaded.error().message;
        engine::SceneObject* made = loaded ? engine::Instantiate(**loaded) : nullptr;
        return made != nullptr ? made->GetComponent<SpawnSpell>() : nullptr;
    }
    // Searches all loaded objects, so an agent made under the wrong parent is still found and
    // fails the parent check.
    std::vector<AIAgent*> Spawned() const {
        std::vector<AIAgent*> agents;
        for (AIAgent* a : engine::FindObjectsOfType<AIAgent>())
            agents.push_back(a);
        return agents;
    }

    engine::SceneObject* arena = nullptr;
    engine::SceneObject* caster = nullptr;
};

TEST_F(SpawnSpellTest, EachListedAgentIsMadeOnTheRingUnderTheCastersParent) {
    SpawnSpell* spell = Wave();
    ASSERT_NE(spell, nullptr);
    // The caster's transform travels in the attack info, and its parent becomes the parent of the
    // agents.
    spell->Init(AttackInfo(0, &caster->transform()), {});
    const auto agents = Spawned();
    ASSERT_EQ(agents.size(), 2u);
    for (AIAgent* a : agents) {
        // The spell stands at the origin, so the length of the position is the distance from it.
        // The small tolerance covers rounding at the edges of the ring.
        const float d = glm::length(a->transform().position());
        EXPECT_GE(d, 2.0f - 1e-3f);
        EXPECT_LE(d, 3.0f + 1e-3f);
        EXPECT_EQ(a->transform().parent(), &arena->transform());
    }
}

TEST_F(SpawnSpellTest, AnAgentWhoseKindTheUnitsDatabaseLacksIsMadeFromItsOwnTemplate) {
    // The grunt as an archer, a kind the fixture's units database does not list.
    std::ifstream in(std::string(VEXA_SOURCE_DIR) + "/content/templates/agents/Grunt.json");
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string grunt((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Must stop the test: replacing at npos would throw.
    ASSERT_NE(grunt.find("\"HumanAxe\""), std::string::npos);
    // Ten characters are the eight letters and both quotes. Only the first occurrence changes.
    grunt.replace(grunt.find("\"HumanAxe\""), 10, "\"HumanBow\"");
    Write("templates/Archer.json", grunt);
    SpawnSpell* spell = Wave("Archers", R"({"template": "templates/Archer.json"})");
    ASSERT_NE(spell, nullptr);
    spell->Init(AttackInfo(0, &caster->transform()), {});
    const auto agents = Spawned();
    ASSERT_EQ(agents.size(), 1u);
    EXPECT_EQ(agents[0]->AgentType(), AgentType::HumanBow);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SpawnSpellTest, ARingEntirelyBehindWallsSpawnsNothing) {
    // Four walls a unit from the spell close it in.
    const engine::Vector3 walls[] = {{1.2f, 0, 0}, {-1.2f, 0, 0}, {0, 0, 1.2f}, {0, 0, -1.2f}};
    // The inner faces lie 1.1 from the centre and the ring starts at 2. Walls 4 long overlap at
    // the corners, so no gap is left for a ray.
    for (engine::Vector3 at : walls) {
        engine::SceneObject* wall = engine::SceneObject::Create("Wall");
        wall->transform().SetPosition(at);
        // Walls in front and behind, with x at zero, stretch along x; the other two stretch along
        // z.
        const bool alongX = at.x == 0.0f;
        wall->AddComponent<engine::BoxCollider>()->SetSize(alongX ? engine::Vector3(4, 4, 0.2f)
                                                                  : engine::Vector3(0.2f, 4, 4));
    }
    Tick();
    SpawnSpell* spell = Wave();
    ASSERT_NE(spell, nullptr);
    // Keeps the caster within the walls, with space around it.
    caster->transform().SetPosition(engine::Vector3(0, 0, 0.5f));
    spell->Init(AttackInfo(0, &caster->transform()), {});
    EXPECT_TRUE(Spawned().empty());
    // Finding no free point is a normal outcome, not an error.
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
}  // namespace vexa::test
