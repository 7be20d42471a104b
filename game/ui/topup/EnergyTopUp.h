// The two ways to more energy that the hunt screens offer while an ad's reward would fit under the cap: the gem
// top-up pop-up or a rewarded ad, by remote setting.
#pragma once

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace vexa {

class AdFetcher;

class EnergyTopUp {
public:
    static constexpr const char* AdId = "ad_rew_energy_boost";

    static bool OffersMoreEnergy(int energy);
    // Shows the gem button or the ad button, and readies the ad.
    static void SetupButtons(engine::SceneObject* getMore, engine::SceneObject* adButton, engine::Text* adLabel,
                             AdFetcher* fetcher);
    static void OpenTopUp();
    // Without a fetched ad the fetcher answers for itself; the energy comes only with a watched ad.
    static void WatchAd(AdFetcher* fetcher);
};

}  // namespace vexa
