/*
 * Splits a currency value over a batch of pooled icons and flies them to one target under a shared
 * tracker. Create spawns the icons first, builds the tracker from their count, puts their shares
 * on the wallet's reserve if asked, and only then launches them. A landed icon drops its tracker
 * and goes back to the pool under the template looked up by its currency type.
 */
#include "game/core/ui/FlyingCurrencyObject.h"

#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "framework/core/PoolSystem.h"
#include "framework/ui/UIManager.h"
#include "game/core/config/FlyingObjectDatabase.h"
#include "game/core/config/GameResources.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/services/The.h"

namespace vexa {

namespace {

PoolSystem* EffectPool() {
    UIManager* ui = The::TryUIManager();
    return ui != nullptr ? ui->VFXPool() : nullptr;
}

FlyingObjectDatabase* Database() {
    GameResources* resources = The::TryResources();
    return resources != nullptr ? resources->FlyingObjects() : nullptr;
}

FlyingCurrencyObject* SpawnIcon(CurrencyType type, engine::Transform* parent) {
    PoolSystem* pool = EffectPool();
    FlyingCurrencyObject* original = FlyingCurrencyObject::GetTemplate(type);
    if (pool == nullptr || original == nullptr) return nullptr;
    FlyingCurrencyObject* icon = pool->Spawn(original, 1, 1);
    if (icon != nullptr && parent != nullptr) icon->transform().SetParent(parent);
    return icon;
}

}  // namespace

// Null when there is no database, when it has no template for the type, or when the template lacks
// this component.
FlyingCurrencyObject* FlyingCurrencyObject::GetTemplate(CurrencyType type) {
    FlyingObjectDatabase* database = Database();
    engine::SceneObject* root = database != nullptr ? database->GetFlyingObjectTemplate(type) : nullptr;
    return root != nullptr ? root->GetComponent<FlyingCurrencyObject>() : nullptr;
}

std::shared_ptr<FlyingUIObject::FlyTracker> FlyingCurrencyObject::Create(
    CurrencyType currencyType, const std::string& settingsId, const engine::Vector3& fromUiPos,
    IResourceTarget<int>& target, int value, int amount, bool reserve, bool, engine::Transform* parent) {
    struct Flight {
        FlyingCurrencyObject* icon;
        int share;
        int index;
    };
    // The icons are made first, so that the tracker counts only those that fly and its completion cannot wait for
    // one that never came.
    std::vector<Flight> flights;
    auto make = [&](int share, int index) {
        if (FlyingCurrencyObject* icon = SpawnIcon(currencyType, parent)) flights.push_back({icon, share, index});
    };
    if (value > 0) {
        int share = 0;
        // With a value of 10 and an amount of 4, three icons carry 10 / 4 = 2 each and the last
        // carries 10 - 2 * 3 = 4, so the shares add up to the value. Below 2 a single icon with
        // index 0 carries it all.
        if (amount >= 2) {
            share = value / amount;
            for (int i = 0; i < amount - 1; ++i)
                make(share, i);
        }
        const int rest = amount >= 2 ? value - share * (amount - 1) : value;
        if (rest >= 1) make(rest, amount >= 2 ? amount - 1 : 0);
    }

    FlyingObjectDatabase* database = Database();
    const FlySettings* found = database != nullptr ? database->GetFlySettings(settingsId) : nullptr;
    auto tracker =
        std::make_shared<FlyTracker>(static_cast<int>(flights.size()), found != nullptr ? *found : FlySettings{});
    // The reserve is raised and the releasing callback attached before the launch loop, so no icon
    // can release a share that was not yet reserved.
    if (reserve) {
        // Only what is in the air is held back, so an icon that could not be made never holds its share.
        int carried = 0;
        for (const Flight& flight : flights)
            carried += flight.share;
        if (carried > 0) Currencies::ModifyReserve(currencyType, carried);
        tracker->OnArrive([](FlyingUIObject& icon) { icon.Release(); });
    }
    for (const Flight& flight : flights)
        flight.icon->Fly(currencyType, tracker, fromUiPos, flight.share, flight.index, target);
    return tracker;
}

void FlyingCurrencyObject::Fly(CurrencyType currencyType, std::shared_ptr<FlyTracker> tracker,
                               const engine::Vector3& uiPos, int value, int index, IResourceTarget<int>& target) {
    // Set before the base flight starts, because Release and OnArrived read both, and a pooled
    // icon still holds those of its last flight.
    _currencyType = currencyType;
    _value = value;
    Init(index, std::move(tracker));
    FlyingUIObject::Fly(uiPos, target);
}

void FlyingCurrencyObject::Release() {
    // Takes back exactly the share that Create added for this icon, so the reserve is level again
    // once the whole batch has landed.
    Currencies::ModifyReserve(_currencyType, -_value);
}

void FlyingCurrencyObject::OnArrived() {
    FlyingUIObject::OnArrived();
    // Dropped after the base has handled the arrival and before the return, so an icon resting in
    // the pool holds on to no finished batch.
    _tracker.reset();
    PoolSystem* pool = EffectPool();
    if (FlyingCurrencyObject* original = GetTemplate(_currencyType); pool != nullptr && original != nullptr)
        pool->Return(original, this);
}

void FlyingCurrencyObject::Reflect(engine::TypeBuilder<FlyingCurrencyObject>& t) {
    t.Base<FlyingUIObject>();
}

namespace {
const engine::TypeRegistrar<FlyingCurrencyObject> registrar("FlyingCurrencyObject");
}

}  // namespace vexa
