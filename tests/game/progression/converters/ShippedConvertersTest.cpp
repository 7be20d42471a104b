// The converter and the mutagen flower the game ships in its base, cut out of the base scene with what they read:
// the kitchen cooks a hunt's meat, the rack beside it drops enough for a craft, and the flower is wired to pop its
// pickup; the player's template carries the glow of the break power-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/Assets.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteRenderer.h"
#include "framework/anim/FromToScale.h"
#include "framework/scene/ConstantRotation.h"
#include "game/actors/loot/LootConfigContainer.h"
#include "game/core/config/GameResources.h"
#include "game/core/ui/OffscreenPointObject.h"
#include "game/core/vfx/ParticleEffectsOnPowerUp.h"
#include "game/core/world/WorldObjectRegistry.h"
#include "game/progression/converters/ConverterResourceIconSwapper.h"
#include "game/progression/converters/ResourceConverter.h"
#include "game/progression/mutagen/MutagenFlowerOpening.h"
#include "game/progression/mutagen/MutagenGenerator.h"
#include "tests/game/progression/buildings/BuildingFixture.h"
#include "tests/support/ShippedBaseCut.h"

namespace vexa::test {
namespace {

// Reads a file from the source tree's content folder and returns its whole text. A file that can't
// be opened yields an empty string instead of an error, so a wrong path shows up later, where the
// text is parsed or loaded.
std::string Shipped(const std::string& contentPath) {
    std::ifstream file(std::string(VEXA_SOURCE_DIR) + "/content/" + contentPath);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The base's registry, kitchen, rack and flower.
std::string BaseConverters() {
    // The names are those of scene objects in the shipped base. The tests using this cut look for
    // exactly one converter and one flower, so adding another converter here breaks their lookups.
    return ShippedBaseCut({"WorldObjects", "Kitchen", "MeatRack", "MutagenFlower"});
}

// Each shipped file is copied into the fixture under the path it has in the content folder, so
// references between scene, templates and assets resolve unchanged. This happens in SetUp because
// the files must be there before a test calls StartRun.
class ShippedConvertersTest : public BuildingFixture {
protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        for (const char* path :
             {"assets/converters/Kitchen.json", "templates/ui/UIResourceConverter.json",
              "templates/ui/UIResourceConverterField.json", "templates/ui/UIResourceConverterStatusDisplay.json",
              "templates/ui/UIResourceConverterStatusCell.json"})
            Write(path, Shipped(path));
        // The other three converters and the pointer's icon and arrow are needed only by the test
        // that walks over all four converters.
        for (const char* path : {"assets/converters/MutagenLab.json", "assets/converters/NailWorkshop.json",
                                 "assets/converters/CircuitPress.json", "assets/ui/pointers/ConverterPointerIcon.json",
                                 "assets/ui/pointers/OffscreenArrow.json"})
            Write(path, Shipped(path));
    }
    // The loot database's icons as shipped, without the pickups it also holds.
    void ShipIcons() {
        // The last argument turns parse exceptions off: malformed or empty text gives a discarded
        // value, which the next line turns into a test failure.
        const nlohmann::json loot = nlohmann::json::parse(Shipped("assets/config/LootDatabase.json"), nullptr, false);
        ASSERT_FALSE(loot.is_discarded());
        // nlohmann reads a list of pairs that each start with a string as an object, so the braces
        // build a database document with the sprite table as its one field.
        const nlohmann::json icons = {{"type", "LootDatabase"},
                                      {"fields", {{"_resourcesSprites", loot["fields"]["_resourcesSprites"]}}}};
        Write("assets/loot.json", icons.dump());
        // The resources name the loot database by path, so both files are written before the load.
        // A test calls this helper ahead of StartRun, so that the run starts with these resources
        // in place.
        Write("assets/resources.json",
              R"({"type": "GameResources", "fields": {"_lootDatabase": {"asset": "assets/loot.json"}}})");
        auto resources = engine::Assets::Load<GameResources>("assets/resources.json");
        ASSERT_TRUE(resources) << resources.error().message;
        services->resources = *resources;
    }
    template <class T>
    static T* Only() {
        // The count is checked with EXPECT because gtest's ASSERT macros can't be used in a
        // function that returns a value. With several matches the failure is recorded and the
        // first is returned; with none the result is null, so callers check it before use.
        const auto all = engine::FindObjectsOfType<T>();
        EXPECT_EQ(all.size(), 1u);
        return all.empty() ? nullptr : all.front();
    }
};

TEST_F(ShippedConvertersTest, TheKitchenCooksTheMeatTheRackBesideItDrops) {
    StartRun(BaseConverters());
    Frames(1, 0.1);
    ResourceConverter* kitchen = Only<ResourceConverter>();
    ASSERT_NE(kitchen, nullptr);
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // comma between the template arguments.
    EXPECT_EQ((WorldObjectRegistry::Instance()->GetAs<IResourceConverter, ResourceConverter>(false).size()), 1u);
    ASSERT_EQ(kitchen->GetConversionDatas().size(), 1u);
    const ConverterData::Conversion& cooking = kitchen->GetConversionDatas().front();
    EXPECT_EQ(cooking.input.type, CurrencyType::Meat);
    EXPECT_EQ(cooking.result.type, CurrencyType::CookedMeat);
    EXPECT_GT(cooking.Duration(), 0);
    EXPECT_FALSE(cooking.Locked());

    // Adds up the meat of every rack in the cut, flattening nested loot first. Racks dropping 3
    // and 4 against an input of 5 would give 7, enough for one craft.
    int meat = 0;
    for (const auto* rack : engine::FindObjectsOfType<LootConfigContainer>())
        for (const Loot& loot : Loot::Flatten(rack->GetLootConfig()))
            if (loot.type == CurrencyType::Meat) meat += loot.amount;
    EXPECT_GE(meat, cooking.input.amount);
    SetWallet(CurrencyType::Meat, meat);
    // Integer division rounds down to whole crafts, so 7 meat at 5 a craft starts one and the
    // wallet covers the order.
    EXPECT_TRUE(kitchen->StartConversion(CurrencyType::CookedMeat, meat / cooking.input.amount));
}

// Pairs a converter's scene object name, used to find it, with the type it must report.
struct ShippedConverter {
    const char* name;
    ConverterType type;
};

// Every converter of the base offers conversions whose currencies have icons, shows a sign per conversion (a lock on
// each still locked), works with its effects on while a conversion runs and points at itself once its result waits.
TEST_F(ShippedConvertersTest, EachConverterOfTheBaseSignsWhatItMakesWorksVisiblyAndPointsAtWaitingResults) {
    ShipIcons();
    StartRun(ShippedBaseCut({"WorldObjects", "Kitchen", "MutagenLab", "NailWorkshop", "CircuitPress"}));
    Frames(1, 0.1);
    const auto converters = engine::FindObjectsOfType<ResourceConverter>();
    EXPECT_EQ(converters.size(), 4u);
    const LootDatabase& loot = *services->resources->LootDatabase();
    // All four run in the same scene, one after the other, and each claims its result before the
    // next begins. A failed ASSERT ends the whole test, so the converters after it aren't checked;
    // the trace names the one at fault.
    for (const ShippedConverter c : {ShippedConverter{"Kitchen", ConverterType::FoodConverter},
                                     ShippedConverter{"MutagenLab", ConverterType::MutagenConverter},
                                     ShippedConverter{"NailWorkshop", ConverterType::HeavyDutyConverter},
                                     ShippedConverter{"CircuitPress", ConverterType::ChipConverter}}) {
        SCOPED_TRACE(c.name);
        auto found = std::find_if(converters.begin(), converters.end(),
                                  [&](ResourceConverter* r) { return r->sceneObject().name() == c.name; });
        ASSERT_NE(found, converters.end());
        ResourceConverter& converter = **found;
        const engine::SceneObject& object = converter.sceneObject();
        EXPECT_EQ(converter.Type(), c.type);
        EXPECT_FALSE(converter.Name().empty());
        ASSERT_FALSE(converter.GetConversionDatas().empty());

        // One sign name is expected per conversion. One open and two locked conversions, for
        // example, expect the open one's result icon and "icon_lock" twice.
        std::vector<std::string> expected;
        const ConverterData::Conversion* open = nullptr;
        for (const ConverterData::Conversion& conversion : converter.GetConversionDatas()) {
            EXPECT_FALSE(loot.GetResourceIcon(conversion.input.type).empty());
            EXPECT_FALSE(loot.GetResourceIcon(conversion.result.type).empty());
            EXPECT_GT(conversion.Duration(), 0);
            expected.push_back(conversion.Locked() ? "icon_lock" : loot.GetResourceIcon(conversion.result.type));
            // Keeps the first unlocked conversion, the one started further down.
            if (open == nullptr && !conversion.Locked()) open = &conversion;
        }
        std::vector<std::string> signs;
        for (const auto* sign : object.GetComponentsInChildren<ConverterResourceIconSwapper>()) {
            const engine::Sprite* sprite = sign->sceneObject().GetComponent<engine::SpriteRenderer>()->sprite();
            // A sign without a sprite counts as an empty name. It can't pass for a real icon,
            // since the icons were checked to be non-empty above.
            signs.push_back(sprite != nullptr ? sprite->displayName() : "");
        }
        // Both lists are sorted because the order of the signs in the hierarchy need not be that
        // of the conversions. Duplicates stay, so a missing or surplus sign still makes the lists
        // differ.
        std::sort(expected.begin(), expected.end());
        std::sort(signs.begin(), signs.end());
        EXPECT_EQ(signs, expected);
        ASSERT_NE(open, nullptr) << "nothing to start";

        // The pointer starts inactive, as checked below, so the search has to include inactive
        // objects.
        const auto pointers = object.GetComponentsInChildren<OffscreenPointObject>(true);
        ASSERT_EQ(pointers.size(), 1u);
        const engine::SceneObject& pointer = pointers.front()->sceneObject();
        const auto particles = object.GetComponentsInChildren<engine::ParticleSystem>(true);
        EXPECT_FALSE(particles.empty());
        // The particles emit and the animations play exactly while the converter works.
        auto working = [&](bool on) {
            for (const auto* p : particles)
                EXPECT_EQ(p->isEmitting(), on) << p->sceneObject().name();
            // Unlike the particles, rotations and scalings may be absent: a converter without them
            // passes these two loops with nothing to check.
            for (const auto* r : object.GetComponentsInChildren<ConstantRotation>(true))
                EXPECT_EQ(r->enabled(), on) << r->sceneObject().name();
            for (const auto* f : object.GetComponentsInChildren<FromToScale>(true))
                EXPECT_EQ(f->enabled(), on) << f->sceneObject().name();
        };
        working(false);
        EXPECT_FALSE(pointer.activeSelf());

        // The wallet gets exactly the input of one craft.
        SetWallet(open->input.type, open->input.amount);
        // The clock is read before the start, so that start plus duration is the moment the
        // conversion ends. Started at 1000 with a duration of 60, it is done at 1060.
        const std::int64_t start = services->now;
        ASSERT_TRUE(converter.StartConversion(open->result.type, 1));
        working(true);
        EXPECT_FALSE(pointer.activeSelf());
        services->now = start + open->Duration();
        // Moving the clock runs no game code by itself; this frame lets the converter notice that
        // the time is up.
        Frames(1, 0.1);
        working(false);
        EXPECT_TRUE(pointer.activeSelf());
        // The shown marker bobs over the converter.
        const float from = pointer.transform().localPosition().y;
        // The height was read just after the marker appeared. Three frames of 0.1 seconds must
        // move it, while it stays between 3.0 and 3.4 apart from a small rounding margin.
        Frames(3, 0.1);
        EXPECT_NE(pointer.transform().localPosition().y, from);
        EXPECT_GE(pointer.transform().localPosition().y, 3.0f - 1e-4f);
        EXPECT_LE(pointer.transform().localPosition().y, 3.4f + 1e-4f);
        // Claiming takes the waiting result away, and the pointer must hide at once, with no frame
        // in between.
        ASSERT_TRUE(converter.ClaimConversion(open->result.type, {}));
        EXPECT_FALSE(pointer.activeSelf());
    }
}

TEST_F(ShippedConvertersTest, TheFlowersOpeningFollowsItsAnimatorsState) {
    StartRun(BaseConverters());
    MutagenGenerator* generator = Only<MutagenGenerator>();
    MutagenFlowerOpening* opening = Only<MutagenFlowerOpening>();
    ASSERT_NE(generator, nullptr);
    ASSERT_NE(opening, nullptr);
    auto* animator = generator->sceneObject().GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // A new game's first opening is due a few seconds in; the animator has the parameter the opening watches.
    services->now += MutagenGenerator::FirstOpeningDelaySeconds + 1;
    // The jump puts the clock one second past the due time, and these seconds of frames give the
    // generator's check a chance to run and pass the state on to the animator.
    Seconds(2);
    EXPECT_EQ(generator->CurrentState(), MutagenGenerator::StateOpen);
    EXPECT_EQ(animator->GetInteger(MutagenGenerator::StateKey()), MutagenGenerator::StateOpen);
}

TEST_F(ShippedConvertersTest, ThePlayerCarriesTheGlowOfTheBreakPowerUpOnItsBreakAction) {
    // This test reads the real content folder instead of the fixture's copies, so the player's own
    // references load from there. The root is set first because the template path is relative to
    // it.
    engine::ContentRoot::Set(std::string(VEXA_SOURCE_DIR) + "/content");
    auto loaded = engine::Assets::LoadTemplate("templates/player/Player.json");
    ASSERT_TRUE(loaded) << loaded.error().message;
    engine::SceneObject* player = engine::Instantiate(**loaded);
    ASSERT_NE(player, nullptr);
    const auto glows = player->GetComponentsInChildren<ParticleEffectsOnPowerUp>(true);
    ASSERT_EQ(glows.size(), 1u);
    // A non-null action shows that the reference inside the template was resolved when it was
    // instantiated.
    EXPECT_NE(glows.front()->BreakAction(), nullptr);
}

}  // namespace
}  // namespace vexa::test
