/*
 * Keeps a working copy of the armor level and syncs it with the player save in both directions.
 * AbsorbDamage lowers the copy and writes it out through SaveArmor; saves made elsewhere come back
 * through OnSave to OnPlayerSaved. Awake loads the level before Start shows or hides the mesh.
 */
#include "game/player/status/Armor.h"

#include "engine/data/Field.h"
#include "game/core/saves/PlayerSaveEntity.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/ServiceLocator.h"
#include "game/player/powers/MagicShield.h"

namespace game {

void Armor::Describe(engine::TypeBuilder<Armor>& t) {
    engine::Field(t, "armorMesh", &Armor::armorMesh);
    engine::Field(t, "damageCapacity", &Armor::damageCapacity);
}

void Armor::Awake() {
    saveEntities = ServiceLocator::Get<SaveEntities>();
    magicShield = GetComponent<MagicShield>();
    if (PlayerSaveEntity* save = PlayerSave()) {
        currentArmor = save->armor;
        save->OnSave.Add(this, &Armor::OnPlayerSaved);
    }
}

void Armor::Start() {
    ShowMesh(currentArmor > 0.0f);
}

void Armor::OnDestroy() {
    if (PlayerSaveEntity* save = PlayerSave())
        save->OnSave.Remove(this, &Armor::OnPlayerSaved);
}

PlayerSaveEntity* Armor::PlayerSave() const {
    return saveEntities ? saveEntities->PlayerSave() : nullptr;
}

void Armor::OnPlayerSaved(AbstractSaveEntity*) {
    PlayerSaveEntity* save = PlayerSave();
    // SaveArmor stores the level before it calls Save, so a notification from its own save finds
    // equal values and stops here.
    if (!save || save->armor == currentArmor)
        return;
    currentArmor = save->armor;
    ShowMesh(currentArmor > 0.0f);
}

float Armor::AbsorbDamage(float damage) {
    if (magicShield && magicShield->DefenseRunning())
        return 0.0f;
    if (currentArmor == 0.0f)
        return damage;
    const float share = damage / damageCapacity;
    // With capacity 200 and armor 0.25, a hit of 80 has a share of 0.4: the armor empties and 200
    // * (0.4 - 0.25) = 30 passes. With armor 0.75, 0.35 is left and nothing passes.
    if (currentArmor <= share) {
        const float previous = currentArmor;
        currentArmor = 0.0f;
        SaveArmor();
        ShowMesh(false);
        return damageCapacity * (share - previous);
    }
    currentArmor -= share;
    SaveArmor();
    return 0.0f;
}

void Armor::SaveArmor() {
    if (PlayerSaveEntity* save = PlayerSave()) {
        save->armor = currentArmor;
        save->Save(false);
    }
}

void Armor::ShowMesh(bool shown) {
    if (armorMesh)
        armorMesh->SetActive(shown);
}

}  // namespace game
