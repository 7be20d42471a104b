/*
 * Fills the panel of one converter, shows and hides it with a scale animation, and keeps it over
 * the building on screen. Init must run first: it stores the owner, picks the first unlocked input
 * currency and builds the rows, each of which then works with the converter by itself. That input
 * currency decides what the get-more and ad buttons display and what a watched ad pays. ToggleShow
 * only animates the content object, whose active flag is also what IsShown reports and what
 * LateUpdate checks before moving the panel.
 */
#include "game/progression/converters/UIResourceConverter.h"

#include <algorithm>

#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/BaseCameraManager.h"
#include "framework/core/IPublisher.h"
#include "framework/ui/IAudioProvider.h"
#include "framework/ui/UIManager.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/LootDatabase.h"
#include "game/core/config/SpriteRefs.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/publishing/AnalyticsEvents.h"
#include "game/core/remote/Remote.h"
#include "game/core/services/The.h"
#include "game/core/ui/FloatingUITextManager.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/utils/TextFormat.h"
#include "game/progression/converters/IConverterOffers.h"
#include "game/progression/converters/ResourceConverter.h"
#include "game/progression/converters/UIResourceConverterField.h"
#include "publishing/AdsController.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UIResourceConverter> registrar("UIResourceConverter");

constexpr const char* kNotReadyText = "Ad is not ready";
constexpr float kNotReadyRise = 60.0f;
constexpr float kNotReadySeconds = 1.0f;
constexpr const char* kAdSource = "ad_extra_resource";
constexpr float kAnimDuration = 0.3f;

// Leaves the image as it is when the resources or the loot database are not available yet.
void SetIcon(const engine::Ref<engine::Image>& image, CurrencyType type) {
    GameResources* resources = The::TryResources();
    const LootDatabase* loot = resources != nullptr ? resources->LootDatabase() : nullptr;
    if (engine::Image* target = image.Get(); target != nullptr && loot != nullptr)
        target->SetSprite(SpriteRefs::Resolve(loot->GetResourceIcon(type)));
}

void Show(const engine::Ref<engine::SceneObject>& object, bool on) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(on);
}
}  // namespace

void UIResourceConverter::Init(ResourceConverter* owner) {
    _owner = owner;
    _initialized = true;
    if (engine::Text* label = _nameLabel.Get()) label->SetText(owner != nullptr ? owner->Name() : "");
    if (engine::Image* icon = _icon.Get(); icon != nullptr && owner != nullptr)
        icon->SetSprite(SpriteRefs::Resolve(owner->Icon()));
    // Reset before the search, so a panel given a new owner does not keep the input of the
    // previous one when all conversions are locked.
    _firstConversionInputType = CurrencyType::Meat;
    if (owner != nullptr) {
        for (const ConverterData::Conversion& conversion : owner->GetConversionDatas()) {
            if (conversion.Locked()) continue;
            _firstConversionInputType = conversion.input.type;
            break;
        }
    }
    // Has to follow the search above, because the icons and the ad reward are looked up by the
    // first input type.
    SetUpGetMore();
    engine::SceneObject* layout = _converterFieldLayout.Get();
    const engine::Template* row = _converterFieldTemplate.Get();
    if (layout == nullptr || owner == nullptr) return;
    // A copy of the child list, since destroying rows while walking the layout's own list could
    // change it under the loop.
    const std::vector<engine::Transform*> rows = layout->transform().children();
    for (engine::Transform* child : rows)
        engine::Object::Destroy(&child->sceneObject());
    // Checked only after the old rows are gone: without a row template the panel ends up empty
    // rather than showing rows of an earlier owner.
    if (row == nullptr) return;
    for (const ConverterData::Conversion& conversion : owner->GetConversionDatas()) {
        engine::SceneObject* copy = engine::Instantiate(*row, &layout->transform());
        // A row is tied to its conversion by the result currency alone, the same key the converter
        // uses for its lookups, so two conversions of one converter cannot pay the same currency
        // and still be told apart.
        if (auto* field = copy != nullptr ? copy->GetComponent<UIResourceConverterField>() : nullptr)
            field->Init(owner, conversion.result.type);
    }
}

void UIResourceConverter::SetUpGetMore() {
    // Only one of the two buttons is shown at a time. With gem top-ups on, the ad reward is not
    // even read.
    if (Remote::TopUpResourcesByGems()) {
        Show(_getResourceAdButton, false);
        Show(_getMoreButton, true);
        SetIcon(_getMoreResourceIcon, _firstConversionInputType);
        return;
    }
    Show(_getMoreButton, false);
    const int reward = Remote::GetCurrencyAdReward(_firstConversionInputType);
    // A reward of 0 or less means no ad for this currency: the button is hidden and its icon and
    // label are left alone.
    Show(_getResourceAdButton, reward > 0);
    if (reward <= 0) return;
    SetIcon(_getResourceAdIcon, _firstConversionInputType);
    if (engine::Text* label = _getResourceAdLabel.Get()) label->SetText(TextFormat::Fill("GET + {0}", reward));
}

void UIResourceConverter::OnClickGetMore() {
    const ResourceConverter* owner = _owner.Get();
    if (owner == nullptr) return;
    // Two unlocked conversions with the same input put that currency in the list twice; it is
    // passed on without removing duplicates.
    std::vector<CurrencyType> inputs;
    for (const ConverterData::Conversion& conversion : owner->GetConversionDatas())
        if (!conversion.Locked()) inputs.push_back(conversion.input.type);
    if (inputs.empty()) return;
    if (IConverterOffers* offers = IConverterOffers::Find()) offers->OfferTopUp(inputs);
}

void UIResourceConverter::OnClickWatchAd() {
    const std::string placement = Remote::GetResourceRewardedId(_firstConversionInputType);
    const IPublisher* publisher = The::Publisher();
    // A missing publisher is treated like an ad that has not loaded, so the player gets the same
    // floating text in both cases.
    if (publisher == nullptr || !publisher->IsRewardedAvailable(placement)) {
        const engine::SceneObject* button = _getResourceAdButton.Get();
        if (FloatingUITextManager* texts = The::TryFloatingUIText(); texts != nullptr && button != nullptr)
            texts->Spawn(kNotReadyText, button->transform().position(), kNotReadyRise, kNotReadySeconds);
        return;
    }
    // The ad ends frames later, maybe after the panel closed: the reward offered is still given.
    engine::Ref<UIResourceConverter> self(this);
    // Copied now, because Init may give the panel another owner and another first input before the
    // ad ends.
    const CurrencyType currency = _firstConversionInputType;
    AdsController::ShowRewarded(placement, [self, currency](bool watched) {
        // An ad closed early pays nothing and is not logged.
        if (!watched) return;
        const int reward = Remote::GetCurrencyAdReward(currency);
        if (reward <= 0) return;
        AnalyticsEvents::LogCurrencyModified(currency, reward, kAdSource);
        // The wallet is credited without touching the panel. The panel is only needed for the spot
        // the currency flies from, which falls back to the zero point when the panel or its icon
        // is gone.
        Currencies::ModifyCurrency(currency, reward, true);
        const UIResourceConverter* panel = self.Get();
        const engine::Image* icon = panel != nullptr ? panel->_getResourceAdIcon.Get() : nullptr;
        GameUtils::SpawnUICurrency(currency, icon != nullptr ? icon->transform().position() : engine::Vector3(0.0f),
                                   reward, {}, false);
    });
}

void UIResourceConverter::ToggleShow(bool value) {
    if (engine::SceneObject* content = _content.Get()) PlayShowHide(*content, value);
    UIManager* ui = The::TryUIManager();
    if (IAudioProvider* audio = ui != nullptr ? ui->AudioProvider() : nullptr) audio->PlayDefaultPopover(value);
}

void UIResourceConverter::PlayShowHide(engine::SceneObject& content, bool show) {
    // An interrupted animation turns back over the time it had run, so it ends where it started.
    float duration = kAnimDuration;
    // For example, a panel closed 0.1 s into its opening shrinks back in 0.1 s instead of the full
    // 0.3 s. The old tween is killed first so that two tweens do not drive the same scale.
    if (_animTween.IsActive()) {
        duration = std::min(_animTween.Elapsed(), kAnimDuration);
        _animTween.Kill();
    }
    // Showing activates the content before the animation, hiding deactivates it only once the
    // animation completes. IsShown therefore stays true while the panel shrinks, and LateUpdate
    // keeps it in place until then.
    if (show) content.SetActive(true);
    engine::Tween tween = engine::TransformTweens::Scale(content.transform(), show ? 1.0f : 0.0f, duration);
    tween.SetEase(show ? engine::Ease::OutBack : engine::Ease::InBack);
    // A Ref rather than the reference itself, since the content may be destroyed before the tween
    // completes.
    const engine::Ref<engine::SceneObject> target(content);
    tween.OnComplete([target, show] {
        if (engine::SceneObject* hidden = target.Get(); hidden != nullptr && !show) hidden->SetActive(false);
    });
    // Kept so that the next call can see how far this animation got and stop it.
    _animTween = tween;
}

bool UIResourceConverter::IsShown() const {
    const engine::SceneObject* content = _content.Get();
    return content != nullptr && content->activeSelf();
}

// Repeated each frame while shown, because the camera and the converter's point on screen can
// move. A hidden panel skips the work.
void UIResourceConverter::LateUpdate() {
    const ResourceConverter* owner = _owner.Get();
    if (!_initialized || owner == nullptr || !IsShown()) return;
    if (BaseCameraManager* cameras = The::TryInternalCameraManager())
        transform().SetPosition(cameras->WorldPosToUIPos(owner->UiPosition(), false));
}

void UIResourceConverter::Reflect(engine::TypeBuilder<UIResourceConverter>& t) {
    // The owner, the first input type and the running tween are left out: they are runtime state
    // set by Init and PlayShowHide.
    t.Field("_converterFieldTemplate", &UIResourceConverter::_converterFieldTemplate)
        .Field("_converterFieldLayout", &UIResourceConverter::_converterFieldLayout)
        .Field("_content", &UIResourceConverter::_content)
        .Field("_nameLabel", &UIResourceConverter::_nameLabel)
        .Field("_icon", &UIResourceConverter::_icon)
        .Field("_getMoreButton", &UIResourceConverter::_getMoreButton)
        .Field("_getMoreResourceIcon", &UIResourceConverter::_getMoreResourceIcon)
        .Field("_getResourceAdButton", &UIResourceConverter::_getResourceAdButton)
        .Field("_getResourceAdIcon", &UIResourceConverter::_getResourceAdIcon)
        .Field("_getResourceAdLabel", &UIResourceConverter::_getResourceAdLabel)
        .Method("OnClickGetMore", &UIResourceConverter::OnClickGetMore)
        .Method("OnClickWatchAd", &UIResourceConverter::OnClickWatchAd);
}

}  // namespace vexa
