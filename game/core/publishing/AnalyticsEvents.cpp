#include "game/core/publishing/AnalyticsEvents.h"

#include "engine/core/ProcessState.h"

namespace vexa {

namespace {
const engine::ProcessReset reset{[] { AnalyticsEvents::ResetForTests(); }};
}

engine::Event<> AnalyticsEvents::PlayerStateLogged;
engine::Event<CurrencyType, int, const std::string&> AnalyticsEvents::CurrencyModifiedLogged;
engine::Event<int, const std::string&> AnalyticsEvents::HardCurrencyModifiedLogged;
engine::Event<const std::string&> AnalyticsEvents::PlayerDeathLogged;
engine::Event<const std::string&, int, int> AnalyticsEvents::UpgradeStartedLogged;
engine::Event<const std::string&, int, int> AnalyticsEvents::UpgradeFinishedLogged;

void AnalyticsEvents::ResetForTests() {
    PlayerStateLogged.Clear();
    CurrencyModifiedLogged.Clear();
    HardCurrencyModifiedLogged.Clear();
    PlayerDeathLogged.Clear();
    UpgradeStartedLogged.Clear();
    UpgradeFinishedLogged.Clear();
}

}  // namespace vexa
