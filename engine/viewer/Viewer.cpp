#include "engine/viewer/Viewer.h"

#include <SDL2/SDL.h>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/viewer/DriverAllocations.h"
#include "engine/viewer/GlContext.h"
#include "engine/viewer/PngFile.h"
#include "engine/viewer/SceneRenderer.h"

namespace engine {
namespace {

// SDL's key codes to the engine's (letters, digits and punctuation share their ASCII codes).
KeyCode ToKeyCode(SDL_Keycode key) {
    if (key >= 32 && key < 127)
        return static_cast<KeyCode>(key);
    switch (key) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            return KeyCode::None;
    }
}

KeyCode MouseKey(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return KeyCode::Mouse0;
        case SDL_BUTTON_RIGHT:
            return KeyCode::Mouse1;
        case SDL_BUTTON_MIDDLE:
            return KeyCode::Mouse2;
        default:
            return KeyCode::None;
    }
}

}  // namespace

bool WriteScreenshot(Runtime& runtime, int width, int height, const std::string& path, std::string& error) {
    DRIVER_ALLOCATIONS_NOT_LEAKS;
    auto context = GlContext::CreateOffscreen(width, height, error);
    if (!context)
        return false;
    SceneRenderer renderer;
    if (!renderer.Init(error))
        return false;
    Runtime* saved = Runtime::Current();
    runtime.MakeCurrent();
    Screen::SetResolution(width, height);
    context->BeginFrame();
    renderer.Render(runtime, width, height);
    context->EndFrame();
    if (saved)
        saved->MakeCurrent();
    return WritePng(path, width, height, context->ReadPixels(), error);
}

WindowViewer::WindowViewer() = default;
WindowViewer::~WindowViewer() {
    renderer_.reset();
    context_.reset();
}

bool WindowViewer::Open(const std::string& title, int width, int height, std::string& error,
                        std::chrono::milliseconds answerTimeout, bool invisible) {
    DRIVER_ALLOCATIONS_NOT_LEAKS;
    context_ = GlContext::CreateWindow(title, width, height, answerTimeout, error, invisible);
    if (!context_)
        return false;
    renderer_ = std::make_unique<SceneRenderer>();
    return renderer_->Init(error);
}

bool WindowViewer::PumpEvents(Runtime& runtime) {
    // The cursor the game asks for: a locked one is hidden and reports motion without stopping at the
    // window's edges.
    Runtime* saved = Runtime::Current();
    runtime.MakeCurrent();
    const bool locked = Cursor::lockState() == CursorLockMode::Locked;
    const bool visible = Cursor::visible();
    if (saved)
        saved->MakeCurrent();
    if (locked != mouseLocked_) {
        SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
        mouseLocked_ = locked;
    }
    SDL_ShowCursor(visible && !locked ? SDL_ENABLE : SDL_DISABLE);

    InputSystem& input = InputSystem::Of(runtime);
    int height = context_->height();
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_KEYDOWN:
                if (!e.key.repeat)
                    input.Queue(InputEvent::KeyDown(ToKeyCode(e.key.keysym.sym)));
                break;
            case SDL_KEYUP:
                input.Queue(InputEvent::KeyUp(ToKeyCode(e.key.keysym.sym)));
                break;
            case SDL_MOUSEMOTION:
                input.Queue(InputEvent::MouseMove(
                    Vector2(static_cast<float>(e.motion.x), static_cast<float>(height - e.motion.y))));
                input.Queue(InputEvent::MouseDelta(
                    Vector2(static_cast<float>(e.motion.xrel), static_cast<float>(-e.motion.yrel))));
                break;
            case SDL_MOUSEBUTTONDOWN:
                input.Queue(InputEvent::KeyDown(MouseKey(e.button.button)));
                break;
            case SDL_MOUSEBUTTONUP:
                input.Queue(InputEvent::KeyUp(MouseKey(e.button.button)));
                break;
            case SDL_MOUSEWHEEL:
                input.Queue(InputEvent::Scroll(
                    Vector2(static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y))));
                break;
            default:
                break;
        }
    }
    return open;
}

void WindowViewer::Present(Runtime& runtime) {
    DRIVER_ALLOCATIONS_NOT_LEAKS;
    int w = context_->width(), h = context_->height();
    Screen::SetResolution(w, h);
    context_->BeginFrame();
    renderer_->Render(runtime, w, h);
    context_->EndFrame();
}

}  // namespace engine
