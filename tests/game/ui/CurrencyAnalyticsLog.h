// The analytics' currency movements as lines a test can compare: "TYPE AMOUNT SOURCE" for a currency (its number),
// "gems AMOUNT SOURCE" for the hard currency. Listens from Start until Stop or its end.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/publishing/AnalyticsEvents.h"

namespace vexa::test {

class CurrencyAnalyticsLog {
public:
    void Start(std::vector<std::string>& into) {
        currency_ = AnalyticsEvents::CurrencyModifiedLogged.Subscribe(
            [&into](CurrencyType type, int amount, const std::string& source) {
                into.push_back(std::to_string(static_cast<int>(type)) + " " + std::to_string(amount) + " " + source);
            });
        gems_ = AnalyticsEvents::HardCurrencyModifiedLogged.Subscribe([&into](int amount, const std::string& source) {
            into.push_back("gems " + std::to_string(amount) + " " + source);
        });
    }
    void Stop() {
        currency_.Reset();
        gems_.Reset();
    }

private:
    engine::Subscription currency_;
    engine::Subscription gems_;
};

}  // namespace vexa::test
