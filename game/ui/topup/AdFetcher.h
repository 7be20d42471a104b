// `AdFetcher`: the part behind every rewarded-ad button: binds the button to a rewarded placement, asks the
// publisher whether an ad is ready, plays it, and floats "Ad is not ready" from the button otherwise.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/RectTransform.h"

namespace vexa {

class AdFetcher : public engine::Component {
public:
    static constexpr const char* kNotReadyText = "Ad is not ready";
    static constexpr float kNotReadyRise = 60.0f;
    static constexpr float kNotReadyDuration = 1.0f;

    void Init(const std::string& id);
    // Re-reads whether the placement has an ad; buttons ask on every press.
    bool CheckState();
    void OnTryToInvokeButton();
    // The callback hears whether the ad was watched to its reward; only then may a caller grant it.
    void WatchAd(std::function<void(bool)> onFinished);
    bool IsAdFetched() const;

    const std::string& adId() const { return _adId; }
    bool available() const { return _available; }

    static void Reflect(engine::TypeBuilder<AdFetcher>& t);

private:
    void ShowFetchedState();

    engine::Ref<engine::RectTransform> _fetchedState;
    engine::Ref<engine::RectTransform> _fetchingState;
    bool _available = false;
    std::string _adId;
};

}  // namespace vexa
