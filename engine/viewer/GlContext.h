// engine/viewer: drawing the game. A GL context is either a window (SDL2) or an offscreen surface (EGL
// without a display, so screenshots work on a machine without a screen).
#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace engine {

class GlContext {
public:
    virtual ~GlContext() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Binds the context's framebuffer for drawing.
    virtual void BeginFrame() = 0;
    // Shows the frame (windows) or keeps it for reading (offscreen).
    virtual void EndFrame() = 0;
    // The frame's pixels, RGBA, rows from the top.
    virtual std::string ReadPixels() = 0;

    // Offscreen through EGL's surfaceless platform; null with the reason in error when unavailable.
    static std::unique_ptr<GlContext> CreateOffscreen(int width, int height, std::string& error);
    // A window on a display that shows it; null with the reason in error when there is none (no display,
    // an X display that does not answer within `answerTimeout`, or only SDL's invisible drivers).
    // `invisible` asks for SDL's offscreen driver: a window nobody sees, whose events tests post.
    static std::unique_ptr<GlContext> CreateWindow(const std::string& title, int width, int height,
                                                   std::chrono::milliseconds answerTimeout,
                                                   std::string& error, bool invisible = false);
};

}  // namespace engine
