// `GameResources`: the root of the shared static content: every database the game looks things up in, reached as
// The::Resources. The quest chain in use is chosen by the remote configuration on every read.
#pragma once

#include <map>
#include <string>

#include "engine/core/DataAsset.h"
#include "engine/core/Ref.h"
#include "game/core/config/BlinkSettingsDatabase.h"
#include "game/core/config/CampsDatabase.h"
#include "game/core/config/FlyingObjectDatabase.h"
#include "game/core/config/GlobalConfigs.h"
#include "game/core/config/LootDatabase.h"
#include "game/core/config/NameDatabase.h"
#include "game/core/config/PlayerStatsIconDatabase.h"
#include "game/core/config/QuestsDatabase.h"
#include "game/core/config/SkinsDatabase.h"
#include "game/core/config/SpriteDatabase.h"
#include "game/core/config/TemplatesDatabase.h"
#include "game/core/config/UnitsDatabase.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class GameResources : public engine::DataAsset {
public:
    vexa::UnitsDatabase* UnitsDatabase() const { return _unitsDatabase.Get(); }
    vexa::CampsDatabase* CampsDatabase() const { return _campsDatabase.Get(); }
    vexa::LootDatabase* LootDatabase() const { return _lootDatabase.Get(); }
    PlayerStatsIconDatabase* PlayerStatsIcons() const { return _playerStatsIconsDatabase.Get(); }
    vexa::SkinsDatabase* SkinsDatabase() const { return _skinsDatabase.Get(); }
    FlyingObjectDatabase* FlyingObjects() const { return _flyingObjectDatabase.Get(); }
    vexa::TemplatesDatabase* TemplatesDatabase() const { return _templatesDatabase.Get(); }
    // Any data asset until the interface sound provider exists.
    engine::DataAsset* UiSoundsProviderForT1() const { return _uiSoundsProviderForT1.Get(); }
    BlinkSettingsDatabase* BlinkSettings() const { return _blinkSettings.Get(); }
    vexa::SpriteDatabase* SpriteDatabase() const { return _spriteDatabase.Get(); }
    vexa::GlobalConfigs* GlobalConfigs() const { return _globalConfigs.Get(); }
    vexa::NameDatabase* NameDatabase() const { return _nameDatabase.Get(); }

    // With the remote switch on, the alternative chain of the remote id when there is one; otherwise the default
    // chain. Read afresh every time, so a changed remote value is seen at once.
    vexa::QuestsDatabase* QuestsDatabase() const;

    static void Reflect(engine::TypeBuilder<GameResources>& t);

private:
    engine::Ref<vexa::UnitsDatabase> _unitsDatabase;
    engine::Ref<vexa::CampsDatabase> _campsDatabase;
    engine::Ref<vexa::QuestsDatabase> _questsDatabase;
    std::map<std::string, engine::Ref<vexa::QuestsDatabase>> _alternativeQuestsDatabases;
    engine::Ref<vexa::LootDatabase> _lootDatabase;
    engine::Ref<PlayerStatsIconDatabase> _playerStatsIconsDatabase;
    engine::Ref<vexa::SkinsDatabase> _skinsDatabase;
    engine::Ref<FlyingObjectDatabase> _flyingObjectDatabase;
    engine::Ref<vexa::TemplatesDatabase> _templatesDatabase;
    engine::Ref<engine::DataAsset> _uiSoundsProviderForT1;
    engine::Ref<BlinkSettingsDatabase> _blinkSettings;
    engine::Ref<vexa::SpriteDatabase> _spriteDatabase;
    engine::Ref<vexa::GlobalConfigs> _globalConfigs;
    engine::Ref<vexa::NameDatabase> _nameDatabase;
};

}  // namespace vexa
