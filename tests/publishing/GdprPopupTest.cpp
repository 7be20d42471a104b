/*
 * Checks the consent dialog from the choice of its window to the stored answer. ShowPopup either
 * hands over to the mediation SDK's own flow or builds a dialog from a template, and
 * GdprPopup::Instance gives the open dialog, or null when there is none. Two inputs pick the
 * window: whether both links are localized and whether consent is already stored. Most cases use a
 * small stub template written by the fixture, while the last one loads the authored template and
 * works through its buttons.
 */
#include "publishing/GdprPopup.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "platform/AdMediation.h"
#include "platform/FakeAdMediation.h"
#include "platform/RecordingUrlOpener.h"
#include "platform/UrlOpener.h"
#include "publishing/GdprManager.h"
#include "publishing/KorvelLocalization.h"
#include "publishing/KorvelPrefKeys.h"
#include "publishing/KorvelServiceSettings.h"
#include "tests/support/ContentFixture.h"

namespace {

using vexa::GdprManager;
using vexa::GdprPopup;

// The dialog's root with its four windows (objects 2 to 5).
constexpr const char* DialogTemplate = R"({"objects": [
  {"id": 1, "name": "GdprPopup", "components": [{"type": "GdprPopup", "fields": {
    "releaseWindowWithAccept": {"object": 2}, "releaseWindowWithClose": {"object": 3},
    "testWindowWithAccept": {"object": 4}, "testWindowWithClose": {"object": 5}}}]},
  {"id": 2, "name": "ReleaseAccept", "parent": 1},
  {"id": 3, "name": "ReleaseClose", "parent": 1},
  {"id": 4, "name": "TestAccept", "parent": 1},
  {"id": 5, "name": "TestClose", "parent": 1}]})";

// Fills only the key and the English text, which is enough because Links sets up English.
vexa::LocalizationData Link(const std::string& key, const std::string& url) {
    vexa::LocalizationData row;
    row.code = key;
    row.en = url;
    return row;
}

class GdprPopupTest : public vexa::test::ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        // Each test starts from the stub; a test that needs another template writes over the same
        // path before it calls ShowPopup.
        Write(GdprPopup::TemplatePath, DialogTemplate);
        // The fakes stay owned by the fixture as well, so tests can set their answers and read
        // what they recorded.
        platform::AdMediation::Set(mediation_);
        platform::UrlOpener::Set(opener_);
    }

    // An empty list leaves both links without a localized text, which is what selects the test
    // windows.
    static void Links(const std::vector<vexa::LocalizationData>& rows) {
        vexa::KorvelLocalization::Setup(rows, vexa::KorvelLanguages::English, [] { return std::string(); });
    }

    // The names of the dialog's windows that are shown.
    static std::vector<std::string> Shown() {
        // Returns an empty list when no dialog is open, so a comparison with one window name also
        // fails if the dialog is missing.
        std::vector<std::string> shown;
        GdprPopup* popup = GdprPopup::Instance();
        if (popup == nullptr) return shown;
        // Collects every active window and not just the first, so two windows shown together would
        // fail the comparison.
        for (const auto* window : {&popup->releaseWindowWithAccept, &popup->releaseWindowWithClose,
                                   &popup->testWindowWithAccept, &popup->testWindowWithClose})
            if (window->Get() != nullptr && window->Get()->activeSelf()) shown.push_back(window->Get()->name());
        return shown;
    }

    std::shared_ptr<platform::FakeAdMediation> mediation_ = std::make_shared<platform::FakeAdMediation>();
    std::shared_ptr<platform::RecordingUrlOpener> opener_ = std::make_shared<platform::RecordingUrlOpener>();
};

struct WindowCase {
    const char* name;
    std::vector<vexa::LocalizationData> links;
    bool consent;
    // The object name from the stub template, not the name of the field that refers to it.
    std::string shown;
};

class GdprPopupWindowTest : public GdprPopupTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(GdprPopupWindowTest, BothLinksChooseTheReleaseWindowAndConsentTheCloseVariant) {
    Links(GetParam().links);
    // Consent is stored before the dialog opens because the window is chosen from it during
    // ShowPopup.
    GdprManager::SaveGDPRConsent(GetParam().consent);
    GdprPopup::ShowPopup();
    ASSERT_NE(GdprPopup::Instance(), nullptr);
    EXPECT_EQ(GdprPopup::Instance()->sceneObject().name(), GdprPopup::ObjectName);
    EXPECT_TRUE(GdprPopup::Instance()->sceneObject().activeSelf());
    EXPECT_EQ(Shown(), std::vector<std::string>{GetParam().shown});
}

// The order matters: the OneLinkOnly case takes element 0, so it has the terms link and lacks the
// privacy link.
const std::vector<vexa::LocalizationData> BothLinks{Link(GdprManager::TermOfUseKey, "https://a.example/terms"),
                                                    Link(GdprManager::PrivacyPolicyKey, "https://a.example/privacy")};

// Release needs both links, so one link alone still gives a test window; stored consent then turns
// Accept into Close. The names become part of the test names, where GoogleTest takes only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Windows, GdprPopupWindowTest,
                         ::testing::Values(WindowCase{"ReleaseAccept", BothLinks, false, "ReleaseAccept"},
                                           WindowCase{"ReleaseClose", BothLinks, true, "ReleaseClose"},
                                           WindowCase{"OneLinkOnly", {BothLinks[0]}, false, "TestAccept"},
                                           WindowCase{"NoLinksGiven", {}, true, "TestClose"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GdprPopupTest, AcceptingStoresConsentAndTheNextRequestBuildsANewDialog) {
    GdprPopup::ShowPopup();
    GdprPopup* first = GdprPopup::Instance();
    ASSERT_NE(first, nullptr);
    // Taken while the dialog is open, because Instance is null after accepting and the object is
    // still inspected then.
    engine::SceneObject* firstObject = &first->sceneObject();
    first->ClickAccept();
    Tick();
    EXPECT_EQ(engine::Preferences::GetInt(vexa::KorvelPrefKeys::GDPRConsent), 1);
    EXPECT_EQ(mediation_->userConsents, std::vector<bool>{true});
    // Closing switches the old object off but must leave it alive, since it is read here after the
    // Tick.
    EXPECT_FALSE(firstObject->activeSelf());
    EXPECT_EQ(GdprPopup::Instance(), nullptr);

    GdprPopup::ShowPopup();
    ASSERT_NE(GdprPopup::Instance(), nullptr);
    // The old object still exists, so different addresses prove that a second dialog was built.
    EXPECT_NE(&GdprPopup::Instance()->sceneObject(), firstObject);
    // The consent accepted above is now stored, and without links that gives the test window with
    // the close variant.
    EXPECT_EQ(Shown(), std::vector<std::string>{"TestClose"});
}

TEST_F(GdprPopupTest, AGivenConsentCanBeWithdrawn) {
    GdprManager::SaveGDPRConsent(true);
    GdprPopup::ShowPopup();
    ASSERT_NE(GdprPopup::Instance(), nullptr);
    GdprPopup::Instance()->ClickWithdraw();
    EXPECT_FALSE(GdprManager::gdprConsent());
    EXPECT_EQ(engine::Preferences::GetInt(vexa::KorvelPrefKeys::GDPRConsent), 0);
    // Only the withdrawal appears: SaveGDPRConsent stores the value but does not tell the
    // mediation SDK, while the dialog's buttons do both.
    EXPECT_EQ(mediation_->userConsents, std::vector<bool>{false});
}

TEST_F(GdprPopupTest, InAConsentRegionTheMediationSdksFlowShowsInstead) {
    // The region is asked for during ShowPopup, so it has to be set before the call.
    mediation_->consentRegion = true;
    GdprPopup::ShowPopup();
    EXPECT_EQ(mediation_->consentFlows, 1);
    EXPECT_EQ(GdprPopup::Instance(), nullptr);
}

TEST_F(GdprPopupTest, WithoutItsTemplateNoDialogIsMade) {
    // This is valid JSON, but its object has no GdprPopup component, so loading works and finding
    // the dialog in it does not.
    Write(GdprPopup::TemplatePath, R"({"objects": [{"id": 1, "name": "NotADialog"}]})");
    GdprPopup::ShowPopup();
    EXPECT_EQ(GdprPopup::Instance(), nullptr);
    EXPECT_FALSE(Logged(engine::LogType::Error).empty());
}

struct LinkCase {
    const char* name;
    std::vector<vexa::LocalizationData> links;
    std::string key;
    // Empty when the address is refused, which checks that the opener was not called at all.
    std::vector<std::string> opened;
};

class GdprPopupLinkTest : public GdprPopupTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(GdprPopupLinkTest, OpensTheLocalizedLinkElseTheBuiltInOneAndOnlyWebAddresses) {
    Links(GetParam().links);
    GdprPopup::ShowPopup();
    ASSERT_NE(GdprPopup::Instance(), nullptr);
    // The key is looked up in the localized rows first, then among the built-in links, and is
    // otherwise taken as the address itself. The web address check comes after that, so it covers
    // localized texts too.
    GdprPopup::Instance()->OpenURL(GetParam().key);
    EXPECT_EQ(opener_->opened, GetParam().opened);
}

// Read from the settings type so that the expected built-in links follow a change of its defaults.
const vexa::KorvelServiceSettings Defaults;

// The refused cases fail for their scheme, file or intent, or for having none, as with the plain
// key help; both http and https pass.
INSTANTIATE_TEST_SUITE_P(
    Links, GdprPopupLinkTest,
    ::testing::Values(LinkCase{"Localized", BothLinks, GdprManager::PrivacyPolicyKey, {"https://a.example/privacy"}},
                      LinkCase{"BuiltInTerms", {}, GdprManager::TermOfUseKey, {Defaults.termsOfUseUrl}},
                      LinkCase{"BuiltInPrivacy", {}, GdprManager::PrivacyPolicyKey, {Defaults.privacyPolicyUrl}},
                      LinkCase{"OtherKeyIsTheAddress", {}, "http://b.example/help", {"http://b.example/help"}},
                      LinkCase{"LocalizedFileIsRefused", {Link("terms", "file:///etc/passwd")}, "terms", {}},
                      LinkCase{"LocalizedSchemeIsRefused", {Link("terms", "intent://x#Intent;end")}, "terms", {}},
                      LinkCase{"PlainKeyIsRefused", {}, "help", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GdprPopupTest, TheAuthoredDialogsButtonsAcceptOpenLinksAndWithdraw) {
    // Reads the template from the source tree, so a renamed window or button there breaks this
    // test.
    std::ifstream file(std::string(VEXA_SOURCE_DIR) + "/content/" + GdprPopup::TemplatePath);
    ASSERT_TRUE(file);
    Write(GdprPopup::TemplatePath, std::string(std::istreambuf_iterator<char>(file), {}));
    // An ASSERT inside the lambda leaves only the lambda, so the checks after a failed click still
    // run.
    auto click = [](const std::string& window, const std::string& button) {
        // Instance is fetched on every click because accepting closes the dialog and the next
        // request builds another.
        engine::Transform* windowTransform = GdprPopup::Instance()->transform().Find(window);
        ASSERT_NE(windowTransform, nullptr) << window;
        engine::Transform* found = windowTransform->Find(button);
        ASSERT_NE(found, nullptr) << window << "/" << button;
        engine::Button* b = found->sceneObject().GetComponent<engine::Button>();
        ASSERT_NE(b, nullptr);
        b->Click();
    };
    GdprPopup::ShowPopup();
    ASSERT_NE(GdprPopup::Instance(), nullptr);
    // These are the window names of the authored template, which differ from those in the stub.
    EXPECT_EQ(Shown(), std::vector<std::string>{"TestWindowWithAccept"});
    click("TestWindowWithAccept", "TermsOfUse");
    EXPECT_EQ(opener_->opened, std::vector<std::string>{vexa::KorvelServiceSettings{}.termsOfUseUrl});
    click("TestWindowWithAccept", "Accept");
    EXPECT_TRUE(GdprManager::gdprConsent());

    GdprPopup::ShowPopup();
    EXPECT_EQ(Shown(), std::vector<std::string>{"TestWindowWithClose"});
    click("TestWindowWithClose", "Withdraw");
    EXPECT_FALSE(GdprManager::gdprConsent());
    // No Tick comes between the click and this check, so closing must clear the instance at once.
    EXPECT_EQ(GdprPopup::Instance(), nullptr);
}

}  // namespace
