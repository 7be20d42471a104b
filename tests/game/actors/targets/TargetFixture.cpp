/*
 * Builds the scene and recorders that combat tests share. SetUp loads the pools and the
 * damage-number manager and publishes them through the service provider, after which targets can
 * take hits. MakeTarget and Record feed one log, so the order of lines across a target's own hooks
 * and its events can be compared. Sounds are noted as text in a separate list.
 */
#include "tests/game/actors/targets/TargetFixture.h"

#include <cstdio>

#include "audio/Modules/Core/Audio.h"
#include "audio/Scriptables/SoundEffect.h"
#include "engine/content/Assets.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"

namespace vexa::test {

void TestTarget::Reflect(engine::TypeBuilder<TestTarget>& t) {
    t.Base<Target>().Field("maxHealth", &TestTarget::maxHealth);
}

namespace {
// Lets scenes and templates create the type by this name.
const engine::TypeRegistrar<TestTarget> registrar("TestTarget");

constexpr const char* kGameScene = R"({"objects": [
    {"id": 1, "name": "Pools", "components": [{"type": "PoolSystem"}]},
    {"id": 2, "name": "Texts", "components": [{"type": "FloatingWorldTextsManager",
        "fields": {"_poolSystem": {"object": 1}, "_template": {"template": "templates/DamageNumber.json"}}}]}
]})";
}  // namespace

engine::AudioSource* RecordingPlayback::Play3D(SoundEffect* effect, engine::Transform* target, float,
                                               engine::Transform*, bool, int, float, float) {
    // Notes the followed object by name. Nothing is played, so this and the other two overloads
    // return null as the source.
    played.push_back(effect->name() + " 3D on " + (target != nullptr ? target->sceneObject().name() : "none"));
    return nullptr;
}

engine::AudioSource* RecordingPlayback::Play3D(SoundEffect* effect, const engine::Vector3& position, float,
                                               engine::Transform*, bool, int, float, float) {
    char where[64];
    // %g drops trailing zeros, so the origin reads "0,0,0", the form that tests compare with.
    std::snprintf(where, sizeof where, "%g,%g,%g", position.x, position.y, position.z);
    played.push_back(effect->name() + " 3D at " + where);
    return nullptr;
}

engine::AudioSource* RecordingPlayback::Play2D(SoundEffect* effect, float, bool, int, const engine::Object* context,
                                               engine::Transform*, float, float) {
    // The context may be any engine object or null; the cast gives null for whatever isn't a
    // component, and "none" is noted.
    const auto* component = dynamic_cast<const engine::Component*>(context);
    played.push_back(effect->name() + " 2D for " + (component != nullptr ? component->sceneObject().name() : "none"));
    return nullptr;
}

// The file holds no name, so the name is set on the loaded asset. Returns null after recording a
// failure if the load fails.
SoundEffect* TargetFixture::Sound(const std::string& contentPath, const std::string& name) {
    Write(contentPath, R"({"type": "SoundEffect", "fields": {}})");
    auto sound = engine::Assets::Load<SoundEffect>(contentPath);
    EXPECT_TRUE(sound) << sound.error().message;
    if (!sound) return nullptr;
    (*sound)->SetName(name);
    return *sound;
}

RecordingPlayback& TargetFixture::RecordSounds() {
    engine::SceneObject* object = engine::SceneObject::Create("Audio");
    auto* audio = object->AddComponent<Audio>();
    auto* playback = object->AddComponent<RecordingPlayback>();
    // Routes sounds to the recorder; until this call the plays aren't noted.
    audio->SetPlaybackModule(playback);
    return *playback;
}

void TargetFixture::SetUp() {
    ContentFixture::SetUp();
    // Written before the scene loads, as its manager refers to this template.
    Write("templates/DamageNumber.json",
          R"({"objects": [{"id": 1, "name": "DamageNumber", "components": [{"type": "WorldText"}]}]})");
    auto op = LoadScene("Game", kGameScene);
    ASSERT_FALSE(op->failed()) << op->error();
    auto roots = op->scene()->GetRootObjects();
    services = engine::SceneObject::Create("GameManager")->AddComponent<CombatServices>();
    services->pools = roots[0]->GetComponent<vexa::PoolSystem>();
    services->texts = roots[1]->GetComponent<vexa::FloatingWorldTextsManager>();
    // Comes last, once the provider holds both the pools and the texts.
    The::Init(services);
}

// Sets the maximum before InitHealth, which starts the health from it. On its own the target logs
// only OnDeath; call Record for its events.
TestTarget* TargetFixture::MakeTarget(int maxHealth, engine::Vector3 position) {
    engine::SceneObject* object = engine::SceneObject::Create("Target");
    object->transform().SetPosition(position);
    auto* target = object->AddComponent<TestTarget>();
    target->maxHealth = maxHealth;
    target->log = &log;
    target->InitHealth();
    target->ToggleActive(true);
    return target;
}

void TargetFixture::Record(Target& target) {
    // The fixture is the listener's owner here. The delta is signed, so a hit of 30 is logged as
    // "HealthChanged -30".
    target.HealthChanged.Add(this, [this](int delta) { log.push_back("HealthChanged " + std::to_string(delta)); });
    target.DamageReceived.Add(this, [this](const IAttackInfoProvider& attack) {
        log.push_back("DamageReceived " + std::to_string(attack.Damage()));
    });
    target.Died.Add(this, [this](Target&) { log.push_back("Died"); });
}

}  // namespace vexa::test
