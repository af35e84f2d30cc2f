// Armor: the player's armor level (0 none, 1 full), kept in the player save's `armor`. Health asks it how
// much of each hit passes through; the armor model shows while there is armor, and the level follows the
// save when something else saves it (the armor shop, the respawner).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class AbstractSaveEntity;
class MagicShield;
class SaveEntities;
class PlayerSaveEntity;

class Armor : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> armorMesh;
    // The damage that full armor absorbs.
    float damageCapacity = 200.0f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    float CurrentArmor() const { return currentArmor; }
    // Sets the level without saving it.
    void SetCurrentArmor(float value) { currentArmor = value; }

    // The armor takes its share of the hit and saves what is left; returns the damage that passes through.
    // Nothing passes while the magic shield's defence runs.
    float AbsorbDamage(float damage);

    static void Describe(engine::TypeBuilder<Armor>& t);

private:
    PlayerSaveEntity* PlayerSave() const;
    void OnPlayerSaved(AbstractSaveEntity* entity);
    void SaveArmor();
    void ShowMesh(bool shown);

    // Runtime state
    engine::Ref<SaveEntities> saveEntities;
    engine::Ref<MagicShield> magicShield;
    float currentArmor = 0.0f;
};

}  // namespace game
