// QuestsManager: the level goals, a simple progression beside the quests. Five counted goals (cars,
// motorbikes, vehicles, gangsters, policemen) and a coin goal are shown as HUD lines "count/maximum".
// When the five goals of a level are reached the level rises and their maxima double; after five levels
// and all coins the game ends. Counters and maxima live in plain preference keys, outside the save tree.
// Scene objects advance the goals through editor-wired events.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

class GameConfigScriptableObject;
class SaveEntities;

class QuestsManager : public engine::MonoBehaviour {
public:
    static constexpr int LevelCount = 5;

    // HUD lines of the coin, gangster, policeman, car, motorbike and vehicle goals.
    engine::Ref<engine::Text> coiny;
    engine::Ref<engine::Text> Gangster;
    engine::Ref<engine::Text> streetCop;
    engine::Ref<engine::Text> car;
    engine::Ref<engine::Text> bike;
    engine::Ref<engine::Text> vehicle;
    int coinyyMax = 31;
    // The end-of-game screen and the object whose text shows the goal and level messages.
    engine::Ref<engine::GameObject> konecHry;
    engine::Ref<engine::GameObject> dalsiLevel;

    void Start() override;
    void Update() override;

    // Advance one goal by one.
    void pridateCar();
    void pridateBike();
    void pridateVehicle();
    void pridateGang();
    void pridateCop();
    // Counts one coin, up to the coin maximum.
    void ProccessCoin();
    // 100, 150, 200 or 250 money in the edition that pays goal rewards; nothing in the others.
    void RewardMission();
    // Sets the reached flag of each of the five goals whose counter equals its maximum.
    void checkingBool();
    void dalsiLevelHide();
    void NextLevel();
    void GameFinish();
    // A routine that advances every goal in turn, one every 3 seconds, three times over.
    engine::IEnumerator test();

    static void Describe(engine::TypeBuilder<QuestsManager>& t);

    // Runtime state
    int coinyy = 0, gang = 0, cop = 0, carN = 0, bikeN = 0, vehicN = 0;
    int gangMax = 3, copMax = 3, carNMax = 3, bikeNMax = 2, vehicNMax = 3;
    bool coinyyBool = false, gangBool = false, copBool = false, carNBool = false, bikeNBool = false,
         vehicNBool = false;
    bool konec = false;
    int questCounter = 0;

private:
    struct Goal {
        int& counter;
        int& maximum;
        bool& reached;
        engine::Ref<engine::Text>& line;
        const char* key;
        int textId;
    };
    Goal CarGoal() { return {carN, carNMax, carNBool, car, "carN", 5003}; }
    Goal BikeGoal() { return {bikeN, bikeNMax, bikeNBool, bike, "bikeN", 5004}; }
    Goal VehicleGoal() { return {vehicN, vehicNMax, vehicNBool, vehicle, "vehicN", 5005}; }
    Goal GangGoal() { return {gang, gangMax, gangBool, Gangster, "gang", 5001}; }
    Goal CopGoal() { return {cop, copMax, copBool, streetCop, "cop", 5002}; }

    void Advance(const Goal& goal);
    std::string ShowLine(const engine::Ref<engine::Text>& line, int textId, int counter, int maximum);
    void ShowMessage(int textId, const std::string& argument);
    void ShowAllLines();
    void WriteMaxima();

    // Runtime state
    engine::Ref<SaveEntities> saveEntities;
    engine::Ref<GameConfigScriptableObject> gameConfig;
    bool active = false;
};

}  // namespace game
