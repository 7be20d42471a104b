/*
 * Adds up frame time and, once more than kInterval has gathered and the UI permits ads, makes one
 * request and keeps the remainder.
 */
#include "game/ui/topup/UIInterstitialChecker.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/ui/UIManager.h"
#include "game/core/services/The.h"
#include "publishing/AdsController.h"

namespace vexa {

void UIInterstitialChecker::Update() {
    Advance(engine::Time::deltaTime());
}

bool UIInterstitialChecker::Advance(float deltaTime) {
    _interstitialProgress += deltaTime;
    if (_interstitialProgress <= kInterval) return false;
    const UIManager* ui = The::TryUIManager();
    // Returns without touching the progress, so a wait behind a disallowed screen still counts. If
    // 12 seconds have gathered when ads are allowed again, one request goes out at once and 2
    // seconds remain.
    if (ui == nullptr || !ui->IsAdSaveUI()) return false;
    // A long frame keeps what it ran past the last whole interval.
    _interstitialProgress = std::fmod(_interstitialProgress, kInterval);
    AdsController::TryToShowInterstitial(kPlacement, false);
    return true;
}

void UIInterstitialChecker::Reflect(engine::TypeBuilder<UIInterstitialChecker>& t) {
    t.Field("_interstitialProgress", &UIInterstitialChecker::_interstitialProgress);
}

namespace {
const engine::TypeRegistrar<UIInterstitialChecker> registrar("UIInterstitialChecker");
}

}  // namespace vexa
