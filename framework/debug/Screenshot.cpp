/*
 * Polls two keys when called: one toggles the time scale, the other counts a capture and writes
 * the screen to a file named after its size. A failed capture is logged as a warning and goes no
 * further.
 */
#include "framework/debug/Screenshot.h"

#include "engine/app/Screen.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/gl/ScreenCapture.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/reflect/Reflect.h"

namespace vexa {

std::string Screenshot::CodeFor(int width, int height) {
    // Sizes must match exactly, width first: 1242 by 2688 gives "2", but 2688 by 1242 gives an
    // empty code.
    if (width == 2048 && height == 2732) return "1";
    if (width == 1242 && height == 2688) return "2";
    if (width == 1242 && height == 2208) return "3";
    return "";
}

void Screenshot::UpdateScreenshot() {
    if (engine::Input::GetKeyDown("escape"))
        engine::Time::SetTimeScale(engine::Time::timeScale() == 1.0f ? 0.0f : 1.0f);
    if (!engine::Input::GetKeyDown("space")) return;
    // The count goes up before the capture is tried, so failed captures are counted too.
    engine::Preferences::SetInt("screenshtolast", engine::Preferences::GetInt("screenshtolast", 0) + 1);
    const std::string name = "SS_" + CodeFor(engine::Screen::width(), engine::Screen::height()) + ".png";
    if (auto captured = engine::ScreenCapture::CaptureScreenshot(name); !captured)
        engine::Log::Warning("Screenshot: " + captured.error().message, this);
}

void Screenshot::Reflect(engine::TypeBuilder<Screenshot>&) {}

namespace {
const engine::TypeRegistrar<Screenshot> registrar("Screenshot");
}

}  // namespace vexa
