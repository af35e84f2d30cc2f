// QuestProvider: a quest giver in the city. Used with the Interact button within its reach, it pauses the
// game and opens the offer dialog with up to three quests of its type; from the dialog the player
// accepts a quest, abandons the running one or closes. The offer persists between visits: quests leave
// it only when they finish, and it is topped up from the giver's available quests.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/panels/PanelType.h"
#include "game/core/settings/QuestType.h"
#include "game/gameplay/interaction/InteractiveObject.h"
#include "game/ui/map/INavigationItem.h"

namespace engine {
class Animator;
}

namespace game {

class PanelsManager;
class Pauser;
class Quest;
class QuestManager;

class QuestProvider : public InteractiveObject, public INavigationItem {
public:
    using QuestListCallback = std::function<void(QuestProvider*, std::vector<Quest*>&)>;

    int nameID = 0;
    // Values below 1 count as 1.
    int maxOffersCount = 3;
    game::QuestType questType = game::QuestType::Unrepeatable;

    QuestProvider();
    // A copy takes the editor-set fields.
    QuestProvider(const QuestProvider& other);

    // Called by the quest manager as it loads; initializes the giver once.
    void Initialize(QuestManager* manager, QuestListCallback questListCallback);
    // Starts an offered quest through the manager.
    void StartQuest(Quest* quest);
    void AbandonQuest();
    // Resumes the game; called by the offer dialog when it closes.
    void OnOfferSelectionClose();
    // True for a collider of the player.
    bool CheckIsPlayer(engine::Collider* collider) const;

    const std::vector<Quest*>& Offer() const { return offer; }
    int MaxOfferCount() const { return maxOffersCount; }
    // The running quest, whichever giver offered it.
    Quest* ActiveQuest() const;
    const std::string& Name() const { return name_; }
    game::QuestType QuestType() const { return questType; }
    int AnimParam() const { return animParam; }

    engine::Vector3 Position() const override { return transform()->position(); }
    bool ShowOnMap() const override { return true; }

    static void Describe(engine::TypeBuilder<QuestProvider>& t);

protected:
    void OnInitialized() override;
    void OnInteract() override;
    void OnUpdate() override;

private:
    void LoadAvailableQuests();
    void GenerateOffer();
    void OnQuestChanged(Quest* quest);

    // Runtime state
    std::string name_;
    engine::Ref<QuestManager> questManager;
    engine::Ref<PanelsManager> panelsManager;
    engine::Ref<engine::Animator> animator;
    engine::Ref<Pauser> pauser;
    int paramID = 0;
    int animParam = 0;
    std::vector<Quest*> offer;
    std::vector<Quest*> availableQuests;
    std::vector<Quest*> questList;
    QuestListCallback getQuestList;
    PanelType returnPanel = PanelType::Game;
};

}  // namespace game
