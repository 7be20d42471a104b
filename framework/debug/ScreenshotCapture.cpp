/*
 * Both capture methods ask GetPath for a target, pass it to the engine and log a warning on
 * failure. GetPath makes the folder, reads the clock and lets FileNameAt build the name, so each
 * call yields the name for the current second.
 */
#include "framework/debug/ScreenshotCapture.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/gl/ScreenCapture.h"
#include "engine/reflect/Reflect.h"

namespace vexa {

std::string ScreenshotCapture::FileNameAt(const std::tm& local) {
    // The invariant culture's general format: "MM/dd/yyyy HH:mm:ss".
    char text[32];
    // std::tm counts months from 0 and years from 1900, so tm_mon 0 prints as 01 and tm_year 100
    // as 2000.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
    std::string name = text;
    // A slash left in the name would be taken as a folder separator when GetPath joins the path.
    std::replace(name.begin(), name.end(), '/', '-');
    std::replace(name.begin(), name.end(), ':', '-');
    std::replace(name.begin(), name.end(), ' ', '_');
    return "Screenshot_" + name + ".png";
}

std::filesystem::path ScreenshotCapture::GetPath() {
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::current_path(ec) / DIRECTORY_NAME;
    // The error code overload reports failure without throwing, and an existing folder is not an
    // error.
    std::filesystem::create_directories(folder, ec);
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return folder / FileNameAt(local);
}

void ScreenshotCapture::CaptureScreenshot() {
    if (auto captured = engine::ScreenCapture::CaptureScreenshot(GetPath()); !captured)
        engine::Log::Warning("ScreenshotCapture: " + captured.error().message, this);
}

void ScreenshotCapture::TakeTransparentScreenshot() {
    if (auto captured = engine::ScreenCapture::CaptureTransparent(GetPath()); !captured)
        engine::Log::Warning("ScreenshotCapture: " + captured.error().message, this);
}

void ScreenshotCapture::Reflect(engine::TypeBuilder<ScreenshotCapture>&) {}

namespace {
const engine::TypeRegistrar<ScreenshotCapture> registrar("ScreenshotCapture");
}

}  // namespace vexa
