// The quest chain in use, chosen by the remote switch and id on every read.
#include "game/core/config/GameResources.h"

#include <string>
#include <vector>

#include "game/core/remote/Remote.h"
#include "tests/game/core/config/ConfigTesting.h"

namespace vexa::test {
namespace {

class GameResourcesTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        for (const char* chain : {"main", "short", "long"}) {
            Write(std::string("assets/") + chain + ".json",
                  std::string(R"({"type": "QuestsDatabase", "fields": {"_quests": [{"$type": "Quest", "_id": ")") +
                      chain + R"("}]}})");
        }
        resources = LoadAsset<GameResources>("assets/resources.json", R"({"type": "GameResources", "fields": {
            "_questsDatabase": {"asset": "assets/main.json"},
            "_alternativeQuestsDatabases": {"short": {"asset": "assets/short.json"}, "long": {"asset": "assets/long.json"}}
        }})");
        ASSERT_NE(resources, nullptr);
    }
    // The id of the one quest of the chain in use.
    std::string Chain() const {
        const QuestsDatabase* chain = resources->QuestsDatabase();
        return chain != nullptr && chain->GetQuest(0) != nullptr ? chain->GetQuest(0)->Id() : "none";
    }
    GameResources* resources = nullptr;
};

TEST_F(GameResourcesTest, TheRemoteSwitchAndIdChooseTheQuestChain) {
    struct Case {
        int useAlternative;
        std::string id;
        std::string chain;
    };
    const std::vector<Case> cases = {
        {0, "", "main"},       {0, "short", "main"},  // the id means nothing while the switch is off
        {1, "short", "short"}, {1, "long", "long"},  {1, "missing", "main"}, {1, "", "main"}, {1, "Short", "main"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.useAlternative) + " " + c.id);
        Remote::Config().useAlternativeQuestsDatabase = c.useAlternative;
        Remote::Config().alternativeQuestsDatabaseId = c.id;
        EXPECT_EQ(Chain(), c.chain);
    }
}

TEST_F(GameResourcesTest, ByDefaultTheDefaultChainIsUsed) {
    EXPECT_EQ(Chain(), "main");
}

// Nothing is cached: a remote value that arrives later switches the chain on the next read.
TEST_F(GameResourcesTest, ALaterRemoteValueIsSeenOnTheNextRead) {
    EXPECT_EQ(Chain(), "main");
    const auto filled =
        Remote::FillFrom(R"({"useAlternativeQuestsDatabase": 1, "alternativeQuestsDatabaseId": "long"})");
    ASSERT_TRUE(filled) << filled.error().message;
    EXPECT_EQ(Chain(), "long");
}

}  // namespace
}  // namespace vexa::test
