/*
 * Chooses the quest chain from the remote switch and id, and lists the reflected references to the
 * other databases. Nothing is cached here: the choice is worked out again on each call.
 */
#include "game/core/config/GameResources.h"

#include "engine/reflect/Reflect.h"
#include "game/core/remote/Remote.h"

namespace vexa {

vexa::QuestsDatabase* GameResources::QuestsDatabase() const {
    if (Remote::UseAlternativeQuestsDatabase()) {
        // Only an id missing from the map falls through to the default chain. An id that is listed
        // settles the answer, even when its reference resolves to null.
        auto it = _alternativeQuestsDatabases.find(Remote::AlternativeQuestsDatabaseId());
        if (it != _alternativeQuestsDatabases.end()) return it->second.Get();
    }
    return _questsDatabase.Get();
}

// The field names are plain strings apart from the C++ members, so renaming a member does not
// rename its reflected field.
void GameResources::Reflect(engine::TypeBuilder<GameResources>& t) {
    t.Field("_unitsDatabase", &GameResources::_unitsDatabase)
        .Field("_campsDatabase", &GameResources::_campsDatabase)
        .Field("_questsDatabase", &GameResources::_questsDatabase)
        .Field("_alternativeQuestsDatabases", &GameResources::_alternativeQuestsDatabases)
        .Field("_lootDatabase", &GameResources::_lootDatabase)
        .Field("_playerStatsIconsDatabase", &GameResources::_playerStatsIconsDatabase)
        .Field("_skinsDatabase", &GameResources::_skinsDatabase)
        .Field("_flyingObjectDatabase", &GameResources::_flyingObjectDatabase)
        .Field("_templatesDatabase", &GameResources::_templatesDatabase)
        .Field("_uiSoundsProviderForT1", &GameResources::_uiSoundsProviderForT1)
        .Field("_blinkSettings", &GameResources::_blinkSettings)
        .Field("_spriteDatabase", &GameResources::_spriteDatabase)
        .Field("_globalConfigs", &GameResources::_globalConfigs)
        .Field("_nameDatabase", &GameResources::_nameDatabase);
}

namespace {
const engine::TypeRegistrar<GameResources> registrar("GameResources");
}

}  // namespace vexa
