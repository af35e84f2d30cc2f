// A small quest scene for tests: the player with its monitor, the saves, the HUD canvas with the panel
// switcher, the pause service, an on-foot panel and the four quest dialogs, the effects manager with an
// objective marker, and a quest manager over a container of quests. Tests add quests, objectives and
// givers between the constructor and Build, which wakes everything at once as a scene load does.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/panels/BasicPanel.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/panels/Pauser.h"
#include "game/core/panels/SharedGui.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/settings/ConfigContainer.h"
#include "game/core/settings/GameConfigScriptableObject.h"
#include "game/core/settings/SettingsManager.h"
#include "game/gameplay/interaction/EffectsManager.h"
#include "game/gameplay/interaction/GameplayEffect.h"
#include "game/gameplay/quests/GameplayObjective.h"
#include "game/gameplay/quests/Quest.h"
#include "game/gameplay/quests/QuestManager.h"
#include "game/gameplay/quests/QuestProvider.h"
#include "game/player/character/PlayerMonitor.h"
#include "game/ui/dialogs/ConfirmDialog.h"
#include "game/ui/dialogs/QuestCompletedPanel.h"
#include "game/ui/dialogs/QuestFailedPanel.h"
#include "game/ui/dialogs/QuestItemControl.h"
#include "game/ui/dialogs/QuestNotificationPanel.h"
#include "game/ui/dialogs/QuestOfferPanel.h"
#include "game/ui/hud/QuestInfoControl.h"
#include "tests/game/core/GameTest.h"

namespace questtest {

// The order of calls matters here. The constructor leaves the runtime under construction, the Add
// helpers and SetRows fill the scene, and Build ends the construction. Tests that need no quest
// parts of their own can have a derived fixture call Build in its constructor, as ATMTest does.
class QuestScene : public coretest::GameTest {
protected:
    QuestScene() {
        engine::Debug::SetConsoleEnabled(false);
        // Preferences go to this fixture's own store, so what one test saves can't be read by the
        // next one.
        engine::PlayerPrefs::SetStore(&store);
        // The tag is registered before AddProvider puts it on a giver.
        runtime.settings().AddTag(game::Tags::Interaction);
        // Opens the construction phase that Build closes. References assigned after AddComponent,
        // such as gameConfig on the next lines, are therefore in place before the components wake.
        runtime.BeginConstruction();
        player = Make("Player");
        player->SetTag(game::Tags::Player);
        monitor = player->AddComponent<game::PlayerMonitor>();
        Make("Config")->AddComponent<game::ConfigContainer>()->gameConfig = &config;
        saves = Make("Saves")->AddComponent<game::SaveEntities>();
        MakeGui();
        GameObject* effects = Make("Effects");
        effectsManager = Make("EffectsManager", effects)->AddComponent<game::EffectsManager>();
        GameObject* templates = Make("Templates");
        // An inactive holder keeps the three effect templates inactive in the hierarchy while
        // their own active flag stays set, so they serve as sources for copies and don't act in
        // the scene themselves.
        templates->SetActive(false);
        effectsManager->objectiveEffectPrefab =
            Make("ObjectiveMarker", templates)->AddComponent<game::GameplayEffect>();
        effectsManager->arrowEffectPrefab = Make("Arrow", templates)->AddComponent<game::GameplayEffect>();
        effectsManager->npcMarkEffectPrefab =
            Make("NpcMark", templates)->AddComponent<game::GameplayEffect>();
        // This object has no QuestManager yet. Build adds it last, once the container below it
        // holds the quests and the list of givers is full.
        managerObject = Make("Quests");
        container = Make("Container", managerObject);
    }
    // The destructor body runs before the members are destroyed, so the global preferences let go
    // of the store while it still exists. Without this they would keep a pointer to a dead object.
    ~QuestScene() override { engine::PlayerPrefs::SetStore(nullptr); }

    using GameObject = engine::GameObject;

    // A settings row of the quest settings; the asset's list is the test's own.
    static game::QuestSettingsItem Row(const std::string& id,
                                       game::QuestType type = game::QuestType::Unrepeatable, int reward = 0) {
        // Only the ID, type and reward amount vary. Each row made here gets the same name and
        // description IDs, so quests can't be told apart by their texts. With the default reward
        // of 0 a test must pass an amount to see one paid.
        game::QuestSettingsItem row;
        row.id = id;
        row.Type = type;
        row.NameID = 7001;
        row.DescriptionID = 7002;
        row.FinishReward.Amount = reward;
        return row;
    }
    // Replaces the whole list, so one call must carry every row a test needs and a second call
    // drops the rows of the first. Call it before Build, because the manager loads its quests
    // there.
    void SetRows(std::vector<game::QuestSettingsItem> rows) {
        game::SettingsManager::QuestSettings()->Quests = std::move(rows);
    }

    // The ID names both the object and the quest. Quests become children of the container in the
    // order of the calls, and must be added before Build to be there when the manager wakes.
    game::Quest* AddQuest(const std::string& id) {
        auto* quest = Make(id, container)->AddComponent<game::Quest>();
        quest->questID = id;
        return quest;
    }
    // The objective becomes a child of its quest, so objectives follow the order of the calls. The
    // position is set before the component is added, and T may be a derived objective type when a
    // test needs one.
    template <typename T = game::GameplayObjective>
    T* AddObjective(game::Quest* quest, const std::string& name, engine::Vector3 at = {}) {
        GameObject* o = Make(name, quest->gameObject());
        o->transform()->SetPosition(at);
        return o->AddComponent<T>();
    }
    // Records the giver in the providers list as well as making it. Build copies that list to the
    // manager, so a giver added later is in the scene but not in the manager's list.
    game::QuestProvider* AddProvider(const std::string& name,
                                     game::QuestType type = game::QuestType::Unrepeatable, int offers = 3) {
        GameObject* o = Make(name);
        o->SetTag(game::Tags::Interaction);
        auto* provider = o->AddComponent<game::QuestProvider>();
        provider->questType = type;
        provider->maxOffersCount = offers;
        providers.emplace_back(provider);
        return provider;
    }

    // Wakes the scene: the manager loads its quests and initialises the givers.
    void Build() {
        // The container and givers are assigned between AddComponent and EndConstruction, so the
        // manager has both when it wakes. The closing Step lets the first update pass before a
        // test looks at the scene.
        manager = managerObject->AddComponent<game::QuestManager>();
        manager->questsContainer = container;
        manager->questProviders = providers;
        runtime.EndConstruction();
        Step();
    }

    // The errors logged so far but the player facade's about the parts this bare player lacks.
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        // With a start position of 0, rfind can match only at index 0, which makes it a test for a
        // prefix. "Component 'X' missing" gives 0 and is dropped, while a message with the same
        // words further in gives npos and is kept.
        for (const std::string& m : log.Messages(engine::LogType::Error))
            if (m.rfind("Component '", 0) != 0)
                errors.push_back(m);
        return errors;
    }
    bool Shown(game::PanelType type) const { return panels->CompareActivePanel(type); }
    bool Paused() const { return pauser->IsGamePaused(); }
    // Runs the button's handlers directly, with no pointer event, so the click doesn't depend on
    // the button being visible or on its place on the screen.
    static void Click(engine::Button* button) { button->onClick.Invoke(); }

    engine::PreferenceStore store;
    // The config container keeps this object's address, so it has to live as long as the scene.
    game::GameConfigScriptableObject config;
    GameObject* player = nullptr;
    game::PlayerMonitor* monitor = nullptr;
    game::SaveEntities* saves = nullptr;
    game::PanelsManager* panels = nullptr;
    game::Pauser* pauser = nullptr;
    game::QuestInfoControl* questInfo = nullptr;
    game::QuestOfferPanel* offer = nullptr;
    game::ConfirmDialog* confirm = nullptr;
    game::QuestNotificationPanel* notification = nullptr;
    game::QuestCompletedPanel* completed = nullptr;
    game::QuestFailedPanel* failed = nullptr;
    game::EffectsManager* effectsManager = nullptr;
    GameObject* managerObject = nullptr;
    GameObject* container = nullptr;
    std::vector<engine::Ref<game::QuestProvider>> providers;
    // Null until Build has run.
    game::QuestManager* manager = nullptr;

private:
    engine::Button* MakeButton(const std::string& name, GameObject* parent) {
        GameObject* o = Make(name, parent);
        o->AddComponent<engine::Image>();
        return o->AddComponent<engine::Button>();
    }
    engine::Text* MakeText(const std::string& name, GameObject* parent) {
        return Make(name, parent)->AddComponent<engine::Text>();
    }
    // The object is switched off before the component goes on, so the panel starts hidden and the
    // caller can assign its texts and buttons before it is first shown.
    template <typename T>
    T* MakePanel(const std::string& name, GameObject* gui) {
        GameObject* o = Make(name, gui);
        o->SetActive(false);
        return o->AddComponent<T>();
    }

    void MakeGui() {
        Make("EventSystem")->AddComponent<engine::EventSystem>();
        // Derived fixtures look this object up by the name "gui" to hang their own panels under
        // it, so the name must stay.
        GameObject* gui = Make("gui");
        auto* shared = gui->AddComponent<game::SharedGui>();
        GameObject* info = Make("QuestInfo", gui);
        questInfo = info->AddComponent<game::QuestInfoControl>();
        questInfo->textDescription = MakeText("Description", info);
        questInfo->textCountDown = MakeText("CountDown", info);
        // The shared GUI gets the object, while the fixture's questInfo member points to the
        // control on it.
        shared->questInfo = info;
        panels = gui->AddComponent<game::PanelsManager>();
        panels->roots.emplace_back(gui);
        pauser = gui->AddComponent<game::Pauser>();
        auto* game = MakePanel<game::BasicPanel>("GamePanel", gui);
        game->panelType = game::PanelType::Game;
        // MakePanel leaves each panel off. The game panel is switched on again because it is the
        // one that shows when no dialog is open.
        game->gameObject()->SetActive(true);

        offer = MakePanel<game::QuestOfferPanel>("QuestOfferPanel", gui);
        GameObject* list = Make("List", offer->gameObject());
        offer->list = list->transform();
        GameObject* row = Make("Row", list);
        MakeButton("Button", row);
        MakeText("Name", row);
        row->AddComponent<game::QuestItemControl>();
        offer->buttonAccept = MakeButton("Accept", offer->gameObject());
        offer->buttonAbandon = MakeButton("Abandon", offer->gameObject());
        offer->buttonClose = MakeButton("Close", offer->gameObject());
        offer->textDescription = MakeText("Description", offer->gameObject());
        // Made with Make and not MakePanel: the confirmation's own flag stays on, and it is hidden
        // at first only because the offer panel above it is inactive.
        GameObject* confirmObject = Make("Confirm", offer->gameObject());
        confirm = confirmObject->AddComponent<game::ConfirmDialog>();
        confirm->buttonAccept = MakeButton("Yes", confirmObject);
        confirm->buttonClose = MakeButton("No", confirmObject);
        confirm->textDescription = MakeText("Text", confirmObject);

        notification = MakePanel<game::QuestNotificationPanel>("QuestNotificationPanel", gui);
        notification->textHeader = MakeText("Header", notification->gameObject());
        notification->textContent = MakeText("Content", notification->gameObject());
        notification->buttonContinue = MakeButton("Continue", notification->gameObject());
        notification->buttonExit = MakeButton("Exit", notification->gameObject());

        completed = MakePanel<game::QuestCompletedPanel>("QuestCompletedPanel", gui);
        completed->textName = MakeText("Name", completed->gameObject());
        completed->textReward = MakeText("Reward", completed->gameObject());
        completed->buttonClose = MakeButton("Close", completed->gameObject());

        failed = MakePanel<game::QuestFailedPanel>("QuestFailedPanel", gui);
        failed->textName = MakeText("Name", failed->gameObject());
        failed->buttonClose = MakeButton("Close", failed->gameObject());
    }
};

}  // namespace questtest
