/*
 * Turns a tap into a deposit made at once, while the display catches up as the icons land. OnClick
 * pays the action and opens a batch, Fly sends the icons, and SettleBatch closes the batch and
 * reports an entry paid in full. The label and the complete look show the deposited total less
 * what is reserved, so a reservation must be in place before a redraw and gone before the entry
 * can count as met.
 */
#include "game/ui/buildings/UIPaymentRequirementCell.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/ui/UIManager.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/services/The.h"
#include "game/core/ui/FlyingCurrencyObject.h"
#include "game/core/utils/TextFormat.h"
#include "game/progression/buildings/BuildingAction.h"

namespace vexa {

namespace {

const engine::TypeRegistrar<UIPaymentRequirementCell> registrar("UIPaymentRequirementCell");

// The bar's counter of the currency; the bar itself for a currency without one (the quest items' strip is the
// gameplay screen's); the origin without a bar.
engine::Vector3 FlySource(CurrencyType type) {
    UIManager* ui = The::TryUIManager();
    ICurrenciesHandler* bar = ui != nullptr ? ui->CurrenciesHandler() : nullptr;
    if (bar == nullptr) return engine::Vector3(0.0f);
    if (IResourceTarget<int>* counter = bar->GetCurrencyDisplay<int>(type)) return counter->Position();
    engine::Transform* node = bar->Transform();
    return node != nullptr ? node->position() : engine::Vector3(0.0f);
}

}  // namespace

int UIPaymentRequirementCell::Deposited() const {
    const BuildingAction* owner = action.Get();
    return owner != nullptr ? owner->GetResourcePaidAmount(_requirementIndex) : 0;
}

void UIPaymentRequirementCell::Setup(const SetupInfo& info) {
    // The base Setup ends in the virtual Refresh, which reads the amounts through this index, so
    // the index has to be set first.
    _requirementIndex = info.index;
    UIRequirementCell::Setup(info);
    // Icons still flying settle the look when they land.
    if (reserved() == 0) CheckCompleteState();
}

int UIPaymentRequirementCell::GetRequiredAmount() const {
    const BuildingAction* owner = action.Get();
    return owner != nullptr ? owner->GetCurrencyRequirementByIndex(_requirementIndex) : 0;
}

std::string UIPaymentRequirementCell::GetRequirementLabel() const {
    // With 30 of 50 deposited and 10 of those still flying, this reads 20/50.
    return TextFormat::Fill(RequirementLabelFormat,
                            {std::to_string(Deposited() - reserved()), std::to_string(GetRequiredAmount())});
}

engine::Color UIPaymentRequirementCell::GetLabelColor() const {
    // Deposits are partial, so one owned unit is enough for green. Icons in the air count as
    // owned, which keeps the label from turning red before the last of them land.
    return Currencies::Get(currencyType) + reserved() <= 0 ? redColor : greenColor;
}

void UIPaymentRequirementCell::Refresh() {
    UIRequirementCell::Refresh();
    if (SwapperHandler* swapper = _buttonGraphicSwapper.Get()) swapper->Swap(Currencies::Get(currencyType) > 0 ? 1 : 0);
}

void UIPaymentRequirementCell::CheckCompleteState() {
    // A full deposit is not met while part of it flies: 50 paid of 50 with 10 in the air compares
    // 40 with 50.
    _requirementMet = Deposited() - reserved() >= GetRequiredAmount();
    if (engine::SceneObject* progress = _stateProgress.Get()) progress->SetActive(!_requirementMet);
    if (engine::SceneObject* complete = _stateComplete.Get()) complete->SetActive(_requirementMet);
}

void UIPaymentRequirementCell::OnClick() {
    BuildingAction* owner = action.Get();
    if (owner == nullptr) return;
    const int owned = Currencies::Get(currencyType);
    if (owned <= 0) {
        // With an empty wallet the tap can only point to a source, and it does so only while the
        // entry is still short.
        if (!owner->PaidEnoughResource(_requirementIndex)) ShowSourceOrRefuse();
        return;
    }
    // Owning 80 with 30 of 50 already deposited gives 20. A fully paid entry gives zero and stops
    // at the next check.
    const int amount = std::min(owned, GetRequiredAmount() - Deposited());
    if (amount <= 0) return;
    // Reserved before the deposit, so the label the wallet change redraws still shows the amount as on its way.
    int batch = _batches.Begin(amount);
    // What the action really took is read from the change in its total. If 20 was asked and 15
    // taken, the batch of 20 is closed and one of 15 opened in its place.
    const int before = Deposited();
    owner->PayResource(_requirementIndex, amount);
    const int paid = Deposited() - before;
    if (paid != amount) {
        // The action took less (or nothing): only what it took flies.
        _batches.Complete(batch);
        if (paid <= 0) {
            // The label may have been redrawn with the reservation just dropped, so it is drawn
            // again.
            Refresh();
            return;
        }
        batch = _batches.Begin(paid);
    }
    Fly(batch, paid);
}

void UIPaymentRequirementCell::Fly(int batch, int amount) {
    // The amount is positive here, so there is at least one icon to divide by. For 120 the cap
    // gives 50 icons with a share of 2: 100 arrives icon by icon, and the last 20 is settled with
    // the whole batch.
    const int icons = std::min(amount, kMaxIcons);
    const int share = amount / icons;
    SetLabel();
    std::shared_ptr<FlyingUIObject::FlyTracker> tracker = FlyingCurrencyObject::Create(
        currencyType, kFlySettings, FlySource(currencyType), *this, amount, icons, false, false, nullptr);
    // When no icon could fly the batch has landed already and settles at once: the deposit is made.
    const engine::Ref<UIPaymentRequirementCell> self(*this);
    // The cell can be gone before its icons land, so the callbacks hold a reference they check
    // instead of a bare pointer.
    tracker->OnArrive([self, batch, share](FlyingUIObject&) {
        if (UIPaymentRequirementCell* cell = self.Get()) {
            cell->_batches.Arrive(batch, share);
            cell->SetLabel();
        }
    });
    tracker->OnArriveAll([self, batch](FlyingUIObject*) {
        if (UIPaymentRequirementCell* cell = self.Get()) cell->SettleBatch(batch);
    });
}

void UIPaymentRequirementCell::SettleBatch(int batch) {
    // Closed first, because the label and the completion check below both read the reserved
    // amount.
    _batches.Complete(batch);
    SetLabel();
    Refresh();
    CheckCompleteState();
    // With two batches in the air, the first to settle still finds the other reserved, so the
    // callback waits for the last one.
    if (_requirementMet && _onPaidInFull) _onPaidInFull();
}

engine::Vector3 UIPaymentRequirementCell::Position() const {
    const engine::Transform* node = LabelTransform();
    return node != nullptr ? node->position() : transform().position();
}

void UIPaymentRequirementCell::Reserve(int value) {
    _targetReserved += std::max(0, value);
}

void UIPaymentRequirementCell::Release(int value, bool) {
    // Releasing more than was reserved stops at zero, so the label cannot show more than was
    // deposited.
    _targetReserved = std::max(0, _targetReserved - value);
    SetLabel();
}

void UIPaymentRequirementCell::Reflect(engine::TypeBuilder<UIPaymentRequirementCell>& t) {
    t.Base<UIRequirementCell>()
        .Field("_stateProgress", &UIPaymentRequirementCell::_stateProgress)
        .Field("_stateComplete", &UIPaymentRequirementCell::_stateComplete)
        .Field("_buttonGraphicSwapper", &UIPaymentRequirementCell::_buttonGraphicSwapper);
}

}  // namespace vexa
