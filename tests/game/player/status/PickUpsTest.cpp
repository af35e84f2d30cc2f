/*
 * Checks what happens when the player touches money, heal boxes, armor, coins and other
 * collectables, and how armor and shield share out damage. Each test may first put values into the
 * save, then calls MakePlayer, so that the components start from them. Touch hands a pick-up's
 * collider straight to the collector, with no physics involved, and the effects are read from
 * health, armor, texts, sounds, the save and the preference store. Destroyed pick-ups are checked
 * after a further step through references that turn false.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/collectables/CollectableMoney.h"
#include "game/core/health/DamageTypes.h"
#include "game/core/health/Health.h"
#include "game/core/saves/SaveEntities.h"
#include "game/player/powers/MagicShield.h"
#include "game/player/status/Armor.h"
#include "game/player/status/ItemsCollector.h"
#include "game/ui/hud/TextEffect.h"
#include "tests/game/core/GameTest.h"

using namespace engine;
using game::DamageTypes;

namespace playertest {

// Lets a test raise and lower the defence with a flag, without going through the shield's own
// rules for it.
class TestShield : public game::MagicShield {
public:
    bool defence = false;
    bool DefenseRunning() override { return defence; }
};

class PickUpsTest : public coretest::GameTest {
protected:
    PickUpsTest() {
        // Preferences go to a store owned by the fixture, so each test starts with an empty one
        // and can read back what was written.
        PlayerPrefs::SetStore(&store);
        for (const std::string* tag : {&game::Tags::HealBox, &game::Tags::Armor, &game::Tags::Coin})
            runtime.settings().AddTag(*tag);
        saves = Make("Saves")->AddComponent<game::SaveEntities>();
    }
    // The destructor body runs before the store member is destroyed, and the base fixture is torn
    // down after that, so the pointer must be cleared here.
    ~PickUpsTest() override { PlayerPrefs::SetStore(nullptr); }

    // The player with health, armor (with its model), a shield and the collector with its texts and sounds.
    void MakePlayer() {
        // The objects are put together inside one construction bracket, so armor and collector
        // have their model, texts and sounds assigned by the time it closes.
        runtime.BeginConstruction();
        player = Make("player");
        player->SetTag(game::Tags::Player);
        health = player->AddComponent<game::Health>();
        shield = player->AddComponent<TestShield>();
        armor = player->AddComponent<game::Armor>();
        armorModel = Make("ArmorModel", player);
        armor->armorMesh = armorModel;
        collector = player->AddComponent<game::ItemsCollector>();
        collector->moneyTextEffect = Make("MoneyText")->AddComponent<game::TextEffect>();
        collector->healTextEffect = Make("HealText")->AddComponent<game::TextEffect>();
        collector->armorTextEffect = Make("ArmorText")->AddComponent<game::TextEffect>();
        collector->moneyAudioSource = Sound("MoneySound");
        collector->healAudioSource = Sound("HealSound");
        collector->collectArmorAudioSource = Sound("ArmorSound");
        runtime.EndConstruction();
        Step();
    }

    AudioSource* Sound(const std::string& name, GameObject* on = nullptr) {
        auto* source = (on ? on : Make(name))->AddComponent<AudioSource>();
        // Play on awake is off, so a playing source means that the collector started it.
        source->SetPlayOnAwake(false);
        source->SetClip(std::make_shared<AudioClip>(name, 1.0f));
        return source;
    }
    // A pick-up with a trigger collider and the tag.
    template <typename T = game::CollectableItem>
    T* PickUp(const std::string& tag) {
        GameObject* o = Make(tag + " pick-up");
        o->SetTag(tag);
        o->AddComponent<BoxCollider>()->SetIsTrigger(true);
        return o->AddComponent<T>();
    }
    // Takes any component of the pick-up, since the collider is looked up on the same object; a
    // collider itself works too, as the coin test shows.
    void Touch(Component* pickUp) { collector->OnTriggerEnter(pickUp->GetComponent<Collider>()); }
    game::PlayerSaveEntity& Save() { return *saves->PlayerSave(); }
    static bool Playing(const Ref<AudioSource>& source) { return source->isPlaying(); }

    PreferenceStore store;
    game::SaveEntities* saves;
    GameObject* player = nullptr;
    GameObject* armorModel = nullptr;
    game::Health* health = nullptr;
    TestShield* shield = nullptr;
    game::Armor* armor = nullptr;
    game::ItemsCollector* collector = nullptr;
};

TEST_F(PickUpsTest, MoneyIsAddedToTheSavedScore) {
    // Set before the player exists: 100 saved + 250 picked up give 350.
    Save().score = 100;
    MakePlayer();
    auto* money = PickUp<game::CollectableMoney>(game::Tags::Money);
    money->value = 250;
    // Held as a Ref, which can be asked after the object's destruction, where a plain pointer
    // would dangle.
    const Ref<GameObject> moneyObject = money->gameObject();
    int collected = 0;
    money->Collected.Add({this, [&](game::CollectableItem*) { ++collected; }});
    Touch(money);
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(Save().score, 350);
    EXPECT_EQ(PlayerPrefs::GetInt("SaveRoot>playerSave|Param:score"), 350);
    EXPECT_EQ(collector->moneyTextEffect->Text(), "+ 250$");
    EXPECT_TRUE(Playing(collector->moneyAudioSource));
    // The event, score, text and sound are there within the touch itself; the object's removal is
    // checked one frame later.
    Step();
    EXPECT_FALSE(moneyObject);
}

TEST_F(PickUpsTest, HealBoxHealsUpToTheMaximumAndNeverTheDead) {
    MakePlayer();
    float healed = 0;
    collector->OnCollectHealBox.Add({this, [&](float amount) { healed = amount; }});
    // Leaves 300 of 500. The first box adds 150 and gives 450, the second would give 600 and stops
    // at 500.
    health->ApplyDamage(200, DamageTypes::Shot, nullptr);
    Touch(PickUp(game::Tags::HealBox));
    EXPECT_EQ(health->GetCurrentHealthNumeric(), 450);
    EXPECT_EQ(healed, 150);
    EXPECT_EQ(collector->healTextEffect->Text(), "+ 150 hp");
    EXPECT_TRUE(Playing(collector->healAudioSource));
    Touch(PickUp(game::Tags::HealBox));
    EXPECT_EQ(health->GetCurrentHealthNumeric(), 500);
    health->Kill(DamageTypes::Shot);
    // A box touched after death must not bring the player back to life.
    Touch(PickUp(game::Tags::HealBox));
    EXPECT_TRUE(health->Dead());
}

TEST_F(PickUpsTest, ArmorPickUpFillsTheSavedArmorAndShowsTheModel) {
    Save().armor = 0.3f;
    MakePlayer();
    EXPECT_FLOAT_EQ(armor->CurrentArmor(), 0.3f);
    EXPECT_TRUE(armorModel->activeSelf());
    // Full armor stands for 200 points of damage, so 0.3 takes 60 of the 100 and the other 40
    // lower the health from 500 to 460.
    health->ApplyDamage(100, DamageTypes::Shot, nullptr);  // uses it up: 40 pass
    EXPECT_EQ(armor->CurrentArmor(), 0.0f);
    EXPECT_FALSE(armorModel->activeSelf());
    EXPECT_NEAR(health->GetCurrentHealthNumeric(), 460, 1e-3);
    EXPECT_EQ(PlayerPrefs::GetFloat("SaveRoot>playerSave|Param:armor"), 0.0f);

    int armors = 0;
    collector->OnCollectArmor.Add({this, [&]() { ++armors; }});
    // One pick-up fills the armor from 0 to 1, brings the model back and writes the new level to
    // the store at once.
    Touch(PickUp(game::Tags::Armor));
    EXPECT_EQ(armors, 1);
    EXPECT_EQ(armor->CurrentArmor(), 1.0f);
    EXPECT_TRUE(armorModel->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetFloat("SaveRoot>playerSave|Param:armor"), 1.0f);
    EXPECT_EQ(collector->armorTextEffect->Text(), "+ Armor");
    EXPECT_TRUE(Playing(collector->collectArmorAudioSource));
}

TEST_F(PickUpsTest, ArmorAbsorbsItsShareAndTheShieldEverything) {
    Save().armor = 1.0f;
    MakePlayer();
    // 50 of 200 points is a quarter, so the level falls from 1 to 0.75 and the health is
    // untouched.
    health->ApplyDamage(50, DamageTypes::Shot, nullptr);
    EXPECT_FLOAT_EQ(armor->CurrentArmor(), 0.75f);
    EXPECT_EQ(health->GetCurrentHealthNumeric(), 500);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("SaveRoot>playerSave|Param:armor"), 0.75f);

    shield->defence = true;
    // 400 would be more than the armor could take, but with the defence running neither armor nor
    // health changes.
    health->ApplyDamage(400, DamageTypes::Shot, nullptr);
    EXPECT_FLOAT_EQ(armor->CurrentArmor(), 0.75f);
    EXPECT_EQ(health->GetCurrentHealthNumeric(), 500);
    shield->defence = false;

    Save().armor = 0.1f;  // the shop or the respawner saved a new level
    // Save(true) is what makes the living armor component take over the level changed in the save.
    Save().Save(true);
    EXPECT_FLOAT_EQ(armor->CurrentArmor(), 0.1f);
    // A level of 0.1 takes 20 of the 50, and 30 reach the health: 500 becomes 470.
    health->ApplyDamage(50, DamageTypes::Shot, nullptr);
    EXPECT_EQ(armor->CurrentArmor(), 0.0f);
    EXPECT_NEAR(health->GetCurrentHealthNumeric(), 470, 1e-3);
}

TEST_F(PickUpsTest, CoinSoundsAndGoesWithItsParentASecondLater) {
    MakePlayer();
    GameObject* holder = Make("coin holder");
    GameObject* coin = Make("coin", holder);
    coin->SetTag(game::Tags::Coin);
    auto* collider = coin->AddComponent<BoxCollider>();
    auto* renderer = coin->AddComponent<MeshRenderer>();
    // The source sits on the coin itself, so the coin has to outlive the touch for its sound to be
    // heard.
    auto* sound = Sound("CoinSound", coin);
    const Ref<GameObject> holderRef = holder;
    Touch(collider);
    // Collider and renderer go off at once, so the coin can be neither touched again nor seen
    // while the sound plays out.
    EXPECT_FALSE(collider->enabled());
    EXPECT_FALSE(renderer->enabled());
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_EQ(Save().score, 0);
    // At 0.75 s the parent still exists, and at about 1.25 s it is gone, and the coin below it
    // with it.
    StepTo(Time::time() + 0.75f);
    EXPECT_TRUE(holderRef);
    StepTo(Time::time() + 0.5f);
    EXPECT_FALSE(holderRef);
}

TEST_F(PickUpsTest, CollectableItemsAreRaisedAndOtherTagsIgnored) {
    MakePlayer();
    auto* item = PickUp(game::Tags::CollectableItem);
    const Ref<GameObject> itemObject = item->gameObject();
    game::CollectableItem* got = nullptr;
    collector->OnItemCollected.Add({this, [&](game::CollectableItem* i) { got = i; }});
    Touch(item);
    // Compared before the next step, which destroys the item.
    EXPECT_EQ(got, item);
    auto* other = PickUp(game::Tags::Untagged);
    const Ref<GameObject> otherObject = other->gameObject();
    // An unknown tag must leave the object in place: after the same step the collectable is gone
    // and this one remains.
    Touch(other);
    Step();
    EXPECT_FALSE(itemObject);
    EXPECT_TRUE(otherObject);
}

}  // namespace playertest
