#include "game/core/quality/DisplayFPS.h"

#include "engine/data/Field.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
#include "engine/render/Screen.h"
#include "engine/ui/GUI.h"

namespace game {

void DisplayFPS::Describe(engine::TypeBuilder<DisplayFPS>& t) {
    engine::Field(t, "frequency", &DisplayFPS::frequency);
}

using engine::Time;

void DisplayFPS::Start() {
    StartCoroutine(CountFrames());
}

void DisplayFPS::OnGUI() {
    engine::GUI::Label(engine::Rect(static_cast<float>(engine::Screen::width() - 100), 10, 150, 20), fps);
}

engine::IEnumerator DisplayFPS::CountFrames() {
    for (;;) {
        const int lastFrameCount = Time::frameCount();
        const float lastTime = Time::realtimeSinceStartup();
        co_yield engine::WaitForSeconds{frequency};
        const float timeSpan = Time::realtimeSinceStartup() - lastTime;
        const int frames = Time::frameCount() - lastFrameCount;
        if (timeSpan > 0.0f)
            fps = engine::Format("FPS: {0}", engine::Mathf::RoundToInt(frames / timeSpan));
    }
}

}  // namespace game
