#include "tools/citygen/AirfieldBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/data/ContentLibrary.h"
#include "engine/math/Quaternion.h"
#include "game/core/services/Layers.h"
#include "game/core/services/Tags.h"
#include "game/vehicles/aircraft/AccelerationJoystick.h"
#include "tools/citygen/CityLooks.h"
#include "tools/citygen/SceneParts.h"

namespace citygen {

using engine::GameObject;
using engine::Vector3;

std::vector<GameObject*> AirfieldBuilder::Build() {
    std::vector<GameObject*> roots;
    GameObject* lever = MakeChild("AccelerationJoystick", nullptr);
    lever->AddComponent<game::AccelerationJoystick>();
    roots.push_back(lever);

    GameObject* pad = MakeChild("Helipad", nullptr);
    pad->transform()->SetPosition(Helipad);
    GameObject* deck =
        looks_.Box("Deck", pad, Vector3(0, DeckHeight / 2, 0), Vector3(HelipadSize, DeckHeight, HelipadSize),
                   Paint::Asphalt, game::Layers::Ground);
    deck->SetTag(game::Tags::HeliGroundCollider);
    looks_.Shape("Mark", pad, "Cube", Vector3(0, DeckHeight + 0.01f, 0), Vector3(1.0f, 0.02f, 6.0f),
                 Paint::Sidewalk);
    roots.push_back(pad);

    if (const GameObject* original = library_.LoadTemplate("Vehicles/Helicopter")) {
        GameObject* helicopter = engine::Instantiate(original);
        helicopter->SetName("Helicopter");
        helicopter->transform()->SetPosition(Helipad + Vector3(0, DeckHeight, 0));
        helicopter->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
        roots.push_back(helicopter);
        instances_.emplace_back(helicopter, "Vehicles/Helicopter");
    }
    (void)plan_;
    return roots;
}

}  // namespace citygen
