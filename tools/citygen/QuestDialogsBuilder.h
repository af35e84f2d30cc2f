// QuestDialogsBuilder: the modal dialogs of the quests and the ATMs under the HUD canvas: the quest offer
// (its rows, description, accept, abandon, close and the confirm window), the objective notification,
// the quest completed and failed dialogs, the ATM offer dialog, the hacking game and its result. Each is a
// hidden panel of the panel switcher that hides the HUD while it is shown.
#pragma once

namespace engine {
class ContentLibrary;
class GameObject;
}  // namespace engine

namespace citygen {

class QuestDialogsBuilder {
public:
    explicit QuestDialogsBuilder(engine::ContentLibrary& library) : library_(library) {}

    void Build(engine::GameObject* gui);

private:
    void MakeOffer(engine::GameObject* gui);
    void MakeNotification(engine::GameObject* gui);
    void MakeResults(engine::GameObject* gui);
    void MakeATMOffer(engine::GameObject* gui);
    void MakeHacking(engine::GameObject* gui);

    engine::ContentLibrary& library_;
};

}  // namespace citygen
