// QuestFailedPanel: the dialog shown when a quest fails: its name.
#pragma once

#include "game/ui/dialogs/QuestResultPanel.h"

namespace game {

class QuestFailedPanel : public QuestResultPanel {
public:
    PanelType GetPanelType() const override { return PanelType::QuestFailed; }

    static void Describe(engine::TypeBuilder<QuestFailedPanel>& t) { t.Base<QuestResultPanel>(); }
};

}  // namespace game
