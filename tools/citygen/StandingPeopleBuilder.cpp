#include "tools/citygen/StandingPeopleBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/data/ContentLibrary.h"
#include "engine/math/Quaternion.h"
#include "engine/math/RandomGenerator.h"
#include "tools/citygen/CharacterBuilder.h"
#include "tools/citygen/PickupsBuilder.h"
#include "tools/citygen/SceneParts.h"

namespace citygen {

using engine::GameObject;
using engine::Vector3;

GameObject* StandingPeopleBuilder::Build() {
    GameObject* root = GameObject::Create("StandingPeople");
    const GameObject* pedestrian = library_.LoadTemplate(CharacterBuilder::Pedestrian);
    if (!pedestrian)
        return root;
    struct Place {
        Vector3 position;
        float yaw;
    };
    // The first faces the player coming down the sidewalk; the second stands on the lawn's side of the
    // sidewalk ahead of the start, facing him, clear of a walk straight north.
    const Vector3 start = plan_.playerStart.position;
    std::vector<Place> places{{start + Vector3(0, 0, -SouthOfStart), 0.0f}, {start + AheadOfStart, 180.0f}};
    int parkColumn = -1;
    for (const CityPlan::Block& block : plan_.blocks)
        if (block.park)
            parkColumn = block.column;
    engine::RandomGenerator random(plan_.seed * 104729 + 5);
    for (const CityPlan::Block& block : plan_.blocks) {
        // The street north and south of the start is left clear for a run along it.
        if (block.park || block.column == parkColumn || random.Range(0, 3) != 0)
            continue;
        const int side = random.Range(0, 4);
        // Near a sidewalk's end, clear of most pick-ups, facing the street.
        places.push_back({OnSidewalk(block, side, random.Range(0, 2) == 0 ? 0.15f : 0.85f), side * 90.0f});
    }
    int i = 0;
    for (const Place& place : places) {
        GameObject* person = engine::Instantiate(pedestrian, root->transform());
        person->SetName("Pedestrian " + std::to_string(i++));
        person->transform()->SetPosition(place.position);
        person->transform()->SetRotation(engine::Quaternion::Euler(0, place.yaw, 0));
        instances_.emplace_back(person, CharacterBuilder::Pedestrian);
    }
    return root;
}

}  // namespace citygen
