/*
 * Fills a holder with level cells and animates the panel's entrance. SetupLevels drops the
 * previous cells, then has AddCell instantiate the template for each level and gives the new cell
 * its numbers. The scene objects under the holder and the references in _cells describe the same
 * cells, so they are cleared together.
 */
#include "game/ui/info/UIStatLevelPanel.h"

#include <algorithm>

#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/utils/Extensions.h"
#include "game/core/currencies/CurrenciesSettings.h"

namespace vexa {

namespace {

const engine::TypeRegistrar<UIStatLevelPanel> registrar("UIStatLevelPanel");

engine::Tween GrowIn(engine::Transform& node) {
    // Zeroed right away, not when the tween starts: the exit button waits in the sequence and
    // would otherwise stand at full size until its turn.
    node.SetLocalScale(engine::Vector3(0.0f));
    return engine::TransformTweens::Scale(node, 1.0f, UIStatLevelPanel::kGrowDuration)
        .From(0.0f)
        .SetEase(engine::Ease::OutBack);
}

}  // namespace

engine::Sequence UIStatLevelPanel::CreateShowAnimation() {
    engine::Sequence s = Panel::CreateShowAnimation();
    // Both inserts use absolute times: the frame grows from 0 to 0.25 and the exit button from 0.2
    // to 0.45, so the two overlap briefly.
    if (engine::Transform* frame = _mainPanel.Get()) s.Insert(0.0f, GrowIn(*frame));
    if (engine::Transform* exit = _exitButton.Get()) s.Insert(kExitButtonDelay, GrowIn(*exit));
    return s;
}

std::shared_ptr<const ICurrenciesSettings> UIStatLevelPanel::GetCurrenciesSettings() const {
    return CurrenciesSettings::defaultSetting().OverrideSorting(kCurrencyBarSorting);
}

void UIStatLevelPanel::OnExitClicked() {
    Hide(true);
}

std::vector<UIStatLevelCell*> UIStatLevelPanel::cells() const {
    std::vector<UIStatLevelCell*> cells;
    for (const auto& cell : _cells)
        if (cell.Get() != nullptr) cells.push_back(cell.Get());
    return cells;
}

void UIStatLevelPanel::ClearCells() {
    if (engine::Transform* holder = _cellHolder.Get()) Extensions::DestroyChildren(*holder);
    _cells.clear();
}

UIStatLevelCell* UIStatLevelPanel::AddCell() {
    const engine::Template* original = _cellTemplate.Get();
    if (original == nullptr) return nullptr;
    engine::SceneObject* made = engine::Instantiate(*original, _cellHolder.Get());
    auto* cell = made != nullptr ? made->GetComponent<UIStatLevelCell>() : nullptr;
    if (cell == nullptr) {
        // An instance without the cell component would otherwise stay under the holder, unknown to
        // _cells.
        if (made != nullptr) engine::Object::Destroy(made);
        return nullptr;
    }
    _cells.emplace_back(*cell);
    return cell;
}

void UIStatLevelPanel::SetupLevels(int playerLevel, int maxLevel) {
    ClearCells();
    // A maxLevel of 3 gives cells 1, 2 and 3; a maxLevel of 0 still gives one pass, which sets up
    // a single cell of level 0.
    const int count = std::max(maxLevel, 1);
    for (int i = 1; i <= count; ++i) {
        UIStatLevelCell* cell = AddCell();
        // Each level uses the same template, so the first failure ends the set-up instead of being
        // repeated.
        if (cell == nullptr) return;
        cell->Init(maxLevel < 1 ? maxLevel : i, playerLevel, maxLevel);
    }
}

void UIStatLevelPanel::Reflect(engine::TypeBuilder<UIStatLevelPanel>& t) {
    t.Base<Panel>()
        .Field("_mainPanel", &UIStatLevelPanel::_mainPanel)
        .Field("_exitButton", &UIStatLevelPanel::_exitButton)
        .Field("_cellTemplate", &UIStatLevelPanel::_cellTemplate)
        .Field("_cellHolder", &UIStatLevelPanel::_cellHolder)
        .Method("OnExitClicked", &UIStatLevelPanel::OnExitClicked);
}

}  // namespace vexa
