// Developer captures into "Screenshots" under the working folder, named by the local date and time: the screen as
// it is, or the main camera alone on a transparent background.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class ScreenshotCapture : public engine::Component {
public:
    static constexpr const char* DIRECTORY_NAME = "Screenshots";

    // Makes the folder when missing.
    static std::filesystem::path GetPath();
    // "Screenshot_" + the local date and time with "/" and ":" as "-" and spaces as "_", + ".png".
    static std::string FileNameAt(const std::tm& local);
    void CaptureScreenshot();
    void TakeTransparentScreenshot();

    static void Reflect(engine::TypeBuilder<ScreenshotCapture>& t);
};

}  // namespace vexa
