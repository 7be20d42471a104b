/*
 * Runs a desktop window around an off-screen frame of fixed size. Open builds the SDL window, the
 * OpenGL context, the renderer and the target in that order, as each needs the one before. Poll
 * empties SDL's event queue, turning mouse, wheel and Escape into scripted input and returning the
 * rest as Events. Present renders into the target and blits it into the window. Letterbox is
 * shared by Present and ToScreen, so a click lands on the spot of the picture it was aimed at.
 */
#include "engine/gl/GameWindow.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>

#include "engine/gl/DriverPin.h"
#include "engine/gl/FrameTarget.h"
#include "engine/gl/SceneRenderer.h"
#include "engine/input/ScriptedInput.h"

namespace engine {
namespace {

// SDL keeps only its latest error text, so this is called straight after the failing step, before
// any cleanup.
std::string SdlError(const char* step) {
    return std::string(step) + ": " + SDL_GetError();
}

// Where the screen's picture sits inside the window, keeping its shape.
SDL_Rect Letterbox(int windowWidth, int windowHeight, int screenWidth, int screenHeight) {
    // The smaller ratio makes the whole picture fit, and the space left over is split evenly. A
    // 1080 by 1920 screen in a 540 by 1200 window has ratios 0.5 and 0.625, so the box is 540 by
    // 960 at x 0, y 120.
    const float scale = std::min(static_cast<float>(windowWidth) / static_cast<float>(screenWidth),
                                 static_cast<float>(windowHeight) / static_cast<float>(screenHeight));
    const int w = std::max(1, static_cast<int>(static_cast<float>(screenWidth) * scale));
    const int h = std::max(1, static_cast<int>(static_cast<float>(screenHeight) * scale));
    return SDL_Rect{(windowWidth - w) / 2, (windowHeight - h) / 2, w, h};
}

}  // namespace

Result<std::unique_ptr<GameWindow>> GameWindow::Open(int screenWidth, int screenHeight) {
    // Nothing is left to undo if this fails. Once the object below exists, an early return
    // destroys it, and its destructor releases whatever was made so far.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail(SdlError("no window (is there a display?)"));
    std::unique_ptr<GameWindow> made(new GameWindow());
    made->screenWidth_ = std::max(1, screenWidth);
    made->screenHeight_ = std::max(1, screenHeight);
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 4);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Half the phone's size fits most displays; bigger ones can stretch it.
    SDL_Rect usable{0, 0, made->screenWidth_ / 2, made->screenHeight_ / 2};
    SDL_GetDisplayUsableBounds(0, &usable);
    // At most half size, and at most nine tenths of the usable display either way. For a 1080 by
    // 1920 screen on a usable 1920 by 1000, the height decides: 900 / 1920 = 0.46875, giving a
    // window of 506 by 900.
    const float fit = std::min({0.5f, static_cast<float>(usable.w) * 0.9f / static_cast<float>(made->screenWidth_),
                                static_cast<float>(usable.h) * 0.9f / static_cast<float>(made->screenHeight_)});
    const int w = std::max(64, static_cast<int>(static_cast<float>(made->screenWidth_) * fit));
    const int h = std::max(64, static_cast<int>(static_cast<float>(made->screenHeight_) * fit));
    SDL_Window* window = SDL_CreateWindow("Vexa", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (window == nullptr) return Fail(SdlError("no window"));
    made->window_ = window;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) return Fail(SdlError("no OpenGL 4.3 context for the window"));
    made->context_ = context;
    DriverPin::PinLoadedLibraries();
    SDL_GL_SetSwapInterval(1);
    // The renderer and the target are created last because they need the context that is now
    // current.
    auto renderer = SceneRenderer::Create();
    if (!renderer) return tl::unexpected(renderer.error());
    made->renderer_ = std::move(*renderer);
    made->target_ = std::make_unique<FrameTarget>(made->screenWidth_, made->screenHeight_);
    return made;
}

GameWindow::~GameWindow() {
    // The GL objects go while their context is current.
    if (context_ != nullptr) SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window_), context_);
    // Reset by hand, since members are otherwise destroyed after this body, when the context would
    // already be gone.
    target_.reset();
    renderer_.reset();
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Uses the window's size rather than the drawable size, because SDL gives mouse positions in
// window units. Positions on the black bars clamp to the picture's edge, and y is turned to count
// upwards. With the 540 by 1200 window above, (270, 360) is halfway across and a quarter down the
// box, which gives (540, 1440).
GameWindow::Point GameWindow::ToScreen(int x, int y) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(static_cast<SDL_Window*>(window_), &ww, &wh);
    const SDL_Rect box = Letterbox(ww, wh, screenWidth_, screenHeight_);
    const float sx = static_cast<float>(x - box.x) / static_cast<float>(box.w);
    const float sy = static_cast<float>(y - box.y) / static_cast<float>(box.h);
    return Point{std::clamp(sx, 0.0f, 1.0f) * static_cast<float>(screenWidth_),
                 (1.0f - std::clamp(sy, 0.0f, 1.0f)) * static_cast<float>(screenHeight_)};
}

GameWindow::Events GameWindow::Poll(ScriptedInput& input) {
    Events events;
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        switch (e.type) {
            case SDL_QUIT:
                events.closed = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events.focusChange = -1;
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) events.focusChange = 1;
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) events.closed = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
                // finger_ is the held press's id, or -1 for none; a further press is ignored until
                // the release, so the mouse is never two fingers.
                if (e.button.button == SDL_BUTTON_LEFT && finger_ < 0) {
                    const Point p = ToScreen(e.button.x, e.button.y);
                    finger_ = input.FingerDown(Vector2(p.x, p.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (finger_ >= 0) {
                    const Point p = ToScreen(e.motion.x, e.motion.y);
                    input.FingerMove(finger_, Vector2(p.x, p.y));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && finger_ >= 0) {
                    const Point p = ToScreen(e.button.x, e.button.y);
                    // Moves the finger to the release point first, so it lifts where the button
                    // did even if no motion event came before.
                    input.FingerMove(finger_, Vector2(p.x, p.y));
                    input.FingerUp(finger_, 1);
                    finger_ = -1;
                }
                break;
            case SDL_MOUSEWHEEL: {
                // Two fingers from the centre apart (wheel up: zoom in) or together, as a pinch on the phone.
                const Vector2 centre(static_cast<float>(screenWidth_) * 0.5f, static_cast<float>(screenHeight_) * 0.5f);
                const Vector2 side(static_cast<float>(screenWidth_) * 0.2f, 0.0f);
                // The fingers start a fifth of the width either side of the centre. On a screen
                // 1000 wide they go from 200 out to 300 for a wheel up, or in to 100. They have
                // ids of their own, so finger_ is untouched.
                const float to = e.wheel.y > 0 ? 1.5f : 0.5f;
                const std::int64_t a = input.FingerDown(centre - side);
                const std::int64_t b = input.FingerDown(centre + side);
                input.FingerMove(a, centre - side * to, 2);
                input.FingerMove(b, centre + side * to, 2);
                input.FingerUp(a, 4);
                input.FingerUp(b, 4);
                break;
            }
            case SDL_KEYDOWN:
                // Key repeats are dropped, so holding a key down acts once.
                if (e.key.repeat != 0) break;
                if (e.key.keysym.sym == SDLK_ESCAPE) input.TapKey(KeyCode::Escape);
                if (e.key.keysym.sym == SDLK_F12) events.screenshot = true;
                break;
            default:
                break;
        }
    }
    return events;
}

void GameWindow::Present() {
    SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window_), context_);
    renderer_->Render(*target_);
    int ww = 0, wh = 0;
    // Blitting works in real pixels, which on a high-density display can outnumber the window
    // units ToScreen uses.
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &ww, &wh);
    const SDL_Rect box = Letterbox(ww, wh, screenWidth_, screenHeight_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, ww, wh);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    // Clears the whole window, which paints the bars black around the picture.
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target_->framebuffer());
    // The box counts y from the top but OpenGL from the bottom, hence the subtraction from wh. A
    // box at y 100 and 900 high in a drawable 1200 high covers rows 200 to 1100.
    glBlitFramebuffer(0, 0, screenWidth_, screenHeight_, box.x, wh - box.y - box.h, box.x + box.w, wh - box.y,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_));
}

// Reads the off-screen target, which swapping the window's buffers does not touch, so the bars and
// the window's scaling never show in the picture.
PngImage GameWindow::LastFrame() const {
    SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window_), context_);
    return PngImage{target_->width(), target_->height(), target_->ReadPixels()};
}

}  // namespace engine
