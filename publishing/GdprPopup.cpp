/*
 * Shows the consent dialog and carries the player's choice to the ad mediation and the stored
 * preference. ShowPopup picks between the mediation SDK's own flow and this dialog, getInstance
 * makes the dialog from its template, and ShowPopupInternal chooses one of its four windows before
 * the object appears. One slot holds the open dialog; the buttons end in Close, which empties it,
 * so the next request makes a new one.
 */
#include "publishing/GdprPopup.h"

#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/ComponentSlot.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/reflect/Reflect.h"
#include "platform/AdMediation.h"
#include "platform/UrlOpener.h"
#include "publishing/GdprManager.h"
#include "publishing/KorvelLocalization.h"

namespace vexa {
namespace {

// Built on first use, so it does not depend on the order in which static objects are initialised.
engine::ComponentSlot<GdprPopup>& Slot() {
    static engine::ComponentSlot<GdprPopup> slot;
    return slot;
}

const engine::ProcessReset reset{[] { GdprPopup::ResetForTests(); }};
const engine::TypeRegistrar<GdprPopup> registrar("GdprPopup");

// The scheme has to stand at the very start and in lower case; an empty text fails.
bool IsWebAddress(const std::string& url) {
    return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}

// A window reference that leads to no object is passed over, so a template may leave one out.
void Show(const engine::Ref<engine::SceneObject>& window, bool shown) {
    if (engine::SceneObject* object = window.Get()) object->SetActive(shown);
}

}  // namespace

GdprPopup::GdprPopup() : _urls{GdprManager::TermOfUseKey, GdprManager::PrivacyPolicyKey} {}

void GdprPopup::Reflect(engine::TypeBuilder<GdprPopup>& t) {
    t.Field("releaseWindowWithAccept", &GdprPopup::releaseWindowWithAccept)
        .Field("releaseWindowWithClose", &GdprPopup::releaseWindowWithClose)
        .Field("testWindowWithAccept", &GdprPopup::testWindowWithAccept)
        .Field("testWindowWithClose", &GdprPopup::testWindowWithClose)
        .Method("ClickAccept", &GdprPopup::ClickAccept)
        .Method("ClickClose", &GdprPopup::ClickClose)
        .Method("ClickWithdraw", &GdprPopup::ClickWithdraw)
        .Method("OpenURL", &GdprPopup::OpenURL);
}

// In a consent region the mediation flow replaces this dialog, which is then not even created.
void GdprPopup::ShowPopup() {
    platform::IAdMediation& mediation = platform::AdMediation::Instance();
    if (mediation.IsConsentRegion()) {
        mediation.ShowConsentFlow([] {});
        return;
    }
    if (GdprPopup* popup = getInstance()) popup->ShowPopupInternal();
}

GdprPopup* GdprPopup::getInstance() {
    if (GdprPopup* popup = Slot().Get()) return popup;
    engine::Result<engine::Template*> loaded = engine::Assets::LoadTemplate(TemplatePath);
    if (!loaded) {
        engine::Log::Error("[Korvel] the consent dialog cannot be made: " + loaded.error().message);
        return nullptr;
    }
    engine::SceneObject* object = engine::Instantiate(**loaded);
    GdprPopup* popup = object != nullptr ? object->GetComponent<GdprPopup>() : nullptr;
    // The dialog component must sit on the template's root. An object without it is destroyed
    // here, or it would stay in the scene with nothing holding it.
    if (popup == nullptr) {
        engine::Log::Error("[Korvel] the consent dialog's template has no dialog on its root");
        if (object != nullptr) engine::Object::Destroy(object);
        return nullptr;
    }
    object->SetName(ObjectName);
    // The dialog outlives a scene change, so the slot's pointer is not cut off by one.
    engine::SceneObject::DontDestroyOnLoad(object);
    // Filled only after every check has passed: a failed attempt leaves the slot empty and the
    // next call tries again.
    Slot().Replace(popup);
    return popup;
}

// Unlike getInstance this never creates the dialog; null means none is open.
GdprPopup* GdprPopup::Instance() {
    return Slot().Get();
}

void GdprPopup::ShowPopupInternal() {
    // The window is chosen while the object may still be inactive, so the dialog opens with the
    // right one.
    SwitchReleaseTestWindow(IsReleaseWindow());
    sceneObject().SetActive(true);
}

// One key without a localized text is enough for the test window: with the terms link present and
// the privacy link absent the answer is false.
bool GdprPopup::IsReleaseWindow() const {
    for (const std::string& key : _urls)
        if (KorvelLocalization::NoLocalizationKey(key)) return false;
    return true;
}

void GdprPopup::SwitchReleaseTestWindow(bool isRelease) {
    const bool consent = GdprManager::gdprConsent();
    if (isRelease) {
        ReleaseWindow(consent);
    } else {
        TestWindow(consent);
    }
}

// Hides the other pair and then turns on exactly one of its own, so windows left active by the
// template or an earlier call do not overlap.
void GdprPopup::ReleaseWindow(bool consent) {
    Show(testWindowWithAccept, false);
    Show(testWindowWithClose, false);
    Show(releaseWindowWithClose, consent);
    Show(releaseWindowWithAccept, !consent);
}

void GdprPopup::TestWindow(bool consent) {
    Show(releaseWindowWithAccept, false);
    Show(releaseWindowWithClose, false);
    Show(testWindowWithClose, consent);
    Show(testWindowWithAccept, !consent);
}

void GdprPopup::ClickAccept() {
    // The mediation SDK and the stored preference are told together; changing just one would let
    // them disagree about the player's choice.
    platform::AdMediation::Instance().SetHasUserConsent(true);
    GdprManager::SetGdprConsent(true);
    Close();
}

void GdprPopup::ClickClose() {
    Close();
}

void GdprPopup::ClickWithdraw() {
    platform::AdMediation::Instance().SetHasUserConsent(false);
    GdprManager::SetGdprConsent(false);
    Close();
}

void GdprPopup::Close() {
    sceneObject().SetActive(false);
    // The slot is emptied only when it holds this dialog, so closing an older one does not drop
    // its replacement.
    if (Slot().Get() == this) Slot().Reset();
    engine::Object::Destroy(this);
}

// Looks for a localized text first, then for one of the two built-in links, and last takes the key
// itself as the address, so a button can also pass a full link.
void GdprPopup::OpenURL(const std::string& key) {
    std::string url;
    if (!KorvelLocalization::NoLocalizationKey(key)) {
        url = KorvelLocalization::GetLocalizedText(key);
    } else if (key == GdprManager::TermOfUseKey) {
        url = GdprManager::gdprTermOfUseLink();
    } else if (key == GdprManager::PrivacyPolicyKey) {
        url = GdprManager::gdprPrivacyPolicyLink();
    } else {
        url = key;
    }
    // The text may come from the downloaded configuration: anything but a web address is not handed on.
    if (!IsWebAddress(url)) {
        engine::Log::Warning("[Korvel] the consent dialog's link is not a web address; it stays closed");
        return;
    }
    platform::UrlOpener::Instance().Open(url);
}

void GdprPopup::ResetForTests() {
    Slot().Reset();
}

}  // namespace vexa
