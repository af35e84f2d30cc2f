// ConfirmDialog: the yes/no window of the quest offer dialog. Each Show hooks one listener per button;
// either answer reports once and hides the window.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class ConfirmDialog : public engine::MonoBehaviour {
public:
    enum class Result { Cancel = 0, Accept = 1 };
    using ResultCallback = std::function<void(Result)>;

    engine::Ref<engine::Button> buttonAccept;
    engine::Ref<engine::Button> buttonClose;
    engine::Ref<engine::Text> textDescription;

    void Show(const std::string& text, ResultCallback callback);
    // Removes the buttons' listeners and hides the window.
    void Close();
    void SetActive(bool active);

    static void Describe(engine::TypeBuilder<ConfirmDialog>& t);

private:
    void OnAccept() { Answer(Result::Accept); }
    void OnCancel() { Answer(Result::Cancel); }
    void Answer(Result result);

    // Runtime state
    ResultCallback resultCallback;
};

}  // namespace game
