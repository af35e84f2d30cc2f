// QuestsBuilder: the quests in the generated city: the effects manager with the quest markers, the quest
// manager with every quest of the quest settings and their objectives, the quest givers and the people
// and things the quests send the player to, and the ATM terminals with their manager. The mini map gets
// an icon per giver and per terminal.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "tools/citygen/CityLooks.h"
#include "tools/citygen/CityPlan.h"

namespace engine {
class ContentLibrary;
class GameObject;
class Material;
}  // namespace engine

namespace game {
class GameplayObjective;
class GarageManager;
class GunShopItem;
class MiniMap;
class Quest;
class QuestProvider;
}  // namespace game

namespace citygen {

class QuestsBuilder {
public:
    QuestsBuilder(const CityPlan& plan, engine::ContentLibrary& library, CityLooks& looks)
        : plan_(plan), library_(library), looks_(looks) {}

    // The roots, in file order; the mini map (of the HUD, made first) gets the icons. The quests may send
    // the player to the shops' articles, the garages and the old lamps, built before them.
    std::vector<engine::GameObject*> Build(game::MiniMap* miniMap,
                                           const std::vector<engine::GameObject*>& shops,
                                           engine::GameObject* garages, engine::GameObject* oldLamps);

private:
    engine::GameObject* MakeEffects();
    engine::GameObject* MakeQuests();
    void MakeTestDrive();
    void MakeTailTheCar();
    void MakeRexsErrands();
    void MakeGunLicense();
    void MakeALift();
    void MakeOldLamps();
    engine::GameObject* MakePoliceJobs();
    engine::GameObject* MakeATMs();
    void MakeIcons(game::MiniMap* miniMap);

    game::Quest* AddQuest(const std::string& id);
    template <typename T>
    T* AddObjective(game::Quest* quest, const std::string& name, const engine::Vector3& at, int shortText,
                    int longText = 0);
    engine::GameObject* Person(const std::string& name, engine::GameObject* parent, const engine::Vector3& at,
                               float yaw, const char* outfit);
    engine::GameObject* Painted(const std::string& name, engine::GameObject* parent, const char* shape,
                                const engine::Vector3& at, const engine::Vector3& scale,
                                const char* material);
    std::shared_ptr<engine::Material> Material(const char* name);
    // A point on the sidewalk or lawn of the park, from the player's start.
    engine::Vector3 FromStart(float east, float north) const;

    const CityPlan& plan_;
    engine::ContentLibrary& library_;
    CityLooks& looks_;
    engine::GameObject* questsContainer_ = nullptr;
    engine::GameObject* people_ = nullptr;
    std::vector<game::QuestProvider*> providers_;
    std::vector<engine::GameObject*> terminals_;
    game::GunShopItem* pistol_ = nullptr;
    game::GarageManager* garage_ = nullptr;
    engine::GameObject* oldLamps_ = nullptr;
};

}  // namespace citygen
