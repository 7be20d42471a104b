// The game's content: the GameResources root loads and every lookup the game makes finds something real. It lives
// with the agents' suites because the units and templates it loads are made of their parts.
#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/MinionFactsDatabase.h"
#include "game/core/config/NotificationsData.h"
#include "game/core/config/PlayerStatData.h"
#include "game/core/remote/Remote.h"
#include "game/core/utils/GameUtils.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

// Works on the shipped asset files rather than on made-up data, so an edit to the content can fail
// these tests just as a change to the lookups can.
class GameResourcesContentTest : public EngineFixture {
protected:
    // A fatal failure in SetUp makes the test framework skip the test body, which is why the tests
    // use resources without checking it for null.
    void SetUp() override {
        EngineFixture::SetUp();
        auto loaded = engine::Assets::Load<GameResources>("assets/GameResources.json");
        ASSERT_TRUE(loaded) << loaded.error().message;
        resources = *loaded;
    }
    // Borrowed from the loaded asset; the fixture does not delete it.
    GameResources* resources = nullptr;
};

TEST_F(GameResourcesContentTest, EveryMinionHasItsAgentEggAndDescription) {
    const UnitsDatabase* units = resources->UnitsDatabase();
    ASSERT_NE(units, nullptr);
    const std::vector<AgentType> minions = GameUtils::GetAllFriendlyTypes();
    // With an empty list the loop below would check nothing and the test would still pass.
    ASSERT_FALSE(minions.empty());
    for (AgentType type : minions) {
        // Puts the enum number into every failure message of this round, as the checks themselves
        // do not say which minion they were looking at.
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_NE(units->GetAgent(type), nullptr);
        EXPECT_NE(units->GetEgg(type), nullptr);
        const MinionInfo* info = units->GetMinionInfo(type);
        // Fatal, unlike the two checks before it, because the lines that follow dereference info.
        ASSERT_NE(info, nullptr);
        EXPECT_FALSE(info->Name().empty());
        EXPECT_FALSE(info->Portrait().empty());
        EXPECT_GT(info->SquadPowerIncreasePerLevel(), 0);
    }
    // For these two human agents the test asks for an agent alone; eggs and descriptions are
    // required of the friendly types.
    EXPECT_NE(units->GetAgent(AgentType::HumanAxe), nullptr);
    EXPECT_NE(units->GetAgent(AgentType::HumanBow), nullptr);
}

TEST_F(GameResourcesContentTest, DroppedAndFlyingCurrenciesHaveIconsPickupsAndFlyingIcons) {
    LootDatabase* loot = resources->LootDatabase();
    FlyingObjectDatabase* flying = resources->FlyingObjects();
    ASSERT_NE(loot, nullptr);
    ASSERT_NE(flying, nullptr);
    // Each currency listed needs four things: an icon, a name, a pickup template and a flying
    // template. A currency that can be dropped or flown has to be added here to be covered.
    for (CurrencyType type :
         {CurrencyType::Meat, CurrencyType::Mutagen, CurrencyType::Wood, CurrencyType::Stone, CurrencyType::CookedMeat,
          CurrencyType::Gem, CurrencyType::EggRed, CurrencyType::Energy}) {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_FALSE(loot->GetResourceIcon(type).empty());
        EXPECT_FALSE(loot->GetResourceName(type).empty());
        EXPECT_NE(loot->GetLootTemplate(type), nullptr);
        EXPECT_NE(flying->GetFlyingObjectTemplate(type), nullptr);
    }
    EXPECT_EQ(loot->GetResourceName(CurrencyType::Wood), "WOOD");  // left unnamed on purpose
    // The loop is content with any template that is not null, so it would miss two currencies
    // swapped in the database. Pinning a few names catches that.
    EXPECT_EQ(loot->GetLootTemplate(CurrencyType::Gem)->name(), "GemPickup");
    EXPECT_EQ(loot->GetLootTemplate(CurrencyType::Meat)->name(), "LootObject_Meat");
    EXPECT_EQ(flying->GetFlyingObjectTemplate(CurrencyType::Gem)->name(), "FlyingGem");
    // Fly settings are found by a text id, so renaming one of these entries in the content breaks
    // the lookup without any compile error.
    EXPECT_NE(flying->GetFlySettings("default_ui"), nullptr);
    EXPECT_NE(flying->GetFlySettings("shop"), nullptr);
}

TEST_F(GameResourcesContentTest, StatSpriteAndNameLookupsFindIcons) {
    const PlayerStatsIconDatabase* stats = resources->PlayerStatsIcons();
    ASSERT_NE(stats, nullptr);
    // Samples two neighbouring low levels and one further up; with seven icons for each level that
    // makes 21 lookups.
    for (int level : {1, 2, 10}) {
        SCOPED_TRACE(level);
        // The braced list holds its own SpriteRef objects for as long as the loop runs, so the
        // reference stays valid even where a getter returns by value.
        for (const SpriteRef& icon :
             {stats->GetEvolutionIcon(level), stats->GetBreakPowerIcon(level), stats->GetGearPowerIcon(level),
              stats->GetAiMaskIcon(level), stats->GetAiFlamethrowerIcon(level), stats->GetAiShieldIcon(level),
              stats->GetAiThunderIcon(level)})
            EXPECT_FALSE(icon.empty());
    }
    // These icons depend on the stat alone and not on a level, so one lookup for each is enough.
    for (PlayerStat stat : {PlayerStat::Evolution, PlayerStat::BreakPower, PlayerStat::GearPower,
                            PlayerStat::SquadPower, PlayerStat::AiPower})
        EXPECT_FALSE(stats->GetGenericStatIcon(stat).empty()) << static_cast<int>(stat);

    const SpriteDatabase* sprites = resources->SpriteDatabase();
    ASSERT_NE(sprites, nullptr);
    // The objective icon is chosen by two keys, the kind of objective and what is hunted, so two
    // kinds and four hunts make eight entries that must be filled.
    for (HuntType hunt : {HuntType::Meat, HuntType::Mutagen, HuntType::Seeds, HuntType::Circuit}) {
        EXPECT_FALSE(sprites->GetHuntObjectiveIcon(SpriteDatabase::ObjectiveKind::DestroyCamps, hunt).empty());
        EXPECT_FALSE(sprites->GetHuntObjectiveIcon(SpriteDatabase::ObjectiveKind::KillEnemies, hunt).empty());
    }
    for (auto action : {SpriteDatabase::ActionKind::Construction, SpriteDatabase::ActionKind::EvolutionUpgrade,
                        SpriteDatabase::ActionKind::BreakPowerUpgrade})
        EXPECT_FALSE(sprites->GetBuildingActionIcon(action).empty()) << static_cast<int>(action);
    // Goes through the same list of friendly types as the minion test, so a newly added minion
    // needs an icon at index 0 here too.
    for (AgentType type : GameUtils::GetAllFriendlyTypes())
        EXPECT_FALSE(sprites->GetMinionUpgradeIcon(type, 0).empty()) << static_cast<int>(type);
    EXPECT_FALSE(sprites->GetAgentStatIcon(AgentStatsType::Health).empty());

    ASSERT_NE(resources->NameDatabase(), nullptr);
    EXPECT_EQ(resources->NameDatabase()->GetBuildingName(BuildingType::Nest), "Nest");
}

TEST_F(GameResourcesContentTest, SkinsTemplatesAndBlinksAreAuthored) {
    const SkinsDatabase* skins = resources->SkinsDatabase();
    ASSERT_NE(skins, nullptr);
    // Evolutions count from 0 in this lookup, and the skin found must name a mesh, not merely
    // exist.
    for (int evolution : {0, 1, 2})
        EXPECT_FALSE(skins->GetDefaultSkin(evolution).Mesh().empty()) << evolution;
    // The special skins are looked up by type and come back as a pointer, with null meaning that
    // the type has no entry.
    for (SkinType type : {SkinType::Toxic, SkinType::Robot, SkinType::Lava})
        EXPECT_NE(skins->TryGetSkinByType(type), nullptr) << static_cast<int>(type);

    const TemplatesDatabase* templates = resources->TemplatesDatabase();
    ASSERT_NE(templates, nullptr);
    // Projectiles, effects and spells are each sampled by a couple of types or fewer, so a pass
    // does not prove that every enum value has a template.
    EXPECT_NE(templates->GetProjectile(ProjectileType::Arrow), nullptr);
    EXPECT_NE(templates->GetProjectile(ProjectileType::Spit), nullptr);
    EXPECT_NE(templates->GetPoolableVfx(VFX::HitWood), nullptr);
    EXPECT_NE(templates->GetPoolableVfx(VFX::NestBuild), nullptr);
    EXPECT_NE(templates->GetSpell(SpellType::StaffSlam), nullptr);

    const BlinkSettingsDatabase* blinks = resources->BlinkSettings();
    ASSERT_NE(blinks, nullptr);
    for (BlinkType type :
         {BlinkType::Default, BlinkType::Damage, BlinkType::ZeroDamage, BlinkType::Loop, BlinkType::TrapLoop})
        EXPECT_NE(blinks->GetBlinkSettings(type), nullptr) << static_cast<int>(type);
    // The exact count is pinned, since the loop above only proves that the entry exists.
    EXPECT_EQ(blinks->GetBlinkSettings(BlinkType::Loop)->loopCount, -1);
}

TEST_F(GameResourcesContentTest, ProgressionConfigsCoverEveryLevelAndPower) {
    const GlobalConfigs* configs = resources->GlobalConfigs();
    ASSERT_NE(configs, nullptr);
    ASSERT_NE(configs->NestUpgradesConfig(), nullptr);
    // At least two nest levels are needed for there to be anything to upgrade to. The entries are
    // indexed from 0, and the first one already has to raise squad power.
    EXPECT_GT(configs->NestUpgradesConfig()->NestLevelCount(), 1);
    EXPECT_GT(configs->NestUpgradesConfig()->GetNestLevelInfo(0).GetSquadPowerIncrease(), 0);
    ASSERT_NE(configs->EvolutionUpgradesConfig(), nullptr);
    EXPECT_FALSE(configs->EvolutionUpgradesConfig()->GetStatsForEvolutionLevel(0).empty());
    ASSERT_NE(configs->AiPowersConfig(), nullptr);
    // The info is found by power type, and a filled-in name is taken as the sign that the entry
    // was authored.
    for (AiPowerType type : {AiPowerType::Green, AiPowerType::Purple, AiPowerType::Red, AiPowerType::Yellow})
        EXPECT_FALSE(configs->AiPowersConfig()->GetAiPowerInfo(type).name.empty()) << static_cast<int>(type);
}

TEST_F(GameResourcesContentTest, BothQuestChainsFindEveryQuestById) {
    // Runs the same checks on both chains: 0 selects the standard database and 1 the alternative.
    for (int useAlternative : {0, 1}) {
        SCOPED_TRACE(useAlternative);
        Remote::Config().useAlternativeQuestsDatabase = useAlternative;
        // The id is set in both rounds, so the round with 0 also shows that the id alone does not
        // switch chains. Both values have to be in place before QuestsDatabase() is called, as
        // that call picks the chain.
        Remote::Config().alternativeQuestsDatabaseId = "short_chain";
        const QuestsDatabase* chain = resources->QuestsDatabase();
        ASSERT_NE(chain, nullptr);
        EXPECT_EQ(chain->path(),
                  useAlternative ? "assets/config/QuestsDatabaseShort.json" : "assets/config/QuestsDatabase.json");
        ASSERT_FALSE(chain->Quests().empty());
        // Checks the way from position to id and back. If two quests shared an id, the lookup
        // could give just one position for it, and the index check would fail for the other.
        for (size_t i = 0; i < chain->Quests().size(); ++i) {
            const std::string& id = chain->Quests()[i]->Id();
            // 32 hexadecimal digits and 4 hyphens make 36 characters; braces or missing hyphens
            // would change the length.
            EXPECT_EQ(id.size(), 36u) << id;  // GUID text
            EXPECT_EQ(chain->GetQuestIndexById(id), static_cast<int>(i));
            // The two overloads, by id and by position, must lead to the same quest.
            EXPECT_EQ(chain->GetQuest(id), chain->GetQuest(static_cast<int>(i)));
        }
    }
    // Counted after both rounds, so an error logged while either chain was loaded or searched
    // fails the test.
    EXPECT_EQ(CountLogged(engine::LogType::Error), 0);
}

// Held by the components that use them rather than by the root.
TEST_F(GameResourcesContentTest, TheComponentHeldConfigsAreAuthored) {
    // Loaded by path, since these three assets are not reached through resources.
    auto facts = engine::Assets::Load<MinionFactsDatabase>("assets/config/MinionFactsDatabase.json");
    ASSERT_TRUE(facts) << facts.error().message;
    EXPECT_EQ((*facts)->GetMinionFacts(AgentType::VexaMelee).MinionName(), "Compy");
    auto stats = engine::Assets::Load<PlayerStatData>("assets/config/PlayerStatData.json");
    ASSERT_TRUE(stats) << stats.error().message;
    EXPECT_TRUE((*stats)->Stats().contains(AgentStatsType::Health));
    auto notifications = engine::Assets::Load<NotificationsData>("assets/config/NotificationsData.json");
    ASSERT_TRUE(notifications) << notifications.error().message;
    EXPECT_NE((*notifications)->GetNotificationData(VexaNotificationsType::EnergyGeneration), nullptr);
}

// The names exactly as content writes them, with a dot between an outer type and the one nested in
// it. Both loops of the test below use this list, so a new config type is not checked until it is
// added here.
const char* const kConfigTypes[] = {"GameResources",
                                    "GlobalConfigs",
                                    "UnitsDatabase",
                                    "LootDatabase",
                                    "FlyingObjectDatabase",
                                    "FlySettings",
                                    "PlayerStatsIconDatabase",
                                    "TemplatesDatabase",
                                    "SpriteDatabase",
                                    "MinionUpgradeSprites",
                                    "NameDatabase",
                                    "QuestsDatabase",
                                    "Quest",
                                    "BlinkSettingsDatabase",
                                    "BlinkSettings",
                                    "EvolutionUpgradesConfig",
                                    "EvolutionUpgradesConfig.UpgradesPerEvolution",
                                    "PlayerStatData",
                                    "PerkValueInfo",
                                    "NestUpgradesConfig",
                                    "NestUpgradesConfig.NestLevelInfo",
                                    "NestUpgrade",
                                    "AiPowersConfig",
                                    "AiPowerInfo",
                                    "SkinData",
                                    "SkinsDatabase",
                                    "MinionInfo",
                                    "MinionFactsDatabase",
                                    "MinionFacts",
                                    "NotificationsData",
                                    "NotificationsData.Notification"};

// Content names these types: each is registered under its own name, once.
TEST(ConfigTypeRegistryTest, EveryConfigTypeIsRegisteredWithoutProblems) {
    for (const char* name : kConfigTypes) {
        const engine::TypeInfo* type = engine::TypeRegistry::Find(name);
        ASSERT_NE(type, nullptr) << name;
        // Also catches a listed name that leads to a type registered under a different one.
        EXPECT_EQ(type->name(), name);
    }
    for (const std::string& problem : engine::TypeRegistry::Problems()) {
        for (const char* name : kConfigTypes)
            EXPECT_EQ(problem.find("'" + std::string(name) + "'"), std::string::npos) << problem;
    }
    // Both names in these last checks are in the list above, whose fatal null check has already
    // stopped the test if either is missing, so the results can be dereferenced directly.
    EXPECT_EQ(engine::TypeRegistry::Find("Quest")->kind(), engine::TypeKind::Record);
    EXPECT_FALSE(engine::TypeRegistry::Find("NestUpgrade")->canCreate());  // only its kinds are authored
}

}  // namespace
}  // namespace vexa::test
