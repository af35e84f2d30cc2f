/*
 * Stocks the scene with pooled NPCs and marks the roads for navigation. Build makes a root far
 * below the city and hangs the pools under it through MakePool, which copies templates from the
 * content library and notes each copy in instances_. AddServices and BuildCarriageways touch
 * neither the pools nor that list, so their order relative to Build makes no difference here.
 */
#include "tools/citygen/PeopleBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/data/ContentLibrary.h"
#include "engine/nav/NavMeshModifierVolume.h"
#include "game/ai/monitors/DeathEnemiesMonitor.h"
#include "game/ai/monitors/FiresMonitor.h"
#include "game/ai/pools/EnemyPooler.h"
#include "game/ai/pools/HumanPooler.h"
#include "tools/citygen/NpcBuilder.h"
#include "tools/citygen/SceneParts.h"

namespace citygen {

using engine::GameObject;

void PeopleBuilder::AddServices(GameObject* services) {
    services->AddComponent<game::DeathEnemiesMonitor>();
    services->AddComponent<game::FiresMonitor>();
}

// A template that fails to load is skipped, so the pool comes out smaller or even empty, but it
// still gets its HumanPooler. Build relies on that when it reads the component straight off the
// result.
GameObject* PeopleBuilder::MakePool(const char* name, GameObject* parent,
                                    const std::vector<std::pair<const char*, int>>& kinds) {
    GameObject* pool = MakeChild(name, parent);
    for (const auto& [templateName, count] : kinds) {
        GameObject* prefab = library_.LoadTemplate(templateName);
        if (!prefab)
            continue;
        for (int i = 0; i < count; ++i) {
            GameObject* human = engine::Instantiate(prefab, pool->transform());
            human->SetName(prefab->name() + " " + std::to_string(i + 1));
            instances_.emplace_back(human, templateName);
        }
    }
    pool->AddComponent<game::HumanPooler>();
    return pool;
}

GameObject* PeopleBuilder::BuildCarriageways() const {
    GameObject* root = MakeChild("Carriageways", nullptr);
    const float width = 2.0f * CityPlan::CarriagewayHalfWidth;
    const float length = 2.0f * CityPlan::HalfExtent;
    for (float s : plan_.streets) {
        // Each street value serves both directions: s = 50 marks a strip along z at x = 50 and
        // another along x at z = 50. The exact comparison below holds because size.x is a copy of
        // width, and it tells the strips apart only while width and length differ.
        for (const engine::Vector3& size :
             {engine::Vector3(width, 2.0f, length), engine::Vector3(length, 2.0f, width)}) {
            auto* volume = MakeChild("Carriageway", root)->AddComponent<engine::NavMeshModifierVolume>();
            volume->center =
                size.x == width ? engine::Vector3(s, 0.0f, 0.0f) : engine::Vector3(0.0f, 0.0f, s);
            volume->size = size;
            volume->area = CarriagewayArea;
        }
    }
    return root;
}

GameObject* PeopleBuilder::Build() {
    GameObject* root = MakeChild("People", nullptr);
    // Out of the way: the humans rest in their pools before anything of the city runs.
    root->transform()->SetPosition({0.0f, -200.0f, 0.0f});
    auto* pooler = root->AddComponent<game::EnemyPooler>();
    pooler->civilPooler =
        MakePool("Civil", root, {{NpcBuilder::Casual, CasualCount}, {NpcBuilder::Gangster, GangsterCount}})
            ->GetComponent<game::HumanPooler>();
    pooler->policePooler =
        MakePool("Police", root, {{NpcBuilder::Police, PoliceCount}})->GetComponent<game::HumanPooler>();
    pooler->rescuerPooler = MakePool("Rescuer", root, {{NpcBuilder::Paramedic, ParamedicCount}})
                                ->GetComponent<game::HumanPooler>();
    return root;
}

}  // namespace citygen
