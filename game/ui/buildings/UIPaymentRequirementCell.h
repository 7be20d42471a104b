// `UIPaymentRequirementCell`: one entry of a deposit-paid requirement. A tap deposits what the player has, up to
// what the entry still needs, and flies the icons from the currency bar into the cell; the label counts up as they
// land, and the complete look shows once the entry is paid and nothing is in the air.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "framework/anim/SwapperHandler.h"
#include "framework/ui/IResourceTarget.h"
#include "game/progression/buildings/PaymentBatches.h"
#include "game/ui/buildings/UIRequirementCell.h"

namespace vexa {

class UIPaymentRequirementCell : public UIRequirementCell, public IResourceTarget<int> {
public:
    static constexpr const char* RequirementLabelFormat = "{0}/{1}";
    static constexpr int kMaxIcons = 50;
    static constexpr const char* kFlySettings = "default_ui";

    void Setup(const SetupInfo& info) override;
    void OnClick() override;
    void Refresh() override;
    std::string GetRequirementLabel() const override;
    engine::Color GetLabelColor() const override;
    int GetRequiredAmount() const override;

    // IResourceTarget
    engine::Vector3 Position() const override;
    void Reserve(int value) override;
    void Release(int value, bool animate = false) override;

    void SetOnPurchasedCallback(std::function<void()> callback) { _onPaidInFull = std::move(callback); }

    // Deposited and still flying to this cell.
    int reserved() const { return _batches.Reserved() + _targetReserved; }
    bool requirementMet() const { return _requirementMet; }
    int requirementIndex() const { return _requirementIndex; }
    bool InFlight() const { return reserved() > 0 || _batches.InFlight(); }
    bool completeShown() const { return _stateComplete.Get() != nullptr && _stateComplete.Get()->activeSelf(); }

    static void Reflect(engine::TypeBuilder<UIPaymentRequirementCell>& t);

private:
    void CheckCompleteState();
    void Fly(int batch, int amount);
    // Every icon of the batch has landed (or none could fly).
    void SettleBatch(int batch);
    int Deposited() const;

    engine::Ref<engine::SceneObject> _stateProgress;
    engine::Ref<engine::SceneObject> _stateComplete;
    engine::Ref<SwapperHandler> _buttonGraphicSwapper;
    int _requirementIndex = 0;
    bool _requirementMet = false;
    std::function<void()> _onPaidInFull;
    // Each tap's amount still in the air, kept apart so one batch landing never releases another's.
    PaymentBatches _batches;
    // What flights that reserve on the target itself hold back.
    int _targetReserved = 0;
};

}  // namespace vexa
