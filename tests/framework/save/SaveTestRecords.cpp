#include "tests/framework/save/SaveTestRecords.h"

#include <array>
#include <utility>

#include "engine/reflect/Reflect.h"
#include "framework/save/Save.h"

namespace vexa::test {

void PlayerSaveStandIn::Reflect(engine::TypeBuilder<PlayerSaveStandIn>& t) {
    t.Field("_breakPower", &PlayerSaveStandIn::_breakPower).Field("_gearPower", &PlayerSaveStandIn::_gearPower);
    t.Field("_unlocked", &PlayerSaveStandIn::_unlocked);
}

void GeneralSaveStandIn::Reflect(engine::TypeBuilder<GeneralSaveStandIn>& t) {
    // Tells the reflection about the base as well; C++ inheritance alone does not make it known
    // there.
    t.Base<IPlayTimeRecord>();
    t.Field("_appRated", &GeneralSaveStandIn::_appRated).Field("_playTime", &GeneralSaveStandIn::_playTime);
}

void PlayClockStandIn::Reflect(engine::TypeBuilder<PlayClockStandIn>& t) {
    t.Base<IPlayTimeRecord>().Field("_seconds", &PlayClockStandIn::_seconds);
}

void BaseSaveStandIn::Reflect(engine::TypeBuilder<BaseSaveStandIn>& t) {
    t.Field("level", &BaseSaveStandIn::level).Field("id", &BaseSaveStandIn::id);
}

void GameProgressSaveStandIn::Reflect(engine::TypeBuilder<GameProgressSaveStandIn>& t) {
    t.Field("_worldIndex", &GameProgressSaveStandIn::_worldIndex).Field("_levels", &GameProgressSaveStandIn::_levels);
}

std::function<void()> SettingsSaveStandIn::onConstructed;

SettingsSaveStandIn::SettingsSaveStandIn() {
    // The hook is emptied before it runs, so a callback that makes another SettingsSaveStandIn
    // does not call itself again, and one that throws does not fire a second time. The moved-out
    // function lives until the call ends, so the callback may also set a new hook.
    if (onConstructed) std::exchange(onConstructed, nullptr)();
}

void SettingsSaveStandIn::Reflect(engine::TypeBuilder<SettingsSaveStandIn>& t) {
    t.Field("_music", &SettingsSaveStandIn::_music);
}

// N serves only to make distinct types out of one definition. The body is visible in this source
// file alone, so a further number needs its registrar here too, or its Reflect will not link.
template <int N>
void TableSaveStandIn<N>::Reflect(engine::TypeBuilder<TableSaveStandIn>& t) {
    t.Field("_value", &TableSaveStandIn::_value);
}

void NotInTheTable::Reflect(engine::TypeBuilder<NotInTheTable>& t) {
    t.Field("_value", &NotInTheTable::_value);
}

void DerivedSaveStandIn::Reflect(engine::TypeBuilder<DerivedSaveStandIn>& t) {
    t.Base<BaseSaveStandIn>().Field("extra", &DerivedSaveStandIn::extra);
}

namespace {

const engine::TypeRegistrar<PlayerSaveStandIn> playerSave("PlayerSave");
const engine::TypeRegistrar<GeneralSaveStandIn> generalSave("GeneralSave");
const engine::TypeRegistrar<PlayClockStandIn> playClock("SaveTestPlayClock");
const engine::TypeRegistrar<BaseSaveStandIn> baseSave("SaveTestBase");
const engine::TypeRegistrar<GameProgressSaveStandIn> gameProgressSave("GameProgressSave");
const engine::TypeRegistrar<SettingsSaveStandIn> settingsSave("SettingsSave");
// These lines alone pair a number with a record name. Tests that ask for TableSaveStandIn<1> rely
// on it being "QuestSave", so renumbering changes what they look up.
const engine::TypeRegistrar<TableSaveStandIn<1>> questSave("QuestSave");
const engine::TypeRegistrar<TableSaveStandIn<2>> currenciesSave("CurrenciesSave");
const engine::TypeRegistrar<TableSaveStandIn<3>> tutorialSave("TutorialSave");
const engine::TypeRegistrar<TableSaveStandIn<4>> huntSave("HuntSave");
const engine::TypeRegistrar<TableSaveStandIn<5>> generatorSave("GeneratorSave");
const engine::TypeRegistrar<TableSaveStandIn<6>> convertersSave("ConvertersSave");
const engine::TypeRegistrar<TableSaveStandIn<7>> resourceListSave("ResourceListSave");
const engine::TypeRegistrar<TableSaveStandIn<8>> timeStampSave("TimeStampSave");
const engine::TypeRegistrar<TableSaveStandIn<9>> achievementSave("AchievementSave");
const engine::TypeRegistrar<TableSaveStandIn<10>> skinSave("SkinSave");
const engine::TypeRegistrar<TableSaveStandIn<11>> cloudSystemSave("CloudSystemSave");
// Registered but absent from kTable, so the default store has no record of it; a test can still
// name it in a table of its own.
const engine::TypeRegistrar<NotInTheTable> notInTheTable("SaveTestNotInTheTable");
const engine::TypeRegistrar<DerivedSaveStandIn> derivedSave("SaveTestDerived");

constexpr CloudLists kCloud = CloudLists::Both;

// The size is written out: an entry too many does not compile, but one too few would leave an
// empty entry at the end. Being constexpr at namespace scope, the array is ready before any
// dynamic initialiser runs and outlives every store made over it.
constexpr std::array<SaveTableEntry, 16> kTable = {{
    {"PLAYER_SAVE", "PlayerSave", kCloud},
    {"QUEST_SAVE", "QuestSave", kCloud},
    {"CURRENCIES_SAVE", "CurrenciesSave", kCloud},
    {"GENERAL_SAVE", "GeneralSave", kCloud},
    {"GAME_PROGRESS_SAVE", "GameProgressSave", kCloud},
    {"SETTINGS_SAVE", "SettingsSave", kCloud},
    {"TUTORIAL_SAVE", "TutorialSave", kCloud},
    {"HUNT_SAVE", "HuntSave", kCloud},
    {"GENERATOR_SAVE", "GeneratorSave", kCloud},
    {"CONVERTERS_SAVE", "ConvertersSave", kCloud},
    {"RESOURCE_LIST_SAVE", "ResourceListSave", kCloud},
    {"TIME_STAMP_SAVE", "TimeStampSave", kCloud},
    {"CINEMATICS_SAVE", "CinematicsSave", CloudLists::SaveKeys},
    {"ACHIEVEMENTS_SAVE", "AchievementSave", kCloud},
    {"Skins_SAVE", "SkinSave", kCloud},
    {"CLOUD_SYSTEM_SAVE", "CloudSystemSave", CloudLists::SaveTypes},
}};

// Exists for the call in its initialiser, which must come before the first store is made.
const bool installed = Save::UseTable(kTable);

}  // namespace

// Returns a view of the same array each time, so callers may compare data() to tell whether this
// table is installed.
std::span<const SaveTableEntry> TestSaveTable() {
    return kTable;
}

}  // namespace vexa::test
