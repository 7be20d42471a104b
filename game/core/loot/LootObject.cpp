/*
 * Takes a pickup from its pool to the currency counter. Init pops it out, Collect puts its worth
 * in the wallet and on reserve, and after a delay Travel gives the pickup back and sends off icons
 * that release the reserve. Between Collect and Travel the pending flag says that the pickup
 * itself answers for the reserved worth; an early return to the pool releases it instead. Init has
 * to run before Collect, because a new pickup refuses collection until then.
 */
#include "game/core/loot/LootObject.h"

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/core/BaseCameraManager.h"
#include "framework/core/PoolSystem.h"
#include "framework/ui/ICurrenciesHandler.h"
#include "framework/ui/UIManager.h"
#include "framework/utils/Random.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/LootDatabase.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/publishing/AnalyticsEvents.h"
#include "game/core/services/The.h"
#include "game/core/ui/FlyingCurrencyObject.h"
#include "game/core/ui/IQuestItemsHandler.h"

namespace vexa {

namespace {

// Finds the template a pickup was spawned from, which the pool needs to take it back; null if the
// resources, the database, the template or its component is absent.
LootObject* TemplateOf(CurrencyType type) {
    GameResources* resources = The::TryResources();
    LootDatabase* database = resources != nullptr ? resources->LootDatabase() : nullptr;
    engine::SceneObject* root = database != nullptr ? database->GetLootTemplate(type) : nullptr;
    return root != nullptr ? root->GetComponent<LootObject>() : nullptr;
}

bool CoinFlip() {
    return Random::Range(0, 2) == 0;
}

}  // namespace

void LootObject::OnSpawn() {
    sceneObject().SetActive(true);
}

void LootObject::OnReturn() {
    // Back in the pool before its flight (a pool reset): nothing will fly for what it holds on reserve.
    if (_travelPending) ReleasePendingReserve();
    // The delayed call to Travel is bound to this transform, so killing by target keeps it from
    // firing on a pickup that is already back in the pool.
    engine::Tweens::Kill(&transform());
    sceneObject().SetActive(false);
    Collected.Clear();
    _alreadyCounted = false;
}

void LootObject::Init(CurrencyType type, int worth, float scale, bool autoCollect, bool applyForce,
                      const std::string& source) {
    _source = source;
    _currencyType = type;
    _worth = worth;
    _autoCollect = autoCollect;
    _canBeCollected = true;
    _travelPending = false;
    // Travel switches the collider off and makes the body kinematic, so a reused pickup needs both
    // set again.
    if (engine::Collider* c = _collider.Get()) c->SetEnabled(true);
    engine::Rigidbody* body = _rigidbody.Get();
    if (body != nullptr) body->SetIsKinematic(!applyForce);

    transform().SetLocalScale(engine::Vector3(0.0f));
    engine::TransformTweens::Scale(transform(), scale, kScaleInSeconds).SetEase(engine::Ease::OutBack);

    if (applyForce) {
        // Each sideways speed is drawn as a size and given its sign by a coin flip, which keeps it
        // at least 0.5 away from zero: a draw of 1.2 becomes 1.2 or -1.2. The pickup therefore
        // never pops straight up.
        const float x = Random::Range(0.5f, 1.5f);
        const float z = Random::Range(0.5f, 1.5f);
        const float up = Random::Range(4.0f, 6.0f);
        const float sx = CoinFlip() ? 1.0f : -1.0f;
        const float sz = CoinFlip() ? 1.0f : -1.0f;
        if (body != nullptr) body->SetVelocity(engine::Vector3(sx * x, up, sz * z));
    }
    // Needs the type, worth and source stored above. An auto-collected pickup raises Collected
    // inside this call, so a subscriber has to be added before Init to hear it.
    if (autoCollect) Collect();
    SoundEffect::Play3D(_spawn.Get(), &transform());
}

void LootObject::Collect() {
    // Makes collection happen once per Init, however often this is called.
    if (!_canBeCollected) return;
    _canBeCollected = false;
    // Logged for already counted pickups too, so a drop of 5 is logged one unit at a time as its
    // pickups are collected.
    AnalyticsEvents::LogCurrencyModified(_currencyType, _worth, _source);
    if (!_alreadyCounted) {
        // The reserve goes first, so that whatever reacts to the wallet change already finds the
        // worth on reserve.
        Currencies::ModifyReserve(_currencyType, _worth);
        Currencies::ModifyCurrency(_currencyType, _worth, true);
    }
    _alreadyCounted = false;
    _travelPending = true;
    Collected.Raise();

    // Only auto-collected pickups wait a random time within the fly delay; the others are given a
    // delay of 0.
    const float wait = _autoCollect ? Random::Range(_flyDelay.x, _flyDelay.y) : 0.0f;
    // The delayed call holds a weak handle, which reads null if the pickup is destroyed during the
    // wait.
    const engine::Ref<LootObject> self(this);
    engine::Tweens::DelayedCall(
        wait,
        [self] {
            if (LootObject* pickup = self.Get()) pickup->Travel();
        },
        true)
        .SetTarget(&transform());
}

// Clears the flag along with the release, so the same worth cannot leave the reserve twice.
void LootObject::ReleasePendingReserve() {
    _travelPending = false;
    Currencies::ModifyReserve(_currencyType, -_worth);
}

void LootObject::Travel() {
    if (engine::Rigidbody* body = _rigidbody.Get()) body->SetIsKinematic(true);
    if (engine::Collider* c = _collider.Get()) c->SetEnabled(false);
    // Remembered and cleared before the pool return below: OnReturn would otherwise see the flag
    // and release the worth, and the icons would then release it again.
    const bool pending = _travelPending;
    _travelPending = false;  // the icons take the reserve over from here

    PoolSystem* pools = The::TryPoolSystem();
    LootObject* original = TemplateOf(_currencyType);
    // The template itself is never handed to the pool; it is only hidden, as is a pickup without a
    // pool or a template.
    if (pools != nullptr && original != nullptr && original != this) {
        pools->Return(original, this);
    } else {
        sceneObject().SetActive(false);
    }
    // Where it was: the hidden pickup may be handed out again before the sound ends.
    SoundEffect::Play3D(_collect.Get(), transform().position());
    // OnReturn leaves the type and worth untouched, so they can still be read here. Nothing flies
    // if the worth was not pending.
    if (pending) FlyIcons();
}

void LootObject::FlyIcons() {
    // Copied to locals because the callbacks below run later, when this pickup may already carry
    // another currency and worth.
    const CurrencyType type = _currencyType;
    const int worth = _worth;
    engine::Transform& from = _visualHolder.Get() != nullptr ? *_visualHolder.Get() : transform();
    BaseCameraManager* cameras = The::TryInternalCameraManager();
    // Without a camera manager the icons start from the UI origin.
    const engine::Vector3 uiPos =
        cameras != nullptr ? cameras->WorldPosToUIPos(from.position(), false) : engine::Vector3(0.0f);
    UIManager* ui = The::TryUIManager();
    ICurrenciesHandler* bar = ui != nullptr ? ui->CurrenciesHandler() : nullptr;
    // A currency without a counter on the bar (a quest item) flies to the gameplay panel's strip; with neither
    // shown it lands at once.
    IResourceTarget<int>* target = bar != nullptr ? bar->GetCurrencyDisplay<int>(type) : nullptr;
    if (target == nullptr) {
        IQuestItemsHandler* strip = IQuestItemsHandler::Current();
        target = strip != nullptr ? strip->GetQuestItemDisplay(type) : nullptr;
    }
    if (target == nullptr) {
        // With no icons to wait for, the whole worth leaves the reserve here.
        Currencies::ModifyReserve(type, -worth);
        return;
    }
    std::shared_ptr<FlyingUIObject::FlyTracker> tracker = FlyingCurrencyObject::Create(
        type, kFlySettings, uiPos, *target, worth, worth, false, true, bar != nullptr ? bar->Transform() : nullptr);
    // Each icon hands back what it carries as it lands; what no icon carries (one that could not be made) goes back
    // once the batch is in, which for a batch of none is at once.
    auto released = std::make_shared<int>(0);
    tracker->OnArrive([type, released, sound = _uiCount](FlyingUIObject& icon) {
        auto* currency = dynamic_cast<FlyingCurrencyObject*>(&icon);
        // An icon of another kind carries no value of its own and counts as 1.
        const int value = currency != nullptr ? currency->value() : 1;
        *released += value;
        Currencies::ModifyReserve(type, -value);
        SoundEffect::Play2D(sound.Get());
    });
    tracker->OnArriveAll([type, worth, released](FlyingUIObject*) {
        // With a worth of 10 and icons that brought 7, the last 3 leave the reserve here. If the
        // icons brought everything, nothing is left to release.
        if (worth > *released) Currencies::ModifyReserve(type, -(worth - *released));
        *released = worth;
    });
}

void LootObject::Reflect(engine::TypeBuilder<LootObject>& t) {
    // The collectable, counted and pending flags are left out, being state of a single use rather
    // than set-up.
    t.Field("_rigidbody", &LootObject::_rigidbody)
        .Field("_collider", &LootObject::_collider)
        .Field("_visualHolder", &LootObject::_visualHolder)
        .Field("_icon", &LootObject::_icon)
        .Field("_spawn", &LootObject::_spawn)
        .Field("_collect", &LootObject::_collect)
        .Field("_uiCount", &LootObject::_uiCount)
        .Field("_flyDelay", &LootObject::_flyDelay)
        .Field("_currencyType", &LootObject::_currencyType)
        .Field("_worth", &LootObject::_worth)
        .Field("_autoCollect", &LootObject::_autoCollect)
        .Field("_source", &LootObject::_source);
}

namespace {
const engine::TypeRegistrar<LootObject> registrar("LootObject");
}

}  // namespace vexa
