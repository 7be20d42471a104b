/*
 * Shows a ladder of cells for one power type and rebuilds it whenever another tab is picked. A
 * click reaches OnTabClicked, either through the callback handed to the tab or through a reflected
 * per-colour method, and ends in Setup, which records the type, initialises the tabs again and
 * remakes the cells.
 */
#include "game/ui/info/UIAiPowerPanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/player/Player.h"
#include "game/core/save/PlayerSave.h"
#include "game/ui/info/UIAiPowerCell.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UIAiPowerPanel> registrar("UIAiPowerPanel");
}

UIAiPowerInfoButton* UIAiPowerPanel::tab(AiPowerType type) const {
    switch (type) {
        case AiPowerType::Green:
            return _greenPowerButton.Get();
        case AiPowerType::Yellow:
            return _yellowPowerButton.Get();
        case AiPowerType::Purple:
            return _purplePowerButton.Get();
        case AiPowerType::Red:
            return _redPowerButton.Get();
    }
    // Reached only for a value outside the four types. Callers check for null anyway, as a tab
    // reference may be unset.
    return nullptr;
}

void UIAiPowerPanel::Initialize() {
    const PlayerSave* save = Player::PlayerSave();
    if (save != nullptr && save->GetTotalAiPowerLevel() > 0) {
        Setup(AiPowerType::Green);
        return;
    }
    // With a total level of 0 the tabs are not initialised here and only the cells are built.
    MakeCells(AiPowerType::Green);
}

void UIAiPowerPanel::Setup(AiPowerType type) {
    _displayedAiPower = type;
    for (AiPowerType each : {AiPowerType::Green, AiPowerType::Yellow, AiPowerType::Purple, AiPowerType::Red}) {
        // The type is captured by value because the loop variable is gone by the time the tab is
        // clicked.
        if (UIAiPowerInfoButton* button = tab(each)) button->Init([this, each] { OnTabClicked(each); }, type);
    }
    MakeCells(type);
}

void UIAiPowerPanel::MakeCells(AiPowerType type) {
    // Without this the new cells would be added after those of the previous type.
    ClearCells();
    const int level = Player::GetAiPowerLevelByType(type);
    // Levels count from 1, so the cells stand for levels 1 to 5 and a player level of 0 lies below
    // them all.
    for (int i = 1; i <= kMaxLevel; ++i) {
        auto* cell = dynamic_cast<UIAiPowerCell*>(AddCell());
        if (cell == nullptr) return;
        cell->Init(i, level, kMaxLevel, type);
    }
}

void UIAiPowerPanel::OnTabClicked(AiPowerType type) {
    for (AiPowerType each : {AiPowerType::Green, AiPowerType::Yellow, AiPowerType::Purple, AiPowerType::Red}) {
        UIAiPowerInfoButton* button = tab(each);
        if (button != nullptr && each != type) button->ToggleButton(false);
    }
    // Has to follow the loop: toggling off makes even an unowned tab interactable, and the Init
    // calls in Setup disable it again from the player's level.
    Setup(type);
}

void UIAiPowerPanel::Reflect(engine::TypeBuilder<UIAiPowerPanel>& t) {
    t.Base<UIStatLevelPanel>()
        .Field("_greenPowerButton", &UIAiPowerPanel::_greenPowerButton)
        .Field("_yellowPowerButton", &UIAiPowerPanel::_yellowPowerButton)
        .Field("_purplePowerButton", &UIAiPowerPanel::_purplePowerButton)
        .Field("_redPowerButton", &UIAiPowerPanel::_redPowerButton)
        .Method("OnGreenPowerClicked", &UIAiPowerPanel::OnGreenPowerClicked)
        .Method("OnYellowPowerClicked", &UIAiPowerPanel::OnYellowPowerClicked)
        .Method("OnPurplePowerClicked", &UIAiPowerPanel::OnPurplePowerClicked)
        .Method("OnRedPowerClicked", &UIAiPowerPanel::OnRedPowerClicked);
}

}  // namespace vexa
