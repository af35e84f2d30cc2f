/*
 * Sorts the model's wearables by kind, then shows, sells and wears them against the player save.
 * Awake reads the bought and worn flags and notes which items were active; Start uses both to pick
 * what each kind shows, so the two must run in that order. Afterwards an item's active state is
 * the preview and its weared flag the choice, and the two may differ until TryWearCurrentItem or
 * RevertItem brings them together. Listeners learn of changes through OnAction.
 */
#include "game/ui/clothes/ClothesManager.h"
#include "game/core/saves/SavedNumbers.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Field.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/saves/PlayerSaveEntity.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/ServiceLocator.h"
#include "game/ui/clothes/ClothesItem.h"
#include "game/ui/shops/AbstractShopItemView.h"
#include "game/ui/shops/ShopSounds.h"

namespace game {

namespace {

std::string KindName(ClothesKind kind) {
    for (const auto& [value, name] : DescribeEnum(kind))
        if (value == kind)
            return std::string(name);
    // A value without a name is given as its number, so the log still tells which one it was.
    return std::to_string(static_cast<int>(kind));
}

}  // namespace

void ClothesManager::Describe(engine::TypeBuilder<ClothesManager>& t) {
    engine::Field(t, "skinRenderer", &ClothesManager::skinRenderer);
    engine::Field(t, "optionableClothesKinds", &ClothesManager::optionableClothesKinds);
    engine::Field(t, "abstractShopItemView", &ClothesManager::abstractShopItemView);
}

void ClothesManager::Awake() {
    if (SaveEntities* saves = ServiceLocator::Get<SaveEntities>())
        playerSave = saves->PlayerSave();
    shopSounds = ServiceLocator::Get<ShopSounds>();
    clothes.clear();
    activeAtCreation_.clear();
    for (ClothesItem* item : gameObject()->GetComponentsInChildren<ClothesItem>(true)) {
        // A price of 0 makes the item owned even without a save; without one, priced items count
        // as not bought.
        item->buyed = item->price == 0 || (playerSave && playerSave->buyedClothes.count(item->tid) > 0);
        item->weared = playerSave && playerSave->wearedClothes.count(item->tid) > 0;
        clothes[item->kind].emplace_back(item);
        // Noted now because Start switches items on and off, after which the model's own defaults
        // could no longer be told.
        activeAtCreation_[item] = item->shown();
    }
}

void ClothesManager::Start() {
    // Two passes per kind: the first finds the default, the first item that was active at
    // creation; the second shows the worn item and hides the rest. If A was active in the model
    // and the save names B, A is hidden and B shown.
    for (auto& [kind, items] : clothes) {
        ClothesItem* byDefault = nullptr;
        for (const auto& ref : items) {
            ClothesItem* item = ref.get();
            if (!item || !activeAtCreation_[item])
                continue;
            if (!byDefault)
                byDefault = item;
            else
                engine::Debug::LogErrorFormat("There's already default clothes item of kind '{0}'.",
                                              KindName(kind));
        }
        bool wornFound = false;
        for (const auto& ref : items) {
            ClothesItem* item = ref.get();
            if (!item)
                continue;
            if (!item->weared) {
                Show(item, false);
            } else if (!wornFound) {
                wornFound = true;
                Show(item, true);
            } else {
                engine::Debug::LogErrorFormat("There's already weared clothes item of kind '{0}'.",
                                              KindName(kind));
                Show(item, false);
            }
        }
        // The second pass has just hidden the default as not worn, so it is shown again here.
        if (!wornFound && byDefault) {
            byDefault->weared = true;  // in memory only: the save names what the player chose
            Show(byDefault, true);
        }
    }
    OnAction.Raise();
}

std::vector<engine::Ref<ClothesItem>>* ClothesManager::Items(ClothesKind kind) {
    // Uses find rather than the index operator, which would add an empty list for a kind the model
    // lacks. A list that is returned has at least one entry, and the Move methods rely on this for
    // their first and last index.
    auto it = clothes.find(kind);
    if (it == clothes.end() || it->second.empty()) {
        engine::Debug::LogErrorFormat("There's no clothes of kind '{0}'.", KindName(kind));
        return nullptr;
    }
    return &it->second;
}

bool ClothesManager::IsOptional(ClothesKind kind) const {
    return std::find(optionableClothesKinds.begin(), optionableClothesKinds.end(), kind) !=
           optionableClothesKinds.end();
}

void ClothesManager::Show(ClothesItem* item, bool shown) {
    if (item)
        item->SetActive(shown, skinRenderer.get());
}

void ClothesManager::PlaySlide() {
    if (ShopSounds* sounds = shopSounds.get())
        sounds->Play(sounds->slideSound);
}

ClothesItem* ClothesManager::GetActiveItem(ClothesKind kind) {
    auto* items = Items(kind);
    if (!items)
        return nullptr;
    for (const auto& item : *items)
        if (item && item->shown())
            return item.get();
    // Null can also mean that the kind has items but shows none, as an optional kind may.
    return nullptr;
}

ClothesItem* ClothesManager::GetWearedItem(ClothesKind kind) {
    auto* items = Items(kind);
    if (!items)
        return nullptr;
    for (const auto& item : *items)
        if (item && item->weared)
            return item.get();
    return nullptr;
}

void ClothesManager::MoveRight(ClothesKind kind) {
    auto* items = Items(kind);
    if (!items)
        return;
    PlaySlide();
    // Three items of an optional kind go 0, 1, 2, none, 0; those of another kind go 0, 1, 2, 0.
    const size_t n = items->size();
    bool anyShown = false;
    for (size_t i = 0; i < n; ++i) {
        ClothesItem* item = (*items)[i].get();
        if (!item || !item->shown())
            continue;
        anyShown = true;
        // Hidden before the next is shown: when a kind that must show something has a single item,
        // the wrap below shows that same item again.
        Show(item, false);
        if (i + 1 < n) {
            Show((*items)[i + 1].get(), true);
            OnAction.Raise();
            return;
        }
        break;
    }
    // Past the last item, or nothing shown: wrap to the first, except that an optional kind shows nothing
    // after its last item.
    if (!IsOptional(kind) || !anyShown)
        Show((*items)[0].get(), true);
    OnAction.Raise();
}

void ClothesManager::MoveLeft(ClothesKind kind) {
    auto* items = Items(kind);
    if (!items)
        return;
    PlaySlide();
    // The mirror of MoveRight: an optional kind with three items goes 2, 1, 0, none, 2, and
    // another kind goes from 0 straight to 2.
    const size_t n = items->size();
    for (size_t i = 0; i < n; ++i) {
        ClothesItem* item = (*items)[i].get();
        if (!item || !item->shown())
            continue;
        Show(item, false);
        if (i > 0)
            Show((*items)[i - 1].get(), true);
        else if (!IsOptional(kind))
            Show((*items)[n - 1].get(), true);
        OnAction.Raise();
        return;
    }
    // Reached when nothing was shown, so browsing enters from the last item.
    Show((*items)[n - 1].get(), true);
    OnAction.Raise();
}

void ClothesManager::TryBuyCurrentItem(ClothesKind kind) {
    ClothesItem* item = GetActiveItem(kind);
    if (!item)
        return;
    ShopSounds* sounds = shopSounds.get();
    // A score equal to the price is enough: 500 buys an item for 500 and leaves 0. A missing save,
    // an owned item and too low a score all give the same sound and change nothing.
    if (!playerSave || item->buyed || playerSave->score < item->price) {
        if (sounds)
            sounds->Play(sounds->NoMoneySound);
        return;
    }
    if (sounds)
        sounds->Play(sounds->buySound);
    playerSave->score = SaturatingSubtract(playerSave->score, item->price);
    item->buyed = true;
    // The score and the bought id have to be in the save entity before SaveAndMarkGift writes it.
    // Buying does not put the item on; that is left to TryWearCurrentItem.
    playerSave->buyedClothes.insert(item->tid);
    SaveAndMarkGift(item->tid);
    OnAction.Raise();
}

void ClothesManager::TryWearCurrentItem(ClothesKind kind) {
    auto* items = Items(kind);
    if (!items)
        return;
    ClothesItem* shown = nullptr;
    ClothesItem* worn = nullptr;
    for (const auto& ref : *items) {
        if (!ref)
            continue;
        if (ref->shown())
            shown = ref.get();
        if (ref->weared)
            worn = ref.get();
    }
    // An item that is just previewed and not bought can't be worn, and the worn one stays as it
    // is. With nothing shown the method goes on, which takes the worn item off.
    if (shown && !shown->buyed)
        return;
    // The old item is cleared before the new one is set. When both are the same item, the reverse
    // order would leave it not worn.
    if (worn) {
        worn->weared = false;
        if (playerSave)
            playerSave->wearedClothes.erase(worn->tid);
    }
    if (shown) {
        shown->weared = true;
        if (playerSave)
            playerSave->wearedClothes.insert(shown->tid);
    }
    if (playerSave)
        playerSave->Save(true);
    OnAction.Raise();
}

void ClothesManager::RevertItem(ClothesKind kind) {
    auto* items = Items(kind);
    if (!items)
        return;
    // Hidden items don't touch the body's material, so the worn item's material, if it has one, is
    // what the body ends with. OnAction is not raised here; a caller that displays the state
    // refreshes itself.
    for (const auto& ref : *items)
        if (ref)
            Show(ref.get(), ref->weared);
}

void ClothesManager::GetFreeSkin(const std::string& id) {
    if (!playerSave)
        return;
    // The id goes straight into the save without being looked up among the model's items, so a
    // skin that this model lacks can be given too.
    playerSave->buyedClothes.insert(id);
    SaveAndMarkGift(id);
}

void ClothesManager::SaveAndMarkGift(const std::string& tid) {
    // Needs a player save; both callers check for it first. The preference is set here so that
    // buying and getting the item for free both mark it.
    playerSave->Save(true);
    if (tid == "Skin4")
        engine::PlayerPrefs::SetInt(CheckBuyQuarnBlueKey, 1);
}

}  // namespace game
