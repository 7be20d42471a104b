#include "publishing/KorvelCrossPromo.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/prefs/AtomicFile.h"
#include "publishing/KorvelManager.h"
#include "publishing/KorvelRemoteConfig.h"
#include "tests/engine/prefs/TempFolder.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/PollUntil.h"

namespace {

using vexa::KorvelCrossPromo;
using vexa::KorvelCrossPromoItem;

const std::string kPng = std::string("\x89PNG\r\n\x1a\n", 8) + "icon-bytes";

class KorvelCrossPromoTest : public vexa::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Application::SetDataPath(folder_.path());
        server_.server().Get(R"(/icons/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
            ++requests_;
            const std::string name = req.matches[1];
            if (name == "missing") {
                res.status = 404;
            } else if (name == "jpeg") {
                res.set_content("\xFF\xD8\xFF\xE0 not a png", "image/jpeg");
            } else {
                res.set_content(kPng, "image/png");
            }
        });
        server_.Start();
    }

    void SetEntries(std::vector<std::pair<std::string, std::string>> idsAndIcons) {
        auto& list = vexa::KorvelRemoteConfig::remoteJsonConfig().cross_promo.cross_promo;
        list.clear();
        for (auto& [id, icon] : idsAndIcons) {
            KorvelCrossPromoItem item;
            item.app_id = id;
            item.icon = icon;
            list.push_back(item);
        }
    }
    std::string Icon(const std::string& name) const { return server_.Url("/icons/" + name); }

    // Frames until the list is ready, while real time lets the downloads arrive.
    void RunUntilReady() {
        ASSERT_TRUE(vexa::test::PollUntil(
            "the list is ready", [] { return KorvelCrossPromo::crossPromoAvailable(); }, vexa::test::Poll::RealTime()));
    }
    const std::vector<KorvelCrossPromoItem>& Items() const {
        return KorvelCrossPromo::GetCrossPromoData()->cross_promo;
    }
    std::filesystem::path Folder() const { return folder_.path() / KorvelCrossPromo::FolderName; }

    vexa::test::TempFolder folder_;
    std::atomic<int> requests_{0};
    vexa::test::LoopbackHttpServer server_;
};

TEST_F(KorvelCrossPromoTest, StoredIconsAreUsedWithoutARequestAndTheListIsReadyNextFrame) {
    std::filesystem::create_directories(Folder());
    std::ofstream(Folder() / "com.a.png") << kPng;
    SetEntries({{"com.a", Icon("a")}, {"com.a", Icon("a")}});
    KorvelCrossPromo::Init();
    Tick();
    EXPECT_TRUE(KorvelCrossPromo::crossPromoAvailable());
    ASSERT_EQ(Items().size(), 2u);
    for (const KorvelCrossPromoItem& item : Items()) {
        EXPECT_EQ(item.icon, (Folder() / "com.a.png").string());
        EXPECT_EQ(item.store_url, "https://store.korvel.invalid/store/apps/details?id=com.a");
    }
    EXPECT_EQ(requests_, 0);
}

TEST_F(KorvelCrossPromoTest, OnlyDownloadedPngIconsAreStoredAndEveryDownloadCountsDown) {
    SetEntries({{"com.a", Icon("a")}, {"com.b", Icon("missing")}, {"com.c", Icon("jpeg")}, {"com.d", "ftp://x/y"}});
    KorvelCrossPromo::Init();
    EXPECT_FALSE(KorvelCrossPromo::crossPromoAvailable());
    EXPECT_EQ(KorvelCrossPromo::GetCrossPromoData(), nullptr);
    RunUntilReady();
    ASSERT_EQ(Items().size(), 4u);
    EXPECT_EQ(Items()[0].icon, (Folder() / "com.a.png").string());
    EXPECT_EQ(engine::ReadFile(Folder() / "com.a.png").value_or(""), kPng);
    // A failed download keeps the remote address.
    EXPECT_EQ(Items()[1].icon, Icon("missing"));
    EXPECT_EQ(Items()[2].icon, Icon("jpeg"));
    EXPECT_EQ(Items()[3].icon, "ftp://x/y");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder()), {}), 1);
}

TEST_F(KorvelCrossPromoTest, AnIdThatCouldNameAFileOutsideTheFolderIsNeverWritten) {
    ASSERT_TRUE(engine::WriteFileAtomic(folder_.path() / "KorvelSettings.json", "{}").has_value());
    SetEntries({{"../KorvelSettings", Icon("a")},
                {"a/b", Icon("a")},
                {"..", Icon("a")},
                {"", Icon("a")},
                {"id&x=1", Icon("a")}});
    KorvelCrossPromo::Init();
    RunUntilReady();
    EXPECT_EQ(requests_, 0);
    EXPECT_EQ(engine::ReadFile(folder_.path() / "KorvelSettings.json").value_or(""), "{}");
    EXPECT_TRUE(std::filesystem::is_empty(Folder()));
    for (const KorvelCrossPromoItem& item : Items())
        EXPECT_EQ(item.icon, Icon("a"));
    // The store address carries the id as one escaped value.
    EXPECT_EQ(Items()[4].store_url, "https://store.korvel.invalid/store/apps/details?id=id%26x%3D1");
}

TEST_F(KorvelCrossPromoTest, WithoutEntriesTheListIsNeverOfferedAndASecondInitDoesNothing) {
    KorvelCrossPromo::Init();
    for (int i = 0; i < 5; ++i)
        Tick();
    EXPECT_FALSE(KorvelCrossPromo::crossPromoAvailable());
    EXPECT_EQ(KorvelCrossPromo::GetCrossPromoData(), nullptr);
    SetEntries({{"com.a", Icon("a")}});
    KorvelCrossPromo::Init();
    for (int i = 0; i < 5; ++i)
        Tick();
    EXPECT_FALSE(KorvelCrossPromo::crossPromoAvailable());
    EXPECT_EQ(requests_, 0);
}

}  // namespace
