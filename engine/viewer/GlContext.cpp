#define GL_GLEXT_PROTOTYPES
#include "engine/viewer/GlContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL2/SDL.h>

#include <cstdlib>

#include "engine/viewer/DisplayProbe.h"
#include "engine/viewer/DriverAllocations.h"

namespace engine {
namespace {

std::string ReadFramebuffer(int width, int height) {
    std::string pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, '\0');
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows start at the bottom.
    std::string flipped(pixels.size(), '\0');
    size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        flipped.replace(static_cast<size_t>(y) * row, row, pixels, static_cast<size_t>(height - 1 - y) * row,
                        row);
    return flipped;
}

class OffscreenContext : public GlContext {
public:
    OffscreenContext(int width, int height) : width_(width), height_(height) {}
    ~OffscreenContext() override {
        if (display_ != EGL_NO_DISPLAY) {
            if (context_ != EGL_NO_CONTEXT) {
                eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
                glDeleteFramebuffers(1, &fbo_);
                glDeleteRenderbuffers(2, buffers_);
                eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
                eglDestroyContext(display_, context_);
            }
            eglTerminate(display_);
        }
    }

    bool Init(std::string& error) {
        DRIVER_ALLOCATIONS_NOT_LEAKS;
        auto getDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (!getDisplay) {
            error = "EGL has no eglGetPlatformDisplayEXT";
            return false;
        }
        display_ = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        EGLint major = 0, minor = 0;
        if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, &major, &minor)) {
            error = "EGL surfaceless display unavailable";
            return false;
        }
        eglBindAPI(EGL_OPENGL_API);
        const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                     3,
                                     EGL_CONTEXT_MINOR_VERSION,
                                     3,
                                     EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                     EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                     EGL_NONE};
        context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
        if (context_ == EGL_NO_CONTEXT ||
            !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
            error = "cannot make an OpenGL 3.3 context with EGL";
            return false;
        }
        glGenFramebuffers(1, &fbo_);
        glGenRenderbuffers(2, buffers_);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers_[0]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers_[1]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers_[0]);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, buffers_[1]);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            error = "offscreen framebuffer incomplete";
            return false;
        }
        return true;
    }

    int width() const override { return width_; }
    int height() const override { return height_; }
    void BeginFrame() override {
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glViewport(0, 0, width_, height_);
    }
    void EndFrame() override { glFinish(); }
    std::string ReadPixels() override {
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        return ReadFramebuffer(width_, height_);
    }

private:
    int width_, height_;
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLContext context_ = EGL_NO_CONTEXT;
    GLuint fbo_ = 0;
    GLuint buffers_[2] = {0, 0};
};

class WindowContext : public GlContext {
public:
    ~WindowContext() override {
        if (context_)
            SDL_GL_DeleteContext(context_);
        if (window_)
            SDL_DestroyWindow(window_);
        if (initialised_)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool Init(const std::string& title, int width, int height, std::chrono::milliseconds answerTimeout,
              std::string& error, bool invisible) {
        DRIVER_ALLOCATIONS_NOT_LEAKS;
        if (invisible)
            return InitInvisible(title, width, height, error);
        const auto set = [](const char* name) {
            const char* value = std::getenv(name);
            return value && *value ? value : nullptr;
        };
        // Without a display SDL would try its drivers one by one, with messages of their own, and settle on
        // an invisible one (SDL_VIDEODRIVER still picks a driver such as the console's).
        if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) {
            error = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
            return false;
        }
        // SDL tries X first when DISPLAY is set; a server that never answers would block it for good.
        if (const char* display = set("DISPLAY")) {
            std::string reason;
            if (!XDisplayAnswers(display, answerTimeout, reason)) {
                error = "no display: " + reason;
                return false;
            }
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("no display: ") + SDL_GetError();
            return false;
        }
        initialised_ = true;
        // Where no display works (a stale WAYLAND_DISPLAY) SDL settles on drivers whose windows nobody sees.
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if (driver.empty() || driver == "offscreen" || driver == "dummy" || driver == "evdev") {
            error = "no display: SDL found only its invisible '" + driver + "' video driver";
            return false;
        }
        return MakeWindow(title, width, height, error);
    }

    // On SDL's offscreen driver, whatever the display.
    bool InitInvisible(const std::string& title, int width, int height, std::string& error) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("no offscreen video driver: ") + SDL_GetError();
            return false;
        }
        initialised_ = true;
        return MakeWindow(title, width, height, error);
    }

    bool MakeWindow(const std::string& title, int width, int height, std::string& error) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                   height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
        if (!window_) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            return false;
        }
        context_ = SDL_GL_CreateContext(window_);
        if (!context_) {
            error = std::string("cannot make an OpenGL 3.3 context: ") + SDL_GetError();
            return false;
        }
        SDL_GL_SetSwapInterval(1);
        return true;
    }

    int width() const override {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window_, &w, &h);
        return w;
    }
    int height() const override {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window_, &w, &h);
        return h;
    }
    void BeginFrame() override {
        SDL_GL_MakeCurrent(window_, context_);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width(), height());
    }
    void EndFrame() override { SDL_GL_SwapWindow(window_); }
    std::string ReadPixels() override { return ReadFramebuffer(width(), height()); }

private:
    bool initialised_ = false;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

}  // namespace

std::unique_ptr<GlContext> GlContext::CreateOffscreen(int width, int height, std::string& error) {
    auto context = std::make_unique<OffscreenContext>(width, height);
    if (!context->Init(error))
        return nullptr;
    return context;
}

std::unique_ptr<GlContext> GlContext::CreateWindow(const std::string& title, int width, int height,
                                                   std::chrono::milliseconds answerTimeout,
                                                   std::string& error, bool invisible) {
    auto context = std::make_unique<WindowContext>();
    if (!context->Init(title, width, height, answerTimeout, error, invisible))
        return nullptr;
    return context;
}

}  // namespace engine
