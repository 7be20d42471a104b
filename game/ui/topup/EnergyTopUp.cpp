/*
 * Decides whether and how extra energy is offered, reading limits, reward and mode from Remote at
 * each call and keeping no state. In ad mode SetupButtons binds the fetcher to the energy
 * placement that WatchAd later plays.
 */
#include "game/ui/topup/EnergyTopUp.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIManager.h"
#include "game/core/energy/EnergyGenerator.h"
#include "game/core/remote/Remote.h"
#include "game/core/services/The.h"
#include "game/ui/topup/AdFetcher.h"
#include "game/ui/topup/UITopUpResourcesPopup.h"

namespace vexa {

// With a cap of 100 and a reward of 20, 80 energy still gets the offer (100 >= 100) and 81 does
// not.
bool EnergyTopUp::OffersMoreEnergy(int energy) {
    return Remote::MaxEnergy() >= energy + Remote::EnergyAdReward();
}

void EnergyTopUp::SetupButtons(engine::SceneObject* getMore, engine::SceneObject* adButton, engine::Text* adLabel,
                               AdFetcher* fetcher) {
    const bool byGems = Remote::TopUpResourcesByGems();
    if (getMore != nullptr) getMore->SetActive(byGems);
    if (adButton != nullptr) adButton->SetActive(!byGems);
    if (byGems) return;
    if (adLabel != nullptr) adLabel->SetText("GET + " + std::to_string(Remote::EnergyAdReward()));
    if (fetcher != nullptr) fetcher->Init(AdId);
}

void EnergyTopUp::OpenTopUp() {
    UIManager* ui = The::TryUIManager();
    if (ui == nullptr) return;
    // The condition is passed as a function, so the pop-up can test the energy as it stands at
    // each call.
    if (auto* popup = ui->ShowPopup<UITopUpResourcesPopup>())
        popup->Init({CurrencyType::Energy}, [] { return EnergyGenerator::IsMaxEnergy(); });
}

void EnergyTopUp::WatchAd(AdFetcher* fetcher) {
    if (fetcher == nullptr) return;
    if (!fetcher->IsAdFetched()) {
        fetcher->OnTryToInvokeButton();
        return;
    }
    // The callback captures nothing, so it does not depend on the fetcher or its screen still
    // existing when the ad ends.
    fetcher->WatchAd([](bool watched) {
        if (watched) EnergyGenerator::ModifyEnergy(Remote::EnergyAdReward(), "energy_ad_reward");
    });
}

}  // namespace vexa
