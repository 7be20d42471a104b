// One conversion's row of the converter panel: while not started, the batches to craft (a slider over what the
// wallet covers, at half of it rounded up until the player moves it) and the craft button; while running, the time left
// and the skip; once finished, the claim; a locked conversion's row waits for its unlock rule.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/types/CurrencyType.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class ResourceConverter;
class SwapperHandler;
class UIResourceConverterFieldCell;

class UIResourceConverterField : public engine::Component {
public:
    enum class State { Default = 0, Progress = 1, Claim = 2, Locked = 3 };

    static constexpr const char* NotEnoughText = "NOT ENOUGH ";
    static constexpr float kLockedBackgroundAlpha = 0.4f;
    static constexpr float kBackgroundAlpha = 0.15f;

    // A locked conversion is set up once its unlock rule holds.
    void Init(ResourceConverter* owner, CurrencyType conversionType);
    CurrencyType ConversionType() const { return _conversionType; }
    std::int64_t TimeRemaining() const;
    State CurrentState() const { return _state; }
    // The batches the craft button starts.
    int ConversionMultiplier() const { return _conversionMultiplier; }
    void Refresh();

    void OnCraft();
    void OnClaim();
    void OnInstantSkip();
    void OnSliderValueChanged();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    static void Reflect(engine::TypeBuilder<UIResourceConverterField>& t);

private:
    void SetupForConversion();
    void SetState(State state);
    void RefreshCells(State state);
    void ResetSlider();
    void Tick();
    int Owned() const;
    int InputAmount() const;

    engine::Ref<engine::Text> _resultName;
    engine::Ref<UIResourceConverterFieldCell> _inputCell;
    engine::Ref<UIResourceConverterFieldCell> _resultCell;
    engine::Ref<engine::SceneObject> _cellsHolder;
    engine::Ref<engine::SceneObject> _nameHolder;
    engine::Ref<engine::Image> _bg;
    engine::Ref<engine::Slider> _slider;
    engine::Ref<SwapperHandler> _buttonGraphicSwapper;
    engine::Ref<engine::SceneObject> _notEnoughText;
    engine::Ref<engine::Text> _craftButtonText;
    engine::Ref<engine::Text> _timerLabel;
    engine::Ref<engine::Image> _timerFill;
    engine::Ref<engine::SceneObject> _instantSkipButton;
    engine::Ref<engine::SceneObject> _stateDefault;
    engine::Ref<engine::SceneObject> _stateProgress;
    engine::Ref<engine::SceneObject> _stateClaim;
    engine::Ref<engine::SceneObject> _stateLocked;
    engine::Ref<engine::SceneObject> _craftButton;
    engine::Ref<engine::SceneObject> _claimCellHolder;

    engine::Ref<ResourceConverter> _owner;
    CurrencyType _conversionType = CurrencyType::Meat;
    bool _initialized = false;
    bool _setUp = false;
    State _state = State::Default;
    int _conversionMultiplier = 1;
    // The slider's value, kept for rows without a slider.
    float _sliderValue = 1.0f;
    bool _sliderMoved = false;
    bool _settingSlider = false;
    engine::Subscription _currencyModified;
    engine::Subscription _sliderChanged;
};

}  // namespace vexa
