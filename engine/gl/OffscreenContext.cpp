/*
 * Brings up EGL without a display server and makes an OpenGL 4.3 core context current with no
 * surface, so drawing needs a framebuffer object. Create records each resource in the object once
 * it exists, so a failure at a later step is undone by the destructor.
 */
#include "engine/gl/OffscreenContext.h"

#include "engine/gl/DriverPin.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <atomic>
#include <cstdio>

namespace engine {
namespace {

std::string EglError(const char* step) {
    char code[16];
    // eglGetError reports on the latest EGL call of this thread, so no other may come between the
    // failure and this.
    std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
    return std::string(step) + " failed (EGL error " + code + ")";
}

std::atomic<int> created{0};

}  // namespace

int OffscreenContext::createdCount() {
    return created;
}

Result<std::unique_ptr<OffscreenContext>> OffscreenContext::Create() {
    // Counted before any check, so an attempt that fails is counted as well.
    ++created;
    if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless"))
        return Fail("no off-screen OpenGL: EGL has no surfaceless platform (install libegl1 and libegl-mesa0)");
    std::unique_ptr<OffscreenContext> made(new OffscreenContext());
    EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor))
        return Fail("no off-screen OpenGL: " + EglError("starting EGL"));
    // Stored only after EGL has started; until then the destructor sees null and leaves EGL alone.
    made->display_ = display;
    if (!eglBindAPI(EGL_OPENGL_API)) return Fail("no off-screen OpenGL: " + EglError("choosing OpenGL"));
    const EGLint attributes[] = {
        EGL_CONTEXT_MAJOR_VERSION,           4,       EGL_CONTEXT_MINOR_VERSION, 3, EGL_CONTEXT_OPENGL_PROFILE_MASK,
        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT) return Fail("no off-screen OpenGL: " + EglError("making an OpenGL 4.3 context"));
    made->context_ = context;
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context))
        return Fail("no off-screen OpenGL: " + EglError("using the context"));
    DriverPin::PinLoadedLibraries();
    return made;
}

OffscreenContext::~OffscreenContext() {
    if (display_ == nullptr) return;
    // The context is released first, because EGL puts off destroying one that is still current.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_ != nullptr) eglDestroyContext(display_, context_);
    eglTerminate(display_);
}

std::string OffscreenContext::rendererName() const {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString can return null, from which a std::string must not be built.
    return name != nullptr ? name : "";
}

}  // namespace engine
