// QuestResultPanel: what the quest completed and failed dialogs share: the quest's name and the close
// button, which runs the caller's close action once per showing.
#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/panels/AbstractPanel.h"

namespace game {

class Quest;

class QuestResultPanel : public AbstractPanel {
public:
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Button> buttonClose;

    void Awake() override;

    virtual void Show(Quest* quest, std::function<void()> close);
    void OnCloseClick();

    static void Describe(engine::TypeBuilder<QuestResultPanel>& t);

private:
    // Runtime state
    std::function<void()> close;
};

}  // namespace game
