// The blinking creatures the game ships (the camps' enemies and the heavy minion), drawn off screen as the game draws
// them, and the player: a hit flashes the creature white on screen, a blocked hit grey, and the flash ends where it
// started.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/actors/targets/AttackInfo.h"
#include "game/core/vfx/Blinker.h"
#include "tests/game/actors/agents/AgentFixture.h"
#include "tests/support/OffscreenDrawing.h"

namespace vexa::test {
namespace {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
    int Sum() const { return r + g + b; }
};

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

class ShippedCreatureBlinkTest : public AgentFixture {
protected:
    void SetUp() override {
        AgentFixture::SetUp();
        UseShippedContent();
        if (HasFatalFailure()) return;
        engine::Screen::SetResolution(120, 160);
        drawing_.Open();
        if (HasFatalFailure()) return;
        engine::SceneObject* eye = engine::SceneObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform().SetPosition(engine::Vector3(0.0f, 1.0f, -8.0f));
        camera_ = eye->AddComponent<engine::Camera>();
    }
    void TearDown() override {
        drawing_.Close();
        AgentFixture::TearDown();
    }
    // The drawn pixel where the creature's body is; the player's screen overlays (his hit vignette) left out.
    Rgb DrawnBody() {
        const engine::PngImage image = drawing_.Draw(false);
        const engine::Vector3 s = camera_->WorldToScreenPoint(engine::Vector3(0.0f, 0.8f, 0.0f));
        const auto x = static_cast<std::size_t>(std::floor(s.x));
        const auto y = static_cast<std::size_t>(image.height - 1 - static_cast<int>(std::floor(s.y)));
        const std::size_t at = (y * static_cast<std::size_t>(image.width) + x) * 4;
        return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2]};
    }

    OffscreenDrawing drawing_;
    engine::Camera* camera_ = nullptr;
};

TEST_F(ShippedCreatureBlinkTest, AHitFlashesTheCreatureOnScreenUntilTheBlinkEnds) {
    struct Case {
        const char* creature;
        int damage;
    } cases[] = {{"Grunt", 1}, {"Archer", 1}, {"Shaman", 1}, {"Welder", 1}, {"StationaryGunner", 1},
                 {"Heavy", 1}, {"Grunt", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.creature) + " hit for " + std::to_string(c.damage));
        AIAgent* agent = MakeFrom(c.creature, GameContent(std::string("templates/agents/") + c.creature + ".json"), {});
        ASSERT_NE(agent, nullptr);
        Frames(2);
        const Rgb before = DrawnBody();
        agent->TakeDamage(AttackInfo(c.damage, nullptr));
        Frames(5);
        const Rgb flashing = DrawnBody();
        if (c.damage > 0) {
            // The white of a damage hit: the body shows much lighter.
            EXPECT_GT(flashing.Sum(), before.Sum() + 80) << before << " -> " << flashing;
        } else {
            // The grey of a blocked hit: the red body loses its red and gains the other channels.
            EXPECT_LT(flashing.r, before.r) << before << " -> " << flashing;
            EXPECT_GT(flashing.g, before.g) << before << " -> " << flashing;
        }
        Frames(60);
        EXPECT_EQ(DrawnBody(), before);
        engine::Object::Destroy(&agent->sceneObject());
        Frames(2);
    }
}

TEST_F(ShippedCreatureBlinkTest, ThePlayersBlinkShowsOnScreenInEverySkinHeWears) {
    auto loaded = engine::Assets::LoadTemplate("templates/player/Player.json");
    ASSERT_TRUE(loaded) << loaded.error().message;
    engine::SceneObject* object = engine::Instantiate(**loaded);
    auto* blinker = object->GetComponent<Blinker>();
    auto* skin = object->GetComponent<engine::SkinnedMeshRenderer>();
    ASSERT_NE(blinker, nullptr);
    ASSERT_NE(skin, nullptr);
    Frames(2);
    for (const char* material : {"vexa_skin_default", "vexa_skin_toxic", "vexa_skin_robot", "vexa_skin_lava"}) {
        SCOPED_TRACE(material);
        skin->SetMaterial(material);  // as a skin or an evolution swaps it
        const Rgb before = DrawnBody();
        blinker->Blink();
        Frames(5);
        const Rgb flashing = DrawnBody();
        EXPECT_GT(flashing.Sum(), before.Sum() + 80) << before << " -> " << flashing;
        Frames(60);
        EXPECT_EQ(DrawnBody(), before);
    }
}

}  // namespace
}  // namespace vexa::test
