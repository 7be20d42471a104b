// A counter refreshes once on the frame after any number of changes, and its landing punch is one tween restarted.
#include "framework/ui/CurrencyDisplay.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

// A counter that records its refreshes. Reserving only adds to the sum and raises the dirty flag;
// the refresh itself has to come from the base class on a later frame.
class CountingDisplay : public CurrencyDisplay<int> {
public:
    void Wire(engine::Image& icon) { _icon = icon; }
    void Reserve(int amount) override {
        reserve += amount;
        dirty = true;
    }
    // Leaves the dirty flag alone, so lowering it is up to the base class. Reserving 1, 2 and 3
    // gives 100 - 6 = 94.
    void Refresh() override {
        ++refreshes;
        shown = 100 - reserve;
    }
    int refreshes = 0;
    int shown = 0;
};

class CurrencyDisplayTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::SceneObject* object = engine::SceneObject::Create("Counter");
        display = object->AddComponent<CountingDisplay>();
        icon = engine::SceneObject::Create("Icon", &object->transform())->AddComponent<engine::Image>();
        // Has to come before an animated release, since the punch scales this icon.
        display->Wire(*icon);
    }
    CountingDisplay* display = nullptr;
    engine::Image* icon = nullptr;
};

TEST_F(CurrencyDisplayTest, SeveralReservesInOneFrameRefreshOnceOnTheNextFrame) {
    // Lets the first frame pass; the count of 0 checked below also shows that an unchanged counter
    // is not refreshed.
    Tick();
    display->Reserve(1);
    display->Reserve(2);
    display->Reserve(3);
    EXPECT_EQ(display->refreshes, 0);
    Tick();
    EXPECT_EQ(display->refreshes, 1);
    EXPECT_EQ(display->shown, 94);
    // A frame without changes must not refresh again, which proves that the flag was lowered.
    Tick();
    EXPECT_EQ(display->refreshes, 1);
}

TEST_F(CurrencyDisplayTest, ReleasingWithAnimationRestartsOnePunchInsteadOfStackingThem) {
    // Counts are compared with this starting value, so tweens that were already active do not
    // matter.
    const int before = engine::Tweens::ActiveCount();
    display->Release(1);
    EXPECT_EQ(engine::Tweens::ActiveCount(), before);
    display->Release(1, true);
    EXPECT_EQ(engine::Tweens::ActiveCount(), before + 1);
    // Six frames are 0.1 s, well inside the punch, so the icon is caught away from its resting
    // scale.
    Frames(6);
    EXPECT_NE(icon->transform().localScale().x, 1.0f);
    display->Release(1, true);
    EXPECT_EQ(engine::Tweens::ActiveCount(), before + 1);
    Frames(60);  // past its 0.35 s: back to rest, kept for the next landing
    EXPECT_FLOAT_EQ(icon->transform().localScale().x, 1.0f);
    // The finished punch still counts as active, so playing it again must leave the count
    // unchanged and yet move the icon.
    display->Release(1, true);
    EXPECT_EQ(engine::Tweens::ActiveCount(), before + 1);
    Frames(6);
    EXPECT_NE(icon->transform().localScale().x, 1.0f);
}

}  // namespace
}  // namespace vexa::test
