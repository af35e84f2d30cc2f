// QuestItemControl: one row of the quest offer dialog: a button with the quest's name that reports its
// selection, tinted green while its quest is the running one.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "game/core/services/Event.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class Quest;

class QuestItemControl : public engine::MonoBehaviour {
public:
    static inline const engine::Color MarkColor = engine::Color(0, 1, 0, 1);

    Event<QuestItemControl*> Selected;

    QuestItemControl() = default;
    // A copy finds its own parts when initialised.
    QuestItemControl(const QuestItemControl& other) : engine::MonoBehaviour(other) {}

    // Finds the button, its image and the text, remembers the image's colour and hooks the click.
    void Initialize();
    // Stores the quest; the row shows its localized name.
    void SetQuest(Quest* value);
    Quest* GetQuest() const { return quest.get(); }
    // Selects the button in the UI system and reports the row.
    void Select();
    // Green while marked, else the colour the image had.
    void Mark(bool isMark);
    std::string Text() const;
    void SetText(const std::string& value);

    engine::Button* Button() const { return button.get(); }
    engine::Image* Image() const { return image.get(); }

    static void Describe(engine::TypeBuilder<QuestItemControl>& t) { (void)t; }

private:
    void OnClick();

    // Runtime state
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> text;
    engine::Color colorBackup = engine::Color(1, 1, 1, 1);
    engine::Ref<Quest> quest;
};

}  // namespace game
