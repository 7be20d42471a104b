/*
 * Runs an egg from Init to one of two ends. Update counts the timer down and calls Hatch at zero,
 * which removes the stored egg, creates the minion and announces it; OnDeath handles an egg killed
 * before that. _counting stops the timer in both cases, and EggDied is raised in both, so _hatched
 * is what tells them apart. Init must run first, since until then Update does nothing.
 */
#include "game/progression/nest/Egg.h"

#include <chrono>
#include <cmath>

#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/WorldText.h"
#include "framework/save/Save.h"
#include "framework/utils/Utils.h"
#include "game/actors/agents/AIAgent.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/utils/Colors.h"
#include "game/core/world/WorldObjectRegistry.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<Egg> registrar("Egg");
// These events are static and outlive a single egg, so their subscribers are dropped on a process
// reset.
const engine::ProcessReset reset{[] {
    Egg::EggCreated.Clear();
    Egg::EggDied.Clear();
}};

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

// Null while there is no progress save; the egg then hatches without touching a record.
VexaBaseSave* BaseRecord() {
    GameProgressSave* progress = Save::Instance().GetData<GameProgressSave>();
    return progress != nullptr ? &progress->GetBaseSave() : nullptr;
}
}  // namespace

engine::Event<Egg&> Egg::EggCreated;
engine::Event<Egg&> Egg::EggDied;

void Egg::Init(vexa::AgentType type, float duration) {
    _agentType = type;
    // A negative duration becomes 0, so the egg hatches on its first Update. The label rounds
    // down: 12.7 seconds shows 12. _displayTime must be set before ToggleLabel, which prints it.
    _timer = std::max(duration, 0.0f);
    _displayTime = static_cast<int>(std::floor(_timer));
    _counting = true;
    _hatched = false;
    SetActive(_goodState, true);
    SetActive(_brokenState, false);
    SetActive(_hatchAnim, false);
    ToggleLabel(true);
    ToggleActive(true);
    InitHealth();
    if (WorldObjectRegistry* registry = WorldObjectRegistry::Instance()) registry->Register<Egg>(this);
    // Raised last, so listeners get an egg with its timer, health and registration in place.
    EggCreated.Raise(*this);
}

engine::Color Egg::DamageColor() const {
    return Colors::eggDamageColor;
}

void Egg::Update() {
    if (!_counting || !IsAlive()) return;
    _timer -= engine::Time::deltaTime();
    const int shown = static_cast<int>(std::floor(std::max(_timer, 0.0f)));
    // The text is rebuilt only when the whole second changes, not every frame.
    if (shown != _displayTime) {
        _displayTime = shown;
        RefreshLabel();
    }
    if (_timer <= 0.0f) {
        Hatch();
        return;
    }
    engine::SceneObject* anim = _hatchAnim.Get();
    // With the default of 1 second the animation object comes on once 1 second or less is left;
    // activeSelf keeps it from being switched on again each frame.
    if (anim != nullptr && _timer - _hatchAnimDuration <= 0.0f && !anim->activeSelf()) anim->SetActive(true);
}

void Egg::RefreshLabel() {
    if (engine::WorldText* label = _timeLeftText.Get())
        label->SetText(Utils::TimespanToString(std::chrono::seconds(_displayTime), true, 2, false));
}

void Egg::Hatch() {
    _counting = false;
    _hatched = true;
    if (WorldObjectRegistry* registry = WorldObjectRegistry::Instance()) registry->Unregister<Egg>(this);
    // The paid egg leaves the record before its minion exists: whatever flush the minion's making sets off, a
    // restart never finds the egg still to hatch beside a minion it already gave (the unlocked minion is placed at
    // the nest then).
    if (VexaBaseSave* base = BaseRecord(); base != nullptr && base->RemoveEgg(_agentType))
        Save::Instance().SaveData<GameProgressSave>();
    AIAgent* agent = AIAgent::Create(_agentType, transform().position(), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    Hatched.Raise(agent);
    EggDied.Raise(*this);
    ToggleActive(false);
    SetActive(_hatchAnim, false);
    ShowBroken();
    ToggleLabel(false);
}

// The egg's record is left alone here; EggSpawner puts it back in the queue when it hears Died.
void Egg::OnDeath(const IAttackInfoProvider&) {
    _counting = false;
    if (WorldObjectRegistry* registry = WorldObjectRegistry::Instance()) registry->Unregister<Egg>(this);
    ShowBroken();
    ToggleLabel(false);
    EggDied.Raise(*this);
}

void Egg::ToggleLabel(bool on) {
    engine::WorldText* label = _timeLeftText.Get();
    if (label == nullptr) return;
    // A label on the egg's own object is emptied instead: switching that object off would stop the egg.
    if (&label->sceneObject() != &sceneObject()) label->sceneObject().SetActive(on);
    if (on)
        RefreshLabel();
    else
        label->SetText("");
}

void Egg::ShowBroken() {
    SetActive(_goodState, false);
    SetActive(_brokenState, true);
}

void Egg::Reflect(engine::TypeBuilder<Egg>& t) {
    t.Base<Target>()
        .Field("_timeLeftText", &Egg::_timeLeftText)
        .Field("_goodState", &Egg::_goodState)
        .Field("_brokenState", &Egg::_brokenState)
        .Field("_hatchAnim", &Egg::_hatchAnim)
        .Field("_hatchAnimDuration", &Egg::_hatchAnimDuration)
        .Field("_maxHealth", &Egg::_maxHealth);
}

}  // namespace vexa
