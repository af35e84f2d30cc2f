/*
 * Turns trigger contacts into pick-ups. OnTriggerEnter filters the contact and chooses one handler
 * by the object's tag. The handlers for money, heal boxes, armor and items apply the gain, switch
 * the object off and queue its destruction; the coin handler keeps its object active for a moment
 * instead. Gains go to Health, to the player save or to event listeners, and sounds and texts are
 * optional extras.
 */
#include "game/player/status/ItemsCollector.h"
#include "game/core/saves/SavedNumbers.h"

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/collectables/CollectableItem.h"
#include "game/core/collectables/CollectableMoney.h"
#include "game/core/health/Health.h"
#include "game/core/saves/PlayerSaveEntity.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/ui/hud/TextEffect.h"

namespace game {

using CustomUnityExtensions::GetComponentSafe;

void ItemsCollector::Describe(engine::TypeBuilder<ItemsCollector>& t) {
    engine::Field(t, "moneyTextEffect", &ItemsCollector::moneyTextEffect);
    engine::Field(t, "healTextEffect", &ItemsCollector::healTextEffect);
    engine::Field(t, "armorTextEffect", &ItemsCollector::armorTextEffect);
    engine::Field(t, "moneyAudioSource", &ItemsCollector::moneyAudioSource);
    engine::Field(t, "healAudioSource", &ItemsCollector::healAudioSource);
    engine::Field(t, "collectArmorAudioSource", &ItemsCollector::collectArmorAudioSource);
}

void ItemsCollector::Awake() {
    health = GetComponentSafe<Health>(gameObject());
    saveEntities = ServiceLocator::Get<SaveEntities>();
}

void ItemsCollector::OnTriggerEnter(engine::Collider* other) {
    engine::GameObject* o = other ? other->gameObject() : nullptr;
    // A pick-up taken waits switched off for its destruction at the frame's end, so that the body's other
    // colliders touching it in the same step take nothing more.
    if (!o || !o->activeInHierarchy() || !other->enabled())
        return;
    // The tags are tried in order and one handler runs at most; an object with none of them is
    // left untouched.
    if (o->CompareTag(Tags::Money))
        CollectMoney(o);
    else if (o->CompareTag(Tags::HealBox))
        CollectHealBox(o);
    else if (o->CompareTag(Tags::Armor))
        CollectArmor(o);
    else if (o->CompareTag(Tags::Coin))
        CollectCoin(o);
    else if (o->CompareTag(Tags::CollectableItem))
        CollectItem(o);
}

void ItemsCollector::CollectMoney(engine::GameObject* pickUp) {
    auto* money = GetComponentSafe<CollectableMoney>(pickUp);
    // Money without its component is not taken: it stays in the scene and nothing is saved or
    // played.
    if (!money)
        return;
    money->Collect();
    const int value = money->value;
    if (PlayerSaveEntity* save = saveEntities ? saveEntities->PlayerSave() : nullptr) {
        // The saturating sum stops at the limit where a plain addition would overflow on a very
        // large score.
        save->score = SaturatingAdd(save->score, value);
        save->Save(true);
    }
    pickUp->SetActive(false);
    engine::Object::Destroy(pickUp);
    Play(moneyAudioSource.get());
    Show(moneyTextEffect.get(), "+ " + std::to_string(value) + "$");
}

void ItemsCollector::CollectHealBox(engine::GameObject* pickUp) {
    if (health)
        health->Heal(HealBoxAmount);
    // The component is optional here, unlike in CollectItem: a heal box without it still heals and
    // disappears.
    if (auto* item = GetComponentSafe<CollectableItem>(pickUp))
        item->Collect();
    pickUp->SetActive(false);
    engine::Object::Destroy(pickUp);
    Play(healAudioSource.get());
    OnCollectHealBox.Raise(HealBoxAmount);
    // This text is a literal, separate from HealBoxAmount, so a change to the amount has to be
    // made here too.
    Show(healTextEffect.get(), "+ 150 hp");
}

void ItemsCollector::CollectArmor(engine::GameObject* pickUp) {
    if (PlayerSaveEntity* save = saveEntities ? saveEntities->PlayerSave() : nullptr) {
        // The level is written to the save, not to the Armor component, which picks it up through
        // its OnSave handler and shows the mesh.
        save->armor = 1.0f;
        save->Save(true);
    }
    if (auto* item = GetComponentSafe<CollectableItem>(pickUp))
        item->Collect();
    pickUp->SetActive(false);
    engine::Object::Destroy(pickUp);
    Play(collectArmorAudioSource.get());
    OnCollectArmor.Raise();
    Show(armorTextEffect.get(), "+ Armor");
}

void ItemsCollector::CollectCoin(engine::GameObject* coin) {
    // A coin without a parent goes by itself.
    engine::Transform* parent = coin->transform()->parent();
    // The delay of one second leaves the coin's own audio source alive to be heard; destroying it
    // at once would cut the sound off. The parent is taken along so that no empty holder stays
    // behind.
    engine::Object::Destroy(parent ? parent->gameObject() : coin, 1.0f);
    Play(coin->GetComponent<engine::AudioSource>());
    // Hidden at once, the coin looks collected although its object lives on for the sound.
    if (auto* renderer = coin->GetComponent<engine::MeshRenderer>())
        renderer->SetEnabled(false);
    // The object stays active, so it is the disabled collider that makes OnTriggerEnter turn down
    // further contacts with this coin.
    if (auto* collider = coin->GetComponent<engine::Collider>())
        collider->SetEnabled(false);
}

void ItemsCollector::CollectItem(engine::GameObject* pickUp) {
    auto* item = GetComponentSafe<CollectableItem>(pickUp);
    if (!item)
        return;
    item->Collect();
    // Raised before the object is switched off and destroyed, so listeners receive an item that is
    // still active unless Collect itself changed that.
    OnItemCollected.Raise(item);
    pickUp->SetActive(false);
    engine::Object::Destroy(pickUp);
}

// Takes null, so callers can pass an unassigned source or a failed component lookup straight in.
void ItemsCollector::Play(engine::AudioSource* source) {
    if (source)
        source->Play();
}

void ItemsCollector::Show(TextEffect* effect, const std::string& text) {
    if (effect)
        effect->Init(text);
}

}  // namespace game
