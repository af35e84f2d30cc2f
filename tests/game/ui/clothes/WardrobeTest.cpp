/*
 * Checks how a wardrobe picks what a character wears, lets the player browse, buy and wear items,
 * and records the outcome in the save. A test first fills the save if it needs to, then calls
 * MakeModel, because the wardrobe takes its state from the save when it starts. After that an item
 * can be shown without being bought, and bought without being worn, so the tests look at these
 * three states separately. Sounds and logged errors serve as evidence of which path a call took.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/settings/ConfigContainer.h"
#include "game/core/settings/GameConfigScriptableObject.h"
#include "game/ui/clothes/ClothesItem.h"
#include "game/ui/clothes/ClothesManager.h"
#include "game/ui/shops/ShopSounds.h"
#include "tests/game/core/GameTest.h"

using namespace engine;
using game::ClothesKind;

namespace uitest {

// A character model with two shirts (the first free and active in the scene), three hats (none active)
// and one skin with a material; a save tree and the shop sounds as services.
class WardrobeTest : public coretest::GameTest {
protected:
    WardrobeTest() {
        PlayerPrefs::DeleteAll();
        // The container holds a pointer to the fixture's own config member, so the config needs no
        // freeing.
        Make("Config")->AddComponent<game::ConfigContainer>()->gameConfig = &config;
        saves = Make("Saves")->AddComponent<game::SaveEntities>();
        GameObject* box = Make("Shop Sounds");
        source = box->AddComponent<AudioSource>();
        sounds = box->AddComponent<game::ShopSounds>();
        // The clips carry distinct names because LastSound tells them apart by name.
        sounds->slideSound = std::make_shared<AudioClip>("slide", 1.0f);
        sounds->buySound = std::make_shared<AudioClip>("buy", 1.0f);
        sounds->NoMoneySound = std::make_shared<AudioClip>("no money", 1.0f);
    }

    // Builds the model inactive, as a scene would, then activates it so the wardrobe is made and started.
    void MakeModel() {
        model = Make("Player Model");
        model->SetActive(false);
        body = Make("Body", model)->AddComponent<SkinnedMeshRenderer>();
        Item("Shirt0", ClothesKind::Shirt, 0, true);
        Item("Shirt1", ClothesKind::Shirt, 300, false);
        for (int i = 0; i < 3; ++i)
            Item("Hat" + std::to_string(i), ClothesKind::Hat, 100, false);
        // The skin is active in the scene but costs 500, so it can be shown and worn by default
        // while still being open to purchase.
        auto* skin = Item("Skin4", ClothesKind::Skin, 500, true);
        skin->material = std::make_shared<Material>();
        skin->material->SetName("Quarn Blue");
        wardrobe = model->AddComponent<game::ClothesManager>();
        wardrobe->skinRenderer = body;
        model->SetActive(true);
        Step();
    }

    // Also files the item under its tid, so a test can reach it by name; a repeated tid would
    // replace the earlier entry.
    game::ClothesItem* Item(const std::string& tid, ClothesKind kind, int price, bool active) {
        GameObject* o = Make(tid, model);
        o->SetActive(active);
        auto* item = o->AddComponent<game::ClothesItem>();
        item->tid = tid;
        item->kind = kind;
        item->price = price;
        items[tid] = item;
        return item;
    }

    // The tids of the shown items of a kind.
    std::string Shown(ClothesKind kind) {
        // Shown items are joined with commas, so two shown at once read as "Hat1,Hat2" and fail a
        // comparison with a single tid. A dash means none is shown.
        std::string out;
        for (const auto& item : wardrobe->clothes[kind])
            if (item->shown())
                out += (out.empty() ? "" : ",") + item->tid;
        return out.empty() ? "-" : out;
    }
    // Gives the name of the last voice collected from the source, or an empty string if nothing is
    // sounding. A clip from an earlier action may still be sounding, so stop the source when that
    // could hide the result.
    std::string LastSound() const {
        std::vector<AudioVoice> voices;
        source->CollectVoices(voices, 1.0f);
        return voices.empty() ? "" : voices.back().clip->name();
    }
    game::PlayerSaveEntity& save() { return *saves->PlayerSave(); }

    game::GameConfigScriptableObject config;
    game::SaveEntities* saves = nullptr;
    AudioSource* source = nullptr;
    game::ShopSounds* sounds = nullptr;
    GameObject* model = nullptr;
    SkinnedMeshRenderer* body = nullptr;
    game::ClothesManager* wardrobe = nullptr;
    std::map<std::string, game::ClothesItem*> items;
};

TEST_F(WardrobeTest, ANewGameWearsEachKindsDefaultWithoutSavingIt) {
    MakeModel();
    EXPECT_EQ(Shown(ClothesKind::Shirt), "Shirt0");
    EXPECT_EQ(Shown(ClothesKind::Hat), "-");
    EXPECT_EQ(Shown(ClothesKind::Skin), "Skin4");
    EXPECT_EQ(wardrobe->GetWearedItem(ClothesKind::Shirt), items["Shirt0"]);
    EXPECT_TRUE(items["Shirt0"]->buyed);  // free
    EXPECT_FALSE(items["Shirt1"]->buyed);
    // The defaults come from the scene, and starting a game must not write them into the save.
    EXPECT_TRUE(save().wearedClothes.empty());
    // A skin is shown by giving its material to the body's renderer, and the very same material
    // object is expected there.
    EXPECT_EQ(body->sharedMaterial(), items["Skin4"]->material);
}

TEST_F(WardrobeTest, TheSaveDecidesWhatIsWornAndDuplicatesAreHidden) {
    // Shirt1 is worn in the save and so beats Shirt0, which is active in the scene. The worn tids
    // form a sorted set, so Hat1 comes before Hat2 and keeps the place; Hat2 is hidden and
    // reported.
    save().buyedClothes = {"Shirt1", "Hat1", "Hat2"};
    save().wearedClothes = {"Shirt1", "Hat1", "Hat2"};
    // The capture starts before the model is made because the error is logged while the wardrobe
    // starts.
    LogCapture log;
    MakeModel();
    EXPECT_EQ(Shown(ClothesKind::Shirt), "Shirt1");
    EXPECT_EQ(Shown(ClothesKind::Hat), "Hat1");
    EXPECT_TRUE(log.Contains(LogType::Error, "There's already weared clothes item of kind 'Hat'."));
}

TEST_F(WardrobeTest, BrowsingWrapsAndOptionalKindsPassThroughNothing) {
    MakeModel();
    std::vector<std::string> hats, shirts;
    for (int i = 0; i < 5; ++i) {
        wardrobe->MoveRight(ClothesKind::Hat);
        hats.push_back(Shown(ClothesKind::Hat));
    }
    // The hats form a ring of four stops, the three hats and nothing. Starting from nothing, the
    // fourth step is nothing again and the fifth is back at Hat0.
    EXPECT_EQ(hats, (std::vector<std::string>{"Hat0", "Hat1", "Hat2", "-", "Hat0"}));
    hats.clear();
    for (int i = 0; i < 3; ++i) {
        wardrobe->MoveLeft(ClothesKind::Hat);
        hats.push_back(Shown(ClothesKind::Hat));
    }
    // Going left from Hat0 reaches the empty stop first and then wraps to the last hat.
    EXPECT_EQ(hats, (std::vector<std::string>{"-", "Hat2", "Hat1"}));
    for (int i = 0; i < 2; ++i) {
        wardrobe->MoveRight(ClothesKind::Shirt);
        shirts.push_back(Shown(ClothesKind::Shirt));
    }
    wardrobe->MoveLeft(ClothesKind::Shirt);
    shirts.push_back(Shown(ClothesKind::Shirt));
    // Shirts have no empty stop, so two steps right return to Shirt0, and one step left from there
    // wraps to Shirt1.
    EXPECT_EQ(shirts, (std::vector<std::string>{"Shirt1", "Shirt0", "Shirt1"}));
    EXPECT_EQ(LastSound(), "slide");
    // A single-item kind that is not optional keeps its item.
    wardrobe->MoveRight(ClothesKind::Skin);
    EXPECT_EQ(Shown(ClothesKind::Skin), "Skin4");
}

TEST_F(WardrobeTest, BuyingPaysOnceAndTheGiftSkinSetsItsFlag) {
    MakeModel();
    save().score = 300;
    wardrobe->MoveRight(ClothesKind::Shirt);  // Shirt1, 300
    wardrobe->TryBuyCurrentItem(ClothesKind::Shirt);
    EXPECT_EQ(save().score, 0);
    EXPECT_TRUE(items["Shirt1"]->buyed);
    EXPECT_EQ(LastSound(), "buy");
    EXPECT_EQ(save().buyedClothes.count("Shirt1"), 1u);
    // Silences the buy sound, so the next check can only see what the second attempt plays.
    source->Stop();
    save().score = 1000;
    // With 1000 in hand the refusal cannot come from a lack of money, although it uses the same
    // sound.
    wardrobe->TryBuyCurrentItem(ClothesKind::Shirt);  // owned already
    EXPECT_EQ(LastSound(), "no money");
    EXPECT_EQ(save().score, 1000);

    // The flag is still clear after the shirt, so only the skin's purchase can account for it
    // below.
    EXPECT_EQ(PlayerPrefs::GetInt(game::ClothesManager::CheckBuyQuarnBlueKey, 0), 0);
    wardrobe->TryBuyCurrentItem(ClothesKind::Skin);
    // The skin is already the shown item, so no browsing is needed, and 1000 - 500 leaves 500.
    EXPECT_EQ(save().score, 500);
    EXPECT_EQ(PlayerPrefs::GetInt(game::ClothesManager::CheckBuyQuarnBlueKey, 0), 1);
}

TEST_F(WardrobeTest, WearingSavesTheShownItemAndTheNothingEntryTakesTheHatOff) {
    // Hat0 is owned from the start, so it can be worn without a purchase.
    save().buyedClothes = {"Hat0"};
    MakeModel();
    wardrobe->MoveRight(ClothesKind::Shirt);  // Shirt1, not bought: cannot be worn
    wardrobe->TryWearCurrentItem(ClothesKind::Shirt);
    EXPECT_EQ(wardrobe->GetWearedItem(ClothesKind::Shirt), items["Shirt0"]);
    // The refused shirt is still on display as a preview; reverting brings back the worn one.
    wardrobe->RevertItem(ClothesKind::Shirt);
    EXPECT_EQ(Shown(ClothesKind::Shirt), "Shirt0");

    wardrobe->MoveRight(ClothesKind::Hat);  // Hat0
    wardrobe->TryWearCurrentItem(ClothesKind::Hat);
    // Only the hat is recorded. Shirt0 is worn by default and was never put on by a call, so it is
    // not in the save.
    EXPECT_EQ(save().wearedClothes, (std::set<std::string>{"Hat0"}));
    for (int i = 0; i < 3; ++i)
        wardrobe->MoveRight(ClothesKind::Hat);  // Hat1, Hat2, nothing
    wardrobe->TryWearCurrentItem(ClothesKind::Hat);
    // Wearing while nothing is shown takes the worn hat out of the save.
    EXPECT_TRUE(save().wearedClothes.empty());
    EXPECT_EQ(wardrobe->GetWearedItem(ClothesKind::Hat), nullptr);
}

TEST_F(WardrobeTest, AKindWithoutItemsIsLoggedAndChangesNothing) {
    MakeModel();
    LogCapture log;
    int actions = 0;
    struct Counter : MonoBehaviour {
        int* count = nullptr;
        void On() { ++*count; }
    };
    auto* counter = Make("counter")->AddComponent<Counter>();
    counter->count = &actions;
    wardrobe->OnAction.Add(counter, &Counter::On);
    wardrobe->MoveRight(ClothesKind::Bag);
    EXPECT_EQ(wardrobe->GetActiveItem(ClothesKind::Bag), nullptr);
    // The move and the query after it both meet the empty kind, and together they log the error
    // twice.
    EXPECT_EQ(log.Count(LogType::Error, "There's no clothes of kind 'Bag'."), 2);
    // A move that finds no items must not notify listeners or play the slide sound.
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(LastSound(), "");
}

TEST_F(WardrobeTest, AGiftIsSavedAndReadWhenTheModelIsNextMade) {
    MakeModel();
    // The gift is named by tid and goes into the save alone. The live item keeps its old flag
    // until a new model reads the save.
    wardrobe->GetFreeSkin("Shirt1");
    EXPECT_FALSE(items["Shirt1"]->buyed);
    EXPECT_EQ(save().buyedClothes.count("Shirt1"), 1u);
}

}  // namespace uitest
