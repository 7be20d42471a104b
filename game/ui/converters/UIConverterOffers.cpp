/*
 * Opens the converter screen's two pop-ups, for skipping time and for topping up inputs. OfferSkip
 * checks that the conversion is still running, then InitSkipPopup gives the pop-up callbacks that
 * ask the converter again on each call. That matters because the pop-up can stay open after the
 * conversion or the converter itself is gone.
 */
#include "game/ui/converters/UIConverterOffers.h"

#include <memory>

#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/ui/PopupSettings.h"
#include "framework/ui/UIManager.h"
#include "game/core/remote/Remote.h"
#include "game/core/services/The.h"
#include "game/progression/converters/ResourceConverter.h"
#include "game/ui/popups/UISkipTimePopup.h"
#include "game/ui/topup/UITopUpResourcesPopup.h"

namespace vexa {

void UIConverterOffers::OfferSkip(ResourceConverter& owner, CurrencyType conversion) {
    UIManager* ui = The::TryUIManager();
    // A conversion that has finished but is still marked as started has no time left to sell, so
    // both tests are needed.
    if (ui == nullptr || !owner.IsConversionStarted(conversion) || owner.HasConversionFinished(conversion)) return;
    auto settings = std::make_shared<PopupSettings>();
    settings->Animate().ShowOnTop();
    if (UISkipTimePopup* popup = ui->ShowPopup<UISkipTimePopup>(settings)) InitSkipPopup(*popup, owner, conversion);
}

void UIConverterOffers::OfferTopUp(const std::vector<CurrencyType>& inputs) {
    UIManager* ui = The::TryUIManager();
    // With no inputs there is nothing to top up, so no pop-up opens.
    if (ui == nullptr || inputs.empty()) return;
    if (UITopUpResourcesPopup* popup = ui->ShowPopup<UITopUpResourcesPopup>()) popup->Init(inputs, nullptr);
}

void UIConverterOffers::InitSkipPopup(UISkipTimePopup& popup, ResourceConverter& owner, CurrencyType conversion) {
    engine::Ref<ResourceConverter> ref(&owner);
    // A conversion claimed or restarted meanwhile is no longer the one offered: only a running one is shortened.
    auto running = [ref, conversion]() -> ResourceConverter* {
        ResourceConverter* c = ref.Get();
        return c != nullptr && c->IsConversionStarted(conversion) ? c : nullptr;
    };
    // Each callback copies the check above and the conversion type, since the callbacks outlive
    // this call. When the check fails, the time and progress read as zero and the two boosts do
    // nothing.
    popup.Init(
        [running, conversion] {
            ResourceConverter* c = running();
            return c != nullptr ? c->GetSecondsRemaining(conversion) : 0;
        },
        [running, conversion] {
            ResourceConverter* c = running();
            return c != nullptr ? c->GetProgress(conversion) : 0.0f;
        },
        [running, conversion] {
            // The boost's size is read from the remote settings when this callback runs, not when
            // the pop-up opens.
            if (ResourceConverter* c = running())
                c->BoostConversionTimer(conversion, Remote::BuildingActionTimerAdBoost());
        },
        [running, conversion](int seconds) {
            if (ResourceConverter* c = running()) c->BoostConversionTimer(conversion, seconds);
        });
}

void UIConverterOffers::Reflect(engine::TypeBuilder<UIConverterOffers>&) {}

namespace {
const engine::TypeRegistrar<UIConverterOffers> registrar("UIConverterOffers");
}

}  // namespace vexa
