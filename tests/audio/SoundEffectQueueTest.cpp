/*
 * Runs the per-id sound queue and the flying-currency sounds on the playback fixture's audio
 * system. Setup attaches both modules to the audio object, registers them there and points the
 * currency module at data the test fills itself. The tests then enqueue sounds, step frames and
 * read the result as the number of playing instances of each effect, so the effects last 10 s and
 * cannot end before they are counted.
 */
#include "audio/Modules/Playback/SoundEffectQueue.h"

#include <string>
#include <vector>

#include "audio/Modules/Playback/FlyingCurrencySounds.h"
#include "audio/Scriptables/FlyingCurrencyData.h"
#include "engine/core/Time.h"
#include "tests/audio/PlaybackFixture.h"

namespace vexa::test {
namespace {

class SoundEffectQueueTest : public PlaybackFixture {
protected:
    // The base setup has to run first, because the lines after it already use audio_.
    void SetUp() override {
        PlaybackFixture::SetUp();
        queue_ = audio_->sceneObject().AddComponent<SoundEffectQueue>();
        currency_ = audio_->sceneObject().AddComponent<FlyingCurrencySounds>();
        audio_->SetSoundEffectQueueModule(queue_);
        audio_->SetFlyingCurrencyModule(currency_);
        currency_->_sounds = &data_;
    }
    // Twelve distinct long effects, so each play shows as its own playing instance.
    std::vector<SoundEffect*> Twelve(const char* prefix) {
        std::vector<SoundEffect*> effects;
        for (int i = 0; i < 12; ++i) {
            names_.push_back(std::string(prefix) + std::to_string(i));
            effects.push_back(Effect(names_.back().c_str(), 10.0));
        }
        return effects;
    }

    SoundEffectQueue* queue_ = nullptr;
    FlyingCurrencySounds* currency_ = nullptr;
    FlyingCurrencyData data_;
    std::vector<std::string> names_;
};

// The first effect leaves the queue at once, so effects 1 to 10 fill its ten places. Effect 11
// then pushes out effect 1, the oldest still waiting, which leaves 2 to 11.
TEST_F(SoundEffectQueueTest, AFullQueueDropsItsOldestAndPlaysTheRestOnePauseApart) {
    const std::vector<SoundEffect*> effects = Twelve("Coin");
    for (SoundEffect* effect : effects)
        audio_->SoundEffectQueue()->EnqueueSound("Coins", effect, nullptr, 0.1f);
    EXPECT_EQ(Playing(effects[0]), 1) << "the first plays as its routine starts";
    EXPECT_EQ(queue_->Waiting("Coins"), 10u);
    Frames(3, 0.05);  // 0.15 s: one pause passed
    EXPECT_EQ(Playing(effects[1]), 0) << "dropped when the twelfth came to a full queue";
    EXPECT_EQ(Playing(effects[2]), 1);
    EXPECT_EQ(Playing(effects[3]), 0);
    // Two seconds cover the nine pauses of 0.1 s still to come, even with each rounded up to whole
    // 0.05 s frames.
    Frames(40, 0.05);
    for (int i = 2; i < 12; ++i)
        EXPECT_EQ(Playing(effects[static_cast<size_t>(i)]), 1) << i;
    EXPECT_EQ(queue_->Waiting("Coins"), 0u);

    // At scale 0 no game time passes however many frames run, so the sound behind effects[0] stays
    // in the queue.
    engine::Time::SetTimeScale(0.0f);
    SoundEffect* late = Effect("Late", 10.0);
    audio_->SoundEffectQueue()->EnqueueSound("Coins", effects[0], nullptr, 0.1f);
    audio_->SoundEffectQueue()->EnqueueSound("Coins", late, nullptr, 0.1f);
    Frames(20, 0.05);
    EXPECT_EQ(Playing(late), 0) << "the pause is game time: stalled while paused";
    audio_->SoundEffectQueue()->EnqueueSound("Other", late, nullptr, 0.1f);
    EXPECT_EQ(Playing(late), 1) << "another id runs on its own";
    // The time scale is static state, not a member of the fixture, so the test sets it back
    // itself.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(SoundEffectQueueTest, AnItemsSoundFallsBackToTheDefaultOnlyForWhatItsMappingLacks) {
    SoundEffect* defaultSpawn = Effect("DefaultSpawn", 10.0);
    SoundEffect* defaultCount = Effect("DefaultCount", 10.0);
    SoundEffect* gemSpawn = Effect("GemSpawn", 10.0);
    data_.DefaultsSounds = {defaultSpawn, defaultCount};
    data_.flyingResourceMappings.push_back({"Gem", {gemSpawn, nullptr}});
    struct Case {
        const char* item;
        SoundEffect* spawn;
        SoundEffect* count;
    };
    // "gem" gets the defaults because item names match by exact case. "Gem" has a spawn sound but
    // a null count sound, so only its count falls back.
    for (const Case& c : {Case{"Gem", gemSpawn, defaultCount}, Case{"gem", defaultSpawn, defaultCount},
                          Case{"Coin", defaultSpawn, defaultCount}}) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(data_.SpawnSound(c.item), c.spawn);
        EXPECT_EQ(data_.CountSound(c.item), c.count);
    }
    engine::Transform* coin = Point("Coin", {1.0f, 0.0f, 0.0f});
    audio_->FlyingCurrency()->SpawnSoundNoQueue("Gem", coin);
    // The first count sound plays at once and the second waits its turn, hence one instance now
    // and two after 0.15 s.
    audio_->FlyingCurrency()->CountSoundQueued("Gem");
    audio_->FlyingCurrency()->CountSoundQueued("Gem");
    EXPECT_EQ(Playing(gemSpawn), 1);
    EXPECT_EQ(Playing(defaultCount), 1);
    Frames(3, 0.05);
    EXPECT_EQ(Playing(defaultCount), 2);
}

}  // namespace
}  // namespace vexa::test
