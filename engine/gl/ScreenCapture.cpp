/*
 * Takes a picture from OffscreenFrame at the screen's current size and passes it to
 * PngFile::Write. A failed capture returns its own error before the file is touched; otherwise the
 * result is that of the write.
 */
#include "engine/gl/ScreenCapture.h"

#include "engine/app/Screen.h"
#include "engine/gl/OffscreenFrame.h"
#include "engine/gl/PngFile.h"

namespace engine {

Result<void> ScreenCapture::CaptureScreenshot(const std::filesystem::path& file) {
    auto picture = OffscreenFrame::Capture(Screen::width(), Screen::height());
    if (!picture) return tl::unexpected(picture.error());
    return PngFile::Write(file, *picture);
}

Result<void> ScreenCapture::CaptureTransparent(const std::filesystem::path& file) {
    auto picture = OffscreenFrame::CaptureTransparent(Screen::width(), Screen::height());
    if (!picture) return tl::unexpected(picture.error());
    return PngFile::Write(file, *picture);
}

}  // namespace engine
