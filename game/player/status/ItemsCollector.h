// ItemsCollector: picks up what the player's trigger touches, by the other collider's tag: money (added to
// the saved score), heal boxes (150 hit points), armor (full, saved), coins (a sound only) and generic
// collectable items (raised as an event). Ammunition is the weapon inventory's.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "game/core/services/Event.h"

namespace game {

class CollectableItem;
class Health;
class SaveEntities;
class TextEffect;

class ItemsCollector : public engine::MonoBehaviour {
public:
    using CollectHealBoxEventHandler = Event<float>;

    static constexpr float HealBoxAmount = 150.0f;

    CollectHealBoxEventHandler OnCollectHealBox;
    Event<> OnCollectArmor;
    Event<CollectableItem*> OnItemCollected;

    engine::Ref<TextEffect> moneyTextEffect;
    engine::Ref<TextEffect> healTextEffect;
    engine::Ref<TextEffect> armorTextEffect;
    engine::Ref<engine::AudioSource> moneyAudioSource;
    engine::Ref<engine::AudioSource> healAudioSource;
    engine::Ref<engine::AudioSource> collectArmorAudioSource;

    void Awake() override;
    void OnTriggerEnter(engine::Collider* other) override;

    static void Describe(engine::TypeBuilder<ItemsCollector>& t);

private:
    void CollectMoney(engine::GameObject* pickUp);
    void CollectHealBox(engine::GameObject* pickUp);
    void CollectArmor(engine::GameObject* pickUp);
    void CollectCoin(engine::GameObject* coin);
    void CollectItem(engine::GameObject* pickUp);
    static void Play(engine::AudioSource* source);
    static void Show(TextEffect* effect, const std::string& text);

    // Runtime state
    engine::Ref<Health> health;
    engine::Ref<SaveEntities> saveEntities;
};

}  // namespace game
