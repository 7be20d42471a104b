/*
 * Describes six small records to reflection by field name, registers each under a record name and
 * installs them as the save table. It all happens during static initialization, so a test has
 * nothing to call.
 */
#include "tests/backend/CloudSaveTestRecords.h"

#include <array>

#include "engine/reflect/Reflect.h"
#include "framework/save/Save.h"

namespace vexa::test {

void CloudPlayerSave::Reflect(engine::TypeBuilder<CloudPlayerSave>& t) {
    t.Field("_level", &CloudPlayerSave::_level).Field("_unlocked", &CloudPlayerSave::_unlocked);
}

void CloudQuestSave::Reflect(engine::TypeBuilder<CloudQuestSave>& t) {
    t.Field("_claimed", &CloudQuestSave::_claimed);
}

void CloudCurrenciesSave::Reflect(engine::TypeBuilder<CloudCurrenciesSave>& t) {
    t.Field("_coins", &CloudCurrenciesSave::_coins).Field("_note", &CloudCurrenciesSave::_note);
}

// The base is declared along with the field, so reflection also knows that this record is an
// IPlayTimeRecord.
void CloudGeneralSave::Reflect(engine::TypeBuilder<CloudGeneralSave>& t) {
    t.Base<IPlayTimeRecord>().Field("_playTime", &CloudGeneralSave::_playTime);
}

void CloudCinematicsSave::Reflect(engine::TypeBuilder<CloudCinematicsSave>& t) {
    t.Field("_seen", &CloudCinematicsSave::_seen);
}

void CloudSystemSaveStandIn::Reflect(engine::TypeBuilder<CloudSystemSaveStandIn>& t) {
    t.Field("_marker", &CloudSystemSaveStandIn::_marker);
}

namespace {

const engine::TypeRegistrar<CloudPlayerSave> playerSave("PlayerSave");
const engine::TypeRegistrar<CloudQuestSave> questSave("QuestSave");
const engine::TypeRegistrar<CloudCurrenciesSave> currenciesSave("CurrenciesSave");
const engine::TypeRegistrar<CloudGeneralSave> generalSave("GeneralSave");
const engine::TypeRegistrar<CloudCinematicsSave> cinematicsSave("CinematicsSave");
const engine::TypeRegistrar<CloudSystemSaveStandIn> cloudSystemSave("CloudSystemSave");

// The second column has to equal a name registered above, because the rows refer to their records
// by that string alone.
constexpr std::array<SaveTableEntry, 6> kTable = {{
    {"PLAYER_SAVE", "PlayerSave", CloudLists::Both},
    {"QUEST_SAVE", "QuestSave", CloudLists::Both},
    {"CURRENCIES_SAVE", "CurrenciesSave", CloudLists::Both},
    {"GENERAL_SAVE", "GeneralSave", CloudLists::Both},
    {"CINEMATICS_SAVE", "CinematicsSave", CloudLists::SaveKeys},
    {"CLOUD_SYSTEM_SAVE", "CloudSystemSave", CloudLists::SaveTypes},
}};

// Stays below the registrars: variables in one file initialize from top to bottom, so all six
// names are registered before the table is handed over.
const bool installed = Save::UseTable(kTable);

}  // namespace

}  // namespace vexa::test
