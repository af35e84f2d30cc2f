// CharacterBuilder: the human character templates the game spawns, made the same way every time and written
// as content (Templates/Characters/<name>.json), with the ability templates their powers make
// (Templates/Powers/<name>.json):
//   - "Hero" and "Heroine", the player's characters in selector order (tagged "Player", layer Player): the
//     body with its capsule and rigid body, the human animator, motor, controller and modes, the ragdoll
//     (limb bodies, colliders and joints under "Armature"), health with armor and energy, the pool of
//     blood shown a while after death, one driver per
//     vehicle kind, melee with its attack zone, the gun module with every gun in the right hand, the
//     grenade thrower, glide, climb and rope, the inventory and item collector, the wardrobe, the colour
//     manager with two colours (over the figure's clothes), the fire and acid effects, and the floating texts
//     of what is picked up. The Hero has the laser eyes; both have the magic shield with its three abilities
//     and the magic attack; the Heroine flies on wings.
//   - "Pedestrian", an NPC human (tagged "Enemy", layer Enemy): the same motor, ragdoll, blood, hit handler,
//     fighter, gun module and the street drivers.
// The rig faces +z with its feet at the root; the hips bone's forward points out of the belly. Masses are a
// grown person's: the body carries the whole mass, the ragdoll limbs share it when it falls.
//
// Where to extend it: a part made for every human goes in AddHumanParts (a per-bone part, such as a limb's
// mesh, in BuildRig, where each bone is made); the vehicles' sensors and drivers go in AddDrivers.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {
class ContentLibrary;
class DataWriter;
class GameObject;
}  // namespace engine

namespace game {
class ItemsCollector;
}

namespace citygen {

class CharacterBuilder {
public:
    // Template names under content/Templates.
    static constexpr const char* Hero = "Characters/Hero";
    static constexpr const char* Heroine = "Characters/Heroine";
    static constexpr const char* Pedestrian = "Characters/Pedestrian";
    static constexpr const char* LightningStorm = "Powers/LightningStorm";
    static constexpr const char* Shield = "Powers/MagicShield";
    static constexpr const char* ShockWave = "Powers/ShockWave";
    // The fight catalogue the fighters take their movements from.
    static constexpr const char* FightMovements = "Fight/FightMovementDefinitions";
    static constexpr const char* FightSounds = "Fight/FightSounds";

    // Rig sizes.
    static constexpr float CapsuleHeight = 1.8f;
    static constexpr float CapsuleRadius = 0.3f;
    // How far the player senses a car to run to.
    static constexpr float CarSensorRadius = 15.0f;
    static constexpr float HipsHeight = 1.0f;

    struct Made {
        std::string name;  // the template's name
        engine::GameObject* root;
    };

    explicit CharacterBuilder(engine::ContentLibrary& library) : library_(library) {}

    // Makes the templates in the runtime's template scene and names them in the library, abilities first
    // (the characters refer to them), so that the scene written after them can name them too.
    std::vector<Made> Build();
    // The player's characters in selector order (the player save's characterIndex), after Build.
    std::vector<engine::GameObject*> PlayerCharacters() const;
    // Tells the writer which objects of a template are copies of other templates (the guns in hand).
    void MarkInstances(engine::DataWriter& writer) const;
    // Gives a character that only stands and talks (a quest's people) its look: the rig's bones without the
    // ragdoll, the figure in the outfit (tools/lookgen/Outfits.cpp) and the human animator, which idles.
    // Returns the figure's "Model".
    engine::GameObject* AddStandingFigure(engine::GameObject* root, const std::string& outfit);

    // For the NPC templates (NpcBuilder): the pedestrian's body under another name and outfit, the guns
    // of the catalogue in its right hand (only those named, when names are given), and keeping a template.
    engine::GameObject* BuildNpcBody(const std::string& name, const std::string& outfit);
    void AttachGuns(engine::GameObject* root, const std::vector<std::string>& only = {});
    // The grenade and molotov held in the right hand while thrown, and the sticky rockets.
    void AttachThrowables(engine::GameObject* root);
    void Keep(const std::string& name, engine::GameObject* root);
    engine::ContentLibrary& Library() const { return library_; }

private:
    struct PlayerLook {
        const char* name;
        float mass;
        engine::Color firstColour;
        engine::Color secondColour;
        bool laserEyes;
        bool wings;
    };

    engine::GameObject* BuildPlayer(const PlayerLook& look);
    engine::GameObject* BuildPedestrian();
    void BuildAbilities();

    engine::GameObject* MakeRoot(const std::string& name, const std::string& tag, int layer, float mass);
    void AddHumanParts(engine::GameObject* root, float mass, bool isPlayer);
    void BuildRig(engine::GameObject* root, float mass, int layer);
    void AddDrivers(engine::GameObject* root, bool isPlayer);
    void AddFighter(engine::GameObject* root, bool isPlayer);
    void AddClimbParts(engine::GameObject* root, int layer);
    void AddRope(engine::GameObject* root, int layer);
    void AddPowers(engine::GameObject* root, const PlayerLook& look);
    void AddFlight(engine::GameObject* root);
    void AddPickUpTexts(engine::GameObject* root, game::ItemsCollector* collector);
    engine::GameObject* AddModel(engine::GameObject* root, const std::string& outfitName);
    void AddShirts(engine::GameObject* root);
    void AddFireEffects(engine::GameObject* root, engine::GameObject* model);

    engine::ContentLibrary& library_;
    std::vector<Made> made_;
    std::vector<std::pair<engine::GameObject*, std::string>> instances_;
};

}  // namespace citygen
