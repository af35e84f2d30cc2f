/*
 * Keeps two lists for a quest giver: the available quests, fetched through the manager's callback,
 * and the offer, a limited selection from them. An interaction fills both and opens the offer
 * dialog, which reads this provider. Starting or abandoning goes through the manager, whose
 * QuestChanged event then removes finished quests and tops up the offer. Initialize must store the
 * manager before the base initialization, because OnInitialized subscribes to that event.
 */
#include "game/gameplay/quests/QuestProvider.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/data/Field.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "game/core/health/WhoIs.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/panels/Pauser.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/gameplay/quests/Quest.h"
#include "game/gameplay/quests/QuestManager.h"
#include "game/ui/dialogs/DialogFlow.h"
#include "game/ui/dialogs/QuestOfferPanel.h"

namespace game {

QuestProvider::QuestProvider() {
    paramID = engine::Animator::StringToHash("Gesture");
    offer.reserve(8);
    availableQuests.reserve(16);
    questList.reserve(16);
}

// The lists, the manager and the callback are not copied; a copy needs its own Initialize call.
QuestProvider::QuestProvider(const QuestProvider& other)
    : InteractiveObject(other),
      INavigationItem(other),
      nameID(other.nameID),
      maxOffersCount(other.maxOffersCount),
      questType(other.questType) {
    paramID = other.paramID;
}

void QuestProvider::Describe(engine::TypeBuilder<QuestProvider>& t) {
    t.Base<InteractiveObject>();
    engine::Field(t, "nameID", &QuestProvider::nameID);
    engine::Field(t, "maxOffersCount", &QuestProvider::maxOffersCount);
    engine::Field(t, "questType", &QuestProvider::questType);
}

void QuestProvider::Initialize(QuestManager* manager, QuestListCallback questListCallback) {
    questManager = manager;
    getQuestList = std::move(questListCallback);
    InteractiveObject::Initialize();
}

void QuestProvider::OnInitialized() {
    pauser = ServiceLocator::Get<Pauser>();
    panelsManager = ServiceLocator::Get<PanelsManager>();
    animator = GetComponent<engine::Animator>();
    name_ = LocalizationManager::Instance().GetText(nameID);
    if (questManager)
        questManager->QuestChanged.Add(this, &QuestProvider::OnQuestChanged);
}

void QuestProvider::OnInteract() {
    LoadAvailableQuests();
    GenerateOffer();
    // Remembered before the dialog opens, because OnOfferSelectionClose returns to this panel.
    returnPanel = DialogFlow::HudPanel();
    if (auto* panel = dynamic_cast<QuestOfferPanel*>(DialogFlow::Open(pauser.get(), PanelType::QuestOffer)))
        panel->UpdateData(this);
}

void QuestProvider::OnUpdate() {
    animParam = 0;
}

void QuestProvider::LoadAvailableQuests() {
    // The manager is asked again only once the available quests have run out. That matters because
    // its answer may make all finished quests of the type available again.
    if (!availableQuests.empty() || !getQuestList)
        return;
    getQuestList(this, questList);
    for (Quest* quest : questList)
        if (quest && !quest->IsFinished())
            availableQuests.push_back(quest);
}

void QuestProvider::GenerateOffer() {
    // Raised to 1 before the cast, since a negative count would become a huge unsigned limit. With
    // a limit of 3, an offer of A and B and available quests A, B, C and D, the loop skips A and
    // B, adds C and stops; D waits for a free place.
    const size_t limit = static_cast<size_t>(std::max(1, maxOffersCount));
    for (size_t i = 0; i < availableQuests.size() && offer.size() < limit; ++i)
        if (std::find(offer.begin(), offer.end(), availableQuests[i]) == offer.end())
            offer.push_back(availableQuests[i]);
}

void QuestProvider::OnQuestChanged(Quest* quest) {
    if (!quest || !quest->IsFinished())
        return;
    // Removed from both lists before the refill, or GenerateOffer would put the finished quest
    // straight back.
    std::erase(offer, quest);
    std::erase(availableQuests, quest);
    GenerateOffer();
}

void QuestProvider::StartQuest(Quest* quest) {
    if (!quest || std::find(offer.begin(), offer.end(), quest) == offer.end()) {
        engine::Debug::LogError("Trying to start a Quest, which is not in the offer");
        return;
    }
    if (questManager)
        questManager->StartQuest(quest->questID);
    // Holds until the next OnUpdate, which sets it back to 0.
    animParam = engine::Random::Range(1, 4);
}

void QuestProvider::AbandonQuest() {
    if (questManager)
        questManager->AbandonCurrentQuest();
}

void QuestProvider::OnOfferSelectionClose() {
    DialogFlow::Close(pauser.get(), returnPanel);
}

Quest* QuestProvider::ActiveQuest() const {
    return questManager ? questManager->CurrentQuest() : nullptr;
}

bool QuestProvider::CheckIsPlayer(engine::Collider* collider) const {
    const WhoIsResult who = WhoIs::Resolve(collider, WhoIs::Masks().AllHumans());
    return who.gameObject && who.gameObject->CompareTag(Tags::Player);
}

}  // namespace game
