// `UIStatLevelPanel`: what the four stat level panels share: a holder filled with one cell per level, the grow-in of
// the frame and the exit button, and the currency bar drawn behind the panel.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "framework/ui/Panel.h"
#include "game/ui/info/UIStatLevelCell.h"

namespace engine {
class Template;
}

namespace vexa {

class UIStatLevelPanel : public Panel {
public:
    static constexpr float kGrowDuration = 0.25f;
    static constexpr float kExitButtonDelay = 0.2f;
    static constexpr int kCurrencyBarSorting = -500;

    engine::Sequence CreateShowAnimation() override;
    std::shared_ptr<const ICurrenciesSettings> GetCurrenciesSettings() const override;
    // Bound to the exit button.
    void OnExitClicked();

    // The cells of the last set-up, lowest level first.
    std::vector<UIStatLevelCell*> cells() const;

    static void Reflect(engine::TypeBuilder<UIStatLevelPanel>& t);

protected:
    void ClearCells();
    // A new cell under the holder; null when the template makes no cell of that class.
    UIStatLevelCell* AddCell();
    // One cell per level from 1 to `maxLevel`, or a single cell of level `maxLevel` when that is below 1.
    void SetupLevels(int playerLevel, int maxLevel);

private:
    engine::Ref<engine::Transform> _mainPanel;
    engine::Ref<engine::Transform> _exitButton;
    engine::Ref<engine::Template> _cellTemplate;
    engine::Ref<engine::Transform> _cellHolder;
    std::vector<engine::Ref<UIStatLevelCell>> _cells;
};

}  // namespace vexa
