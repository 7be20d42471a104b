/*
 * Writes and reads RGBA pictures through libpng, returning errors as results. Write checks the
 * picture and the path, encodes into a temporary file beside the destination and renames it into
 * place last, so a failed write leaves any earlier picture as it was. Encode reports libpng's
 * errors by way of PngErrors and a long jump. Read uses libpng's simplified interface instead,
 * which needs no jump.
 */
#include "engine/gl/PngFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string>

#include <png.h>

#include "engine/core/OutputFile.h"
#include "engine/core/ProcessState.h"

namespace engine {
namespace {

bool& FailNext() {
    static bool fail = false;
    return fail;
}

const ProcessReset reset{[] { FailNext() = false; }};

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    // A bare name such as "shot.png" has an empty parent, which would not pass as a folder.
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// libpng reports errors by longjmp; the message is kept for the result.
struct PngErrors {
    std::jmp_buf jump;
    std::string message;
};

// libpng requires that an error handler does not return; the jump lands at the setjmp in Encode.
void OnPngError(png_structp png, png_const_charp message) {
    auto* errors = static_cast<PngErrors*>(png_get_error_ptr(png));
    errors->message = message;
    std::longjmp(errors->jump, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// Encodes into an open file; false with `errors.message` on failure.
bool Encode(std::FILE* file, const PngImage& image, PngErrors& errors) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &errors, OnPngError, OnPngWarning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        errors.message = "out of memory";
        return false;
    }
    // Allocated before setjmp, so an error jumping back does not skip the vector's destructor.
    std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
    // Gives 0 when first reached and 1 when OnPngError jumps here. It must come before the calls
    // below, which may all fail that way.
    if (setjmp(errors.jump) != 0) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Points each row into the picture without copying; at width 2, row 1 starts at byte 8. The
    // cast is there because libpng takes non-const rows.
    for (int y = 0; y < image.height; ++y)
        rows[static_cast<std::size_t>(y)] = const_cast<png_bytep>(image.rgba.data()) +
                                            static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) * 4;
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

void PngFile::FailNextWriteForTests() {
    FailNext() = true;
}

Result<void> PngFile::CheckWritable(const std::filesystem::path& path) {
    if (path.empty() || !path.has_filename()) return Fail("no file name given for the picture");
    if (std::string obstacle = OutputFileObstacle(path); !obstacle.empty())
        return Fail("Could not write " + path.string() + ": " + obstacle);
    std::error_code ec;
    if (!std::filesystem::is_directory(FolderOf(path), ec))
        return Fail("Could not write " + path.string() + ": no such folder");
    return {};
}

Result<void> PngFile::Write(const std::filesystem::path& path, const PngImage& image) {
    // The size must match exactly, as Encode trusts it: a 2 by 2 picture needs 16 bytes.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
        return Fail("Could not write " + path.string() + ": the picture has no pixels");
    if (auto writable = CheckWritable(path); !writable) return writable;
    // The same folder keeps the rename within one file system, where it replaces the destination
    // in a single step. For "shot.png" the name starts with ".shot.png.tmp-".
    const std::string pattern = (FolderOf(path) / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    // mkstemp fills in the X's in place, so it needs a writable, null-terminated copy.
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return Fail("Could not write " + path.string() + ": " + std::strerror(errno));
    auto failed = [&](const std::string& why) {
        ::unlink(name.data());
        return Fail("Could not write " + path.string() + ": " + why);
    };
    // mkstemp makes the file private; a picture is an ordinary file to share.
    if (::fchmod(fd, 0644) != 0) {
        // Kept first, because close and unlink can change errno.
        const int error = errno;
        ::close(fd);
        return failed(std::strerror(error));
    }
    // From here the stream owns the descriptor, and fclose closes both.
    std::FILE* file = ::fdopen(fd, "wb");
    if (file == nullptr) {
        const int error = errno;
        ::close(fd);
        return failed(std::strerror(error));
    }
    PngErrors errors;
    bool written = Encode(file, image, errors);
    if (written && FailNext()) {
        FailNext() = false;
        written = false;
        errors.message = std::strerror(ENOSPC);
    }
    // fflush hands the buffered bytes to the system and fsync then pushes them to disk, so the
    // order matters. Both come before the rename, so that the final name does not appear ahead of
    // its data.
    if (written && (std::fflush(file) != 0 || ::fsync(::fileno(file)) != 0)) {
        written = false;
        errors.message = std::strerror(errno);
    }
    // Closes the file even after a failure, but keeps the first error's message.
    if (std::fclose(file) != 0 && written) {
        written = false;
        errors.message = std::strerror(errno);
    }
    if (!written) return failed(errors.message);
    if (::rename(name.data(), path.c_str()) != 0) return failed(std::strerror(errno));
    return {};
}

Result<PngImage> PngFile::Read(const std::filesystem::path& path) {
    png_image reader{};
    reader.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&reader, path.c_str()) == 0)
        return Fail("Could not read " + path.string() + ": " + reader.message);
    // Set after the header is read and before the size is computed: libpng converts whatever the
    // file holds to four bytes a pixel.
    reader.format = PNG_FORMAT_RGBA;
    PngImage image;
    image.width = static_cast<int>(reader.width);
    image.height = static_cast<int>(reader.height);
    image.rgba.resize(PNG_IMAGE_SIZE(reader));
    if (png_image_finish_read(&reader, nullptr, image.rgba.data(), 0, nullptr) == 0) {
        // Copied before the reader is freed, so the message outlives it.
        const std::string why = reader.message;
        png_image_free(&reader);
        return Fail("Could not read " + path.string() + ": " + why);
    }
    return image;
}

}  // namespace engine
