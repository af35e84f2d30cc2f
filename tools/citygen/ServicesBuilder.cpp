#include "tools/citygen/ServicesBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ai/npc/RandomPositionFinder.h"
#include "game/ai/spawners/HumanSpawner.h"
#include "game/ai/spawners/PlayerRespawner.h"
#include "game/core/health/WhoIsInitializer.h"
#include "game/core/panels/BasicPanel.h"
#include "game/core/quality/DisplayFPS.h"
#include "game/core/quality/GetMemory.h"
#include "game/core/quality/PhysicsUpdateRate.h"
#include "game/core/quality/limitFramerate.h"
#include "game/gameplay/dogs/DogManager.h"
#include "game/gameplay/dogs/DogSpot.h"
#include "game/gameplay/dogs/DogSpotsFollower.h"
#include "tools/citygen/SceneParts.h"

namespace citygen {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The screen shown between the player's death and his respawn.
void MakeDeathScreen(GameObject* gui) {
    GameObject* panel = MakeChild("DeadPanel", gui);
    Stretch(panel);
    panel->AddComponent<engine::Image>()->SetColor(engine::Color(0.25f, 0, 0, 0.55f));
    panel->AddComponent<game::BasicPanel>()->panelType = game::PanelType::Dead;
    GameObject* caption = MakeChild("Text", panel);
    Place(caption, {0.5f, 0.5f}, {800, 120});
    auto* text = caption->AddComponent<engine::Text>();
    text->SetText("You are dead");
    text->SetFontSize(56);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    panel->SetActive(false);
}

}  // namespace

GameObject* ServicesBuilder::Build(GameObject* gui) {
    GameObject* root = MakeChild("WorldServices", nullptr);
    // The classifier's masks are made anew for each game scene.
    root->AddComponent<game::WhoIsInitializer>();
    root->AddComponent<game::HumanSpawner>();
    root->AddComponent<game::RandomPositionFinder>();
    root->AddComponent<game::PlayerRespawner>();
    if (gui)
        MakeDeathScreen(gui);

    GameObject* device = MakeChild("Device", root);
    device->AddComponent<game::GetMemory>();
    // 45 frames a second from the scene's first frame (the ads manager's 50 is set earlier); the physics
    // rate the player's movement is tuned for.
    device->AddComponent<game::limitFramerate>();
    device->AddComponent<game::PhysicsUpdateRate>()->updatesPerSecond = 50;
    device->AddComponent<game::DisplayFPS>();
    return root;
}

GameObject* ServicesBuilder::BuildDogs() {
    GameObject* root = MakeChild("DogManager", nullptr);
    // First, so that the spots stand beside the player when the manager spawns the dogs.
    root->AddComponent<game::DogSpotsFollower>();
    root->AddComponent<game::DogManager>();
    struct Spot {
        const char* name;
        game::DogSlot slot;
        Vector3 offset;
    };
    for (const Spot& s : {Spot{"PrimarySpot", game::DogSlot::Primary, {1.2f, 0, -0.8f}},
                          Spot{"SecondarySpot", game::DogSlot::Secondary, {-1.2f, 0, -0.8f}},
                          Spot{"TertiarySpot", game::DogSlot::Tertiary, {0, 0, -1.8f}}}) {
        GameObject* spot = MakeChild(s.name, root);
        spot->transform()->SetLocalPosition(s.offset);
        spot->AddComponent<game::DogSpot>()->slot = s.slot;
    }
    return root;
}

}  // namespace citygen
