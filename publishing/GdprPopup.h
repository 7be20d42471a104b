// The SDK's consent dialog, made from its template on first request: the release window when the configuration
// carries both links, else the test window, each with an accept button or, once consent is given, a close and a
// withdraw button. In regions where consent rules apply the ad-mediation SDK's own flow shows instead.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class GdprPopup : public engine::Component {
public:
    static constexpr const char* TemplatePath = "templates/ui/GdprPopup.json";
    static constexpr const char* ObjectName = "[GdprPopup]";

    GdprPopup();

    static void ShowPopup();
    // The open dialog, made from the template when there is none; null when the template cannot be loaded.
    static GdprPopup* getInstance();
    static GdprPopup* Instance();

    void ShowPopupInternal();
    bool IsReleaseWindow() const;
    void SwitchReleaseTestWindow(bool isRelease);
    void ReleaseWindow(bool consent);
    void TestWindow(bool consent);
    // The dialog's buttons.
    void ClickAccept();
    // Closes the dialog, consent unchanged.
    void ClickClose();
    // Takes consent back: the player who gave it can change their mind from the same dialog.
    void ClickWithdraw();
    // The localized link of the key, else the built-in one; only web addresses are opened.
    void OpenURL(const std::string& key);

    static void Reflect(engine::TypeBuilder<GdprPopup>& t);
    static void ResetForTests();

    engine::Ref<engine::SceneObject> releaseWindowWithAccept;
    engine::Ref<engine::SceneObject> releaseWindowWithClose;
    engine::Ref<engine::SceneObject> testWindowWithAccept;
    engine::Ref<engine::SceneObject> testWindowWithClose;

private:
    void Close();
    std::vector<std::string> _urls;
};

}  // namespace vexa
