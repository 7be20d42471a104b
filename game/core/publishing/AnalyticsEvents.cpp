#include "game/core/publishing/AnalyticsEvents.h"

#include "engine/core/ProcessState.h"

namespace vexa {

namespace {
const engine::ProcessReset reset{[] { AnalyticsEvents::ResetForTests(); }};
}

engine::Event<> AnalyticsEvents::PlayerStateLogged;
engine::Event<CurrencyType, int, const std::string&> AnalyticsEvents::CurrencyModifiedLogged;
engine::Event<const std::string&> AnalyticsEvents::PlayerDeathLogged;

void AnalyticsEvents::ResetForTests() {
    PlayerStateLogged.Clear();
    CurrencyModifiedLogged.Clear();
    PlayerDeathLogged.Clear();
}

}  // namespace vexa
