/*
 * Checks how the game's publisher answers on top of the SDK: before and after start-up, for ads,
 * for remote switches, for consent and for the service settings. Tests that need a running SDK
 * call Boot, which starts it, answers the consent and waits for the end. The remote values are
 * shared static state, so tests write them directly and watch the publisher's next answer. The
 * service settings come from environment variables, which belong to the whole process and are
 * removed again by the test that sets them.
 */
#include "game/core/publishing/KorvelPublisher.h"

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/core/publishing/KorvelConfig.h"
#include "game/core/remote/Remote.h"
#include "game/core/remote/RemoteGameConfig.h"
#include "game/core/types/CurrencyType.h"
#include "platform/AdMediation.h"
#include "platform/FakeAdMediation.h"
#include "publishing/Korvel.h"
#include "publishing/KorvelManager.h"
#include "publishing/KorvelRemoteConfig.h"
#include "tests/publishing/KorvelFixture.h"
#include "tests/support/PollUntil.h"

namespace {

using vexa::KorvelConfig;
using vexa::KorvelPublisher;

// The publisher is built with the fixture, ahead of Boot, so one object can be watched going from
// not initialized to initialized.
class KorvelPublisherTest : public vexa::test::KorvelFixture {
protected:
    // The game's own start-up: the hook the engine runs before the first scene, to its end.
    void Boot() {
        // Init only begins the start-up. The consent is answered after it, and then the end is
        // awaited for up to 600 frames.
        KorvelConfig::Init();
        AnswerConsent();
        // No service to ask: the virtual clock alone ends it.
        EXPECT_TRUE(AwaitStartUp(vexa::test::Poll::Frames(600)));
    }

    KorvelPublisher publisher_;
};

TEST_F(KorvelPublisherTest, TheGamesStartUpHookStartsTheSdkWithoutTheNetwork) {
    EXPECT_FALSE(publisher_.Initialized());
    Boot();
    // No service to ask, so start-up ends within a few frames of the virtual clock.
    EXPECT_TRUE(publisher_.Initialized());
    // The SDK holds the address of the game's own config object, so a value written through either
    // one is seen by both.
    EXPECT_EQ(vexa::Korvel::remoteConfig(), &vexa::Remote::Config());
    EXPECT_EQ(vexa::KorvelManager::gameId(), KorvelConfig::gameId);
    EXPECT_EQ(publisher_.AppVersion(), vexa::KorvelManager::appVersion());
}

TEST_F(KorvelPublisherTest, InterstitialsAndBannersNeverShow) {
    // Interstitials are switched on in the SDK's config, so a refusal below does not come from
    // that switch.
    vexa::KorvelRemoteConfig::remoteJsonConfig().internals.interstitial_enabled = true;
    Boot();
    // Start-up sends events of its own; they are dropped so that the last check counts only those
    // of the ad calls.
    bridge_->calls.clear();
    std::vector<std::string> order;
    // The argument is evaluated before its result is pushed. "closed" can stand first only if the
    // callback ran before ShowInterstitial returned, so a caller waiting for the ad to close goes
    // on even when none is shown.
    order.push_back(publisher_.ShowInterstitial("p", [&] { order.push_back("closed"); }) ? "shown" : "not shown");
    EXPECT_EQ(order, (std::vector<std::string>{"closed", "not shown"}));
    // A null callback and one left out are both accepted.
    EXPECT_FALSE(publisher_.ShowInterstitial("p", nullptr));
    EXPECT_FALSE(publisher_.ShowInterstitial("p"));
    EXPECT_FALSE(publisher_.IsInterstitialAvailable("p"));
    EXPECT_FALSE(publisher_.CanShowInterstitial("p"));
    EXPECT_FALSE(publisher_.CanShowRewarded(KorvelConfig::AD_REWARDED_REVIVE));
    publisher_.ToggleBanner(true);
    publisher_.ToggleBanner(false);
    EXPECT_TRUE(EventNamesSent().empty());
}

TEST_F(KorvelPublisherTest, ARewardedAdBeforeTheAdSdkIsUpAnswersNoAtOnce) {
    Boot();
    // A list instead of a flag, so that a missing answer or a second one would fail the comparison
    // too. It is read right after the call, with no frame in between.
    std::vector<bool> answers;
    publisher_.ShowRewarded(KorvelConfig::AD_REWARDED_REVIVE, [&](bool r) { answers.push_back(r); });
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(publisher_.IsRewardedAvailable(KorvelConfig::AD_REWARDED_REVIVE));
}

TEST_F(KorvelPublisherTest, RemoteSwitchesAreReadAtEachCall) {
    EXPECT_TRUE(publisher_.IsLocalNotificationEnabled());
    // The config changes between two calls on the same publisher, so an answer kept from the first
    // call would fail. The same goes for the delay, from 6 to 2.5.
    vexa::Remote::Config().localNotificationsEnabled = 0;
    EXPECT_FALSE(publisher_.IsLocalNotificationEnabled());
    EXPECT_FLOAT_EQ(publisher_.InterstitialDelay(), 6.0f);
    vexa::Remote::Config().interstitialDelay = 2.5f;
    EXPECT_FLOAT_EQ(publisher_.InterstitialDelay(), 2.5f);
    EXPECT_EQ(publisher_.IsGdprApplicable(), vexa::KorvelRemoteConfig::gdpr());
}

TEST_F(KorvelPublisherTest, WithdrawingConsentOpensTheConsentFlow) {
    auto mediation = std::make_shared<platform::FakeAdMediation>();
    // Set before the mediation is installed; the test keeps its own pointer to count the consent
    // flows afterwards.
    mediation->consentRegion = true;
    platform::AdMediation::Set(mediation);
    EXPECT_TRUE(publisher_.WithdrawConsent());
    EXPECT_EQ(mediation->consentFlows, 1);
}

TEST(KorvelConfigPlacements, EveryRemoteAdIdIsOneOfTheGamesPlacements) {
    const std::set<std::string> placements{
        KorvelConfig::AD_REWARDED_MEAT_BOOST,       KorvelConfig::AD_REWARDED_MUTAGEN_BOOST,
        KorvelConfig::AD_REWARDED_PLASTIC_BOOST,    KorvelConfig::AD_REWARDED_METAL_BOOST,
        KorvelConfig::AD_REWARDED_GLASS_BOOST,      KorvelConfig::AD_REWARDED_WOOD_BOOST,
        KorvelConfig::AD_REWARDED_STONE_BOOST,      KorvelConfig::AD_REWARDED_RUBBER_BOOST,
        KorvelConfig::AD_REWARDED_NAILS_BOOST,      KorvelConfig::AD_REWARDED_STEAK_BOOST,
        KorvelConfig::AD_REWARDED_SERUM_BOOST,      KorvelConfig::AD_REWARDED_PINK_FLOWER_BOOST,
        KorvelConfig::AD_REWARDED_GEM_BOOST,        KorvelConfig::AD_REWAREDED_SEED_BOOST,
        KorvelConfig::AD_REWARDED_CHILLI_BOOST,     KorvelConfig::AD_REWARDED_COFFEE_BOOST,
        KorvelConfig::AD_REWARDED_CEMENT_BOOST,     KorvelConfig::AD_REWAREDED_MINI_VALVE_BOOST,
        KorvelConfig::AD_REWARDED_DYNAMITE_BOOST,   KorvelConfig::AD_REWARDED_CHIP_BOOST,
        KorvelConfig::AD_REWARDED_ENERGY_BOOST,     KorvelConfig::AD_REWARDED_CRAFT_STEAK,
        KorvelConfig::AD_REWARDED_CRAFT_NAILS,      KorvelConfig::AD_REWARDED_CRAFT_SERUM,
        KorvelConfig::AD_REWARDED_CRAFT_CHILLI,     KorvelConfig::AD_REWARDED_CRAFT_COFFEE,
        KorvelConfig::AD_REWARDED_CRAFT_CHIP_GREEN, KorvelConfig::AD_REWARDED_CRAFT_CHIP_PURPLE,
        KorvelConfig::AD_REWARDED_CRAFT_CHIP_RED,   KorvelConfig::AD_REWARDED_CRAFT_CHIP_YELLOW};
    // Walks the currencies by number and asks for two ids each, one for the resource boost and one
    // for skipping a conversion. Ids that begin with AD_REW_UNDEFINED are passed over; any other
    // has to be in the set above.
    for (int i = 0; i <= 110; ++i) {
        const auto type = static_cast<vexa::CurrencyType>(i);
        for (const std::string& id :
             {vexa::Remote::GetResourceRewardedId(type), vexa::Remote::GetConversionSkipTimeAdId(type)})
            if (id.rfind("AD_REW_UNDEFINED", 0) != 0) EXPECT_TRUE(placements.contains(id)) << id;
    }
}

TEST_F(KorvelPublisherTest, TheServicesAddressesAndTokenAreSettingsThatDefaultToNone) {
    const char* names[] = {KorvelConfig::ConfigUrlSetting, KorvelConfig::TimeUrlSetting, KorvelConfig::AppTokenSetting};
    // The environment the tests run in may define these, so they are cleared before the defaults
    // are read.
    for (const char* name : names)
        unsetenv(name);
    const vexa::KorvelServiceSettings authored = KorvelConfig::settings();
    EXPECT_EQ(authored.configBaseUrl, "");
    EXPECT_EQ(authored.timeBaseUrl, "");
    // Compared with a default-built settings object, so the default token is not repeated here.
    EXPECT_EQ(authored.appToken, vexa::KorvelServiceSettings{}.appToken);

    setenv(KorvelConfig::ConfigUrlSetting, "https://config.example", 1);
    setenv(KorvelConfig::TimeUrlSetting, "https://time.example", 1);
    setenv(KorvelConfig::AppTokenSetting, "11111111-2222-3333-4444-555555555555", 1);
    // settings() reads the environment at each call, which is why this result differs from the one
    // above.
    const vexa::KorvelServiceSettings given = KorvelConfig::settings();
    // The values are already copied into the result, so the variables can go at once and later
    // tests in the process do not see them.
    for (const char* name : names)
        unsetenv(name);
    EXPECT_EQ(given.configBaseUrl, "https://config.example");
    EXPECT_EQ(given.timeBaseUrl, "https://time.example");
    EXPECT_EQ(given.appToken, "11111111-2222-3333-4444-555555555555");
}

}  // namespace
