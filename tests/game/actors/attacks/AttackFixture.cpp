/*
 * Builds the scene that the attack tests share. SetUp writes the tree, clip, templates and
 * databases as files, loads the game resources from them and creates the pools. After that the
 * helpers make agents, attacks and targets by composing JSON or scene objects. The pieces are tied
 * together by paths and object ids inside the JSON text, so a renamed file or a changed id has to
 * be followed up in the other strings.
 */
#include "tests/game/actors/attacks/AttackFixture.h"

#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/SphereCollider.h"
#include "framework/core/PoolSystem.h"
#include "game/core/config/GameResources.h"

namespace vexa::test {

namespace {

// Declares the variables that the agent's parts write and the tests read back. The root repeats an
// empty sequence, so the tree starts no attack itself and the tests keep control of the timing.
constexpr const char* kTree = R"({"variables": [
    {"name": "c_Agent", "type": "Object"}, {"name": "c_EnemyLayer", "type": "Int"},
    {"name": "c_AIPathfinder", "type": "Object"}, {"name": "c_LocationModule", "type": "Object"},
    {"name": "c_AttackBehaviorComponent", "type": "Object"}, {"name": "c_AggroRange", "type": "Float"},
    {"name": "c_DeAggroRange", "type": "Float"}, {"name": "c_TurnSpeed", "type": "Float"},
    {"name": "c_TargetDetectedAnimation", "type": "Object"}, {"name": "c_AttackModule", "type": "Object"},
    {"name": "c_Damage", "type": "Int"}],
    "root": {"kind": "Repeater", "forever": true, "child": {"kind": "Sequence", "children": []}}})";

// The rigidbody reference points to object 1, the projectile's own object. The visual comes from
// templates/Model.json, which SetUp writes.
std::string ProjectileTemplate(const char* name) {
    return std::string(R"({"objects": [{"id": 1, "name": ")") + name + R"(", "components": [
        {"type": "Rigidbody"}, {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 0.1}},
        {"type": "ArcProjectile", "fields": {"_rb": {"object": 1, "component": "Rigidbody"},
            "_visualTemplate": {"template": "templates/Model.json"}}}]}]})";
}

}  // namespace

void AttackFixture::SetUp() {
    // The base runs first because `services` and assets/Units.json, both used below, are not made
    // here.
    AgentFixture::SetUp();
    Write("trees/Attacker.json", kTree);
    // With a length of one second, a normalised time in an attack equals seconds within a loop,
    // which the timing tests count on.
    Write("anim/loop_clip.json", R"({"type": "AnimationClip", "fields": {"length": 1.0, "wrapMode": "Loop"}})");
    Write("anim/loop.json",
          R"({"type": "SingleAnimation", "fields": {"_clip": {"Clip": {"asset": "anim/loop_clip.json"}}}})");
    Write("templates/Model.json", R"({"objects": [{"id": 1, "name": "Model"}]})");
    Write("templates/Arrow.json", ProjectileTemplate("Arrow"));
    Write("templates/Sweep.json", R"({"objects": [{"id": 1, "name": "Sweep", "components": [
        {"type": "ConeAreaSpell", "fields": {"_radius": 4, "_angleThreshold": 60, "_duration": 5}}]}]})");
    // Arrow is the projectile type an attack has when none is authored, so ranged attacks find a
    // template without naming one. Other projectile or spell types have no entry here.
    Write("assets/Templates.json", R"({"type": "TemplatesDatabase", "fields": {
        "_projectiles": {"Arrow": {"template": "templates/Arrow.json"}},
        "_spells": {"StaffSweep": {"template": "templates/Sweep.json"}}}})");
    Write("assets/AttackResources.json", R"({"type": "GameResources", "fields": {
        "_unitsDatabase": {"asset": "assets/Units.json"}, "_templatesDatabase": {"asset": "assets/Templates.json"}}})");
    auto resources = engine::Assets::Load<GameResources>("assets/AttackResources.json");
    // On a failed load this leaves SetUp, and neither the resources nor the pools are set.
    ASSERT_TRUE(resources) << resources.error().message;
    services->resources = *resources;
    services->pools = engine::SceneObject::Create("Pools")->AddComponent<PoolSystem>();
}

AIAgent* AttackFixture::MakeAttacker(const std::string& name, const std::string& handlers,
                                     const std::string& behaviour) {
    // `handlers` goes between the brackets as it is, so it is a comma-separated list without
    // brackets of its own. `behaviour` may hold one or more components, without a trailing comma,
    // because one is added when it isn't empty. The laser sits on object 2, an inactive child, and
    // handlers refer to it by that id. Its hit mask 64 is 1 << 6, the bit of kPlayerLayer.
    const std::string text = R"({"objects": [
        {"id": 1, "name": ")" +
                             name + R"(", "layer": 8, "components": [
            {"type": "BehaviorTree", "enabled": false, "fields": {"tree": "trees/Attacker.json"}},
            {"type": "AnimationPlayer"},
            {"type": "AgentAnimator", "fields": {"_animationPlayer": {"object": 1, "component": "AnimationPlayer"}}},
            {"type": "CapsuleCollider"},
            {"type": "AttackModule", "fields": {"_attackHandlers": [)" +
                             handlers + R"(]}},)" + (behaviour.empty() ? std::string() : behaviour + ",") +
                             R"(
            {"type": "HumanAgent", "fields": {
                "_agentType": "HumanAxe",
                "_stats": {"asset": "assets/agents/GruntStats.json"},
                "_behaviorTree": {"object": 1, "component": "BehaviorTree"},
                "_agentAnimator": {"object": 1, "component": "AgentAnimator"},
                "_collider": {"object": 1, "component": "CapsuleCollider"}}}]},
        {"id": 2, "name": "Beam", "parent": 1, "active": false, "components": [
            {"type": "LaserWeapon", "fields": {"_hitMask": 64}}]}]})";
    return MakeFrom(name, text);
}

// Gives null when the agent has no attack module.
AttackModule* AttackFixture::ModuleOf(AIAgent& agent) {
    return dynamic_cast<AttackModule*>(agent.GetModule(Module::Type::Attack));
}

// The name becomes the file path, so attacks with different fields need different names within a
// test. Passing "_attackRange": 2 gives fields of {"_animation": ..., "_attackRange": 2}; with no
// fields the comma is left out to keep the JSON valid.
AttackData* AttackFixture::Attack(const std::string& name, const std::string& type, const std::string& fields) {
    const std::string path = "assets/attacks/" + name + ".json";
    Write(path, R"({"type": ")" + type + R"(", "fields": {"_animation": {"asset": "anim/loop.json"})" +
                    (fields.empty() ? std::string() : ", " + fields) + "}}");
    auto loaded = engine::Assets::Load<AttackData>(path);
    EXPECT_TRUE(loaded) << loaded.error().message;
    return loaded ? *loaded : nullptr;
}

TestTarget* AttackFixture::MakeTarget(engine::Vector3 position) {
    engine::SceneObject* object = engine::SceneObject::Create("Hero");
    object->SetLayer(kPlayerLayer);
    object->transform().SetPosition(position);
    object->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    auto* target = object->AddComponent<TestTarget>();
    // The object is built in code, so the target's setup is run by hand, after the collider is in
    // place.
    target->CollectComponents();
    target->InitHealth();
    target->ToggleActive(true);
    return target;
}

}  // namespace vexa::test
