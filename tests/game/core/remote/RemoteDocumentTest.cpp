// The game's record filled by the publishing SDK's reading of a whole remote document.
#include <gtest/gtest.h>

#include "game/core/remote/Remote.h"
#include "publishing/KorvelRemoteJSONConfig.h"
#include "tests/game/core/remote/RemoteTesting.h"

namespace vexa::test {
namespace {

using RemoteDocumentTest = RemoteFixture;

TEST_F(RemoteDocumentTest, TheDocumentFillsTheGamesOwnRecordInPlaceAndABadValueKeepsItsDefault) {
    KorvelRemoteJSONConfig document;
    document.game_config = &Remote::Config();
    const RemoteGameConfig defaults;
    ASSERT_TRUE(document
                    .Apply(R"({"game_config": {"maxEnergy": 50, "autosaveTimer": "soon", "raidName": "HUNT"},
                               "internals": {"offline_time_enabled": true}})")
                    .has_value());
    EXPECT_EQ(Remote::MaxEnergy(), 50);
    EXPECT_EQ(Remote::AutosaveTimer(), defaults.autosaveTimer);
    EXPECT_EQ(Remote::Config().raidName, "HUNT");
    EXPECT_EQ(Remote::Config().huntEnergyCost, defaults.huntEnergyCost);
    EXPECT_TRUE(document.internals.offline_time_enabled);
    EXPECT_EQ(Logged().size(), 1u);
}

}  // namespace
}  // namespace vexa::test
