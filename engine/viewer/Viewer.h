// The viewer's entry points: a screenshot of what the main camera sees (offscreen, no display needed), and
// a window that shows the game and feeds keyboard and mouse into the engine's input.
#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace engine {

class Runtime;
class GlContext;
class SceneRenderer;

// Renders the current state of the runtime at the size given and writes it as a PNG. The screen takes the
// image's size, so cameras and UI lay out for it.
bool WriteScreenshot(Runtime& runtime, int width, int height, const std::string& path, std::string& error);

class WindowViewer {
public:
    WindowViewer();
    ~WindowViewer();
    // False, with the reason in `error`, when no window a user can see could be opened: no display, an X
    // display that does not answer within `answerTimeout`, or only SDL's invisible drivers. `invisible`
    // opens one on SDL's offscreen driver instead, for tests that play through the window's event path.
    bool Open(const std::string& title, int width, int height, std::string& error,
              std::chrono::milliseconds answerTimeout = std::chrono::seconds(3), bool invisible = false);
    // Applies the cursor the game asks for and feeds this frame's window events (keys, mouse buttons,
    // motion and wheel) to the runtime's input; false once the window was closed.
    bool PumpEvents(Runtime& runtime);
    void Present(Runtime& runtime);

private:
    std::unique_ptr<GlContext> context_;
    std::unique_ptr<SceneRenderer> renderer_;
    bool mouseLocked_ = false;
};

}  // namespace engine
