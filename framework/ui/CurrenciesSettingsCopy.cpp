/*
 * Keeps one process-wide slot for the game's default currency-bar settings and answers from a
 * built-in fallback while that slot is empty. A copy takes the touch flag and currency list of
 * another settings object but a drawing order of its own.
 */
#include "framework/ui/CurrenciesSettingsCopy.h"

#include "engine/core/ProcessState.h"

namespace vexa {
namespace {

constexpr int kDefaultSorting = 150;

// Built on first use, so static initialisers in other files may reach it in any order.
std::shared_ptr<const ICurrenciesSettings>& GameDefaultSlot() {
    static std::shared_ptr<const ICurrenciesSettings> slot;
    return slot;
}

const engine::ProcessReset reset{[] { CurrenciesSettingsCopy::ResetForTests(); }};

}  // namespace

CurrenciesSettingsCopy::CurrenciesSettingsCopy(bool interactable, int sorting, std::vector<int> activeCurrencies)
    : _interactable(interactable), _sorting(sorting), _activeCurrencies(std::move(activeCurrencies)) {}

CurrenciesSettingsCopy::CurrenciesSettingsCopy(const ICurrenciesSettings& original, int sorting)
    : _interactable(original.Interactable()), _sorting(sorting), _activeCurrencies(original.ActiveCurrencies()) {}

const ICurrenciesSettings& CurrenciesSettingsCopy::GameDefault() {
    static const CurrenciesSettingsCopy fallback(false, kDefaultSorting, {});
    const auto& set = GameDefaultSlot();
    return set != nullptr ? *set : fallback;
}

// Null brings the fallback back. A reference got from GameDefault earlier stays valid only while
// something still owns the old settings.
void CurrenciesSettingsCopy::SetGameDefault(std::shared_ptr<const ICurrenciesSettings> settings) {
    GameDefaultSlot() = std::move(settings);
}

void CurrenciesSettingsCopy::ResetForTests() {
    GameDefaultSlot().reset();
}

}  // namespace vexa
