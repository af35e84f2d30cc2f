/*
 * Loads the goal counters and maxima from preferences, advances them on scene events and raises
 * the level when the five counted goals are full. Each pridate method passes a Goal, a bundle of
 * references to the manager's own fields, to Advance, which counts, shows, stores and flags it.
 * Update polls those flags, so the level rises on a frame after the event and not inside it. Start
 * has to run first, because active stays false until then and Update does nothing. Messages share
 * one text object, and delayed calls by name switch them over and hide them.
 */
#include "game/gameplay/goals/QuestsManager.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/math/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/panels/Pauser.h"
#include "game/core/saves/PlayerSaveEntity.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/saves/SavedNumbers.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/settings/ConfigContainer.h"
#include "game/core/settings/GameConfigScriptableObject.h"

namespace game {

using engine::PlayerPrefs;

namespace {
constexpr int CoinTextId = 5000;
constexpr int GoalReachedTextId = 5016;
constexpr int LevelTextId = 5017;
// Used both as the time a goal message stays up and as the wait before the level message or the
// end screen, so the last goal message can be read before it is replaced.
constexpr float MessageDelay = 2.0f;
constexpr float LevelMessageTime = 4.0f;

// The saved goal numbers are outside input: a maximum is at least 1, a count lies within 0 and its
// maximum.
int SavedMaximum(const char* key) {
    return std::max(PlayerPrefs::GetInt(key), 1);
}
int SavedCount(const char* key, int maximum) {
    return std::clamp(PlayerPrefs::GetInt(key), 0, maximum);
}
}  // namespace

void QuestsManager::Start() {
    // In the menu scene active stays false, so Update does nothing there and Start touches no
    // preferences.
    if (engine::SceneManager::GetActiveScene().name() == "Menu")
        return;
    active = true;
    // The presence of coiny stands for the whole set of keys. When it exists the starting maxima
    // are not written again, so the doubled values of earlier levels survive a restart.
    if (!PlayerPrefs::HasKey("coiny")) {
        PlayerPrefs::SetInt("coiny", 0);
        PlayerPrefs::SetInt("carNMax", 3);
        PlayerPrefs::SetInt("bikeNMax", 2);
        PlayerPrefs::SetInt("vehicNMax", 3);
        PlayerPrefs::SetInt("gangMax", 3);
        PlayerPrefs::SetInt("copMax", 3);
    }
    coinyy = SavedCount("coiny", coinyyMax);
    // Maxima are read before counts because each count is clamped to its maximum: a stored carN of
    // 7 with a carNMax of 6 loads as 6. The floor of 1 also keeps the clamp's upper bound above
    // its lower one.
    carNMax = SavedMaximum("carNMax");
    bikeNMax = SavedMaximum("bikeNMax");
    vehicNMax = SavedMaximum("vehicNMax");
    gangMax = SavedMaximum("gangMax");
    copMax = SavedMaximum("copMax");
    carN = SavedCount("carN", carNMax);
    bikeN = SavedCount("bikeN", bikeNMax);
    vehicN = SavedCount("vehicN", vehicNMax);
    gang = SavedCount("gang", gangMax);
    cop = SavedCount("cop", copMax);
    ShowLine(coiny, CoinTextId, coinyy, coinyyMax);
    ShowAllLines();
    questCounter = SavedCount("questCounter", LevelCount);
    saveEntities = ServiceLocator::Get<SaveEntities>();
    if (ConfigContainer* config = ServiceLocator::Get<ConfigContainer>())
        gameConfig = config->gameConfig;
    // With all five counters full at load the flags stay clear, so Update does not raise the level
    // at once; the next pridate call sets them through checkingBool.
    if (carN != carNMax || bikeN != bikeNMax || vehicN != vehicNMax || gang != gangMax || cop != copMax) {
        checkingBool();
        dalsiLevelHide();
    }
}

// Acts only when all five flags are set, the scene is active and the end has not been scheduled.
void QuestsManager::Update() {
    if (!active || konec || !(gangBool && vehicNBool && bikeNBool && carNBool && copBool))
        return;
    ++questCounter;
    // The level is raised before the test, so rises to 1 through 4 double the maxima and the fifth
    // does not. Starting from 3, a maximum goes 6, 12, 24, 48, and 48 is the total needed at the
    // last level. From then on the flags stay set and the check repeats each frame until the coin
    // goal is reached.
    if (questCounter < LevelCount) {
        Invoke("NextLevel", MessageDelay);
        // The counters are not reset: a full 3/3 becomes 3/6, and three more are needed.
        for (int* maximum : {&gangMax, &vehicNMax, &bikeNMax, &carNMax, &copMax})
            *maximum = SaturatingAdd(*maximum, *maximum);
        ShowAllLines();
        // Clearing the flags stops the next Update from raising the level again and lets Advance
        // count once more.
        gangBool = vehicNBool = bikeNBool = carNBool = copBool = false;
        WriteMaxima();
    } else if (coinyyBool) {
        Invoke("GameFinish", MessageDelay);
        // Without this flag Update would schedule GameFinish again every frame.
        konec = true;
    }
}

void QuestsManager::pridateCar() {
    Advance(CarGoal());
}
void QuestsManager::pridateBike() {
    Advance(BikeGoal());
}
void QuestsManager::pridateVehicle() {
    Advance(VehicleGoal());
}
void QuestsManager::pridateGang() {
    Advance(GangGoal());
}
void QuestsManager::pridateCop() {
    Advance(CopGoal());
}

// The Goal is const, but its counter and reached members are references, so writing to them
// changes the manager's fields.
void QuestsManager::Advance(const Goal& goal) {
    // Events for a reached goal are dropped until the level rises; they are not carried over.
    if (goal.reached)
        return;
    if (goal.counter < goal.maximum)
        ++goal.counter;
    const std::string line = ShowLine(goal.line, goal.textId, goal.counter, goal.maximum);
    PlayerPrefs::SetInt(goal.key, goal.counter);
    if (goal.counter == goal.maximum) {
        goal.reached = true;
        ShowMessage(GoalReachedTextId, line);
        Invoke("dalsiLevelHide", MessageDelay);
        RewardMission();
    }
    // Also flags other goals that are full but not yet marked, as can happen after loading.
    checkingBool();
}

// Coins have their own fixed maximum, which level rises leave alone, and they pay no reward. With
// the default of 31, the 31st coin sets the flag that Update needs to end the game.
void QuestsManager::ProccessCoin() {
    if (coinyy < coinyyMax) {
        ++coinyy;
        PlayerPrefs::SetInt("coiny", coinyy);
        ShowLine(coiny, CoinTextId, coinyy, coinyyMax);
    }
    if (coinyy == coinyyMax)
        coinyyBool = true;
}

void QuestsManager::RewardMission() {
    if (!gameConfig || gameConfig->title != GameTitle::Orrin)
        return;
    PlayerSaveEntity* playerSave = saveEntities ? saveEntities->PlayerSave() : nullptr;
    if (!playerSave)
        return;
    // Integer division drops the remainder, so a roll of 187 gives 3 * 50 = 150. The upper bound
    // is excluded, which makes 250 the highest reward.
    const int reward = engine::Random::Range(100, 300) / 50 * 50;
    playerSave->score = SaturatingAdd(playerSave->score, reward);
    playerSave->Save(true);
}

// Only sets flags and never clears them; clearing is left to the level rise in Update.
void QuestsManager::checkingBool() {
    for (const Goal& goal : {CarGoal(), BikeGoal(), VehicleGoal(), GangGoal(), CopGoal()})
        if (goal.counter == goal.maximum)
            goal.reached = true;
}

// Disables the text component and leaves the object active, which is the state ShowMessage
// reverses.
void QuestsManager::dalsiLevelHide() {
    if (!dalsiLevel)
        return;
    if (auto* text = dalsiLevel->GetComponent<engine::Text>())
        text->SetEnabled(false);
}

void QuestsManager::NextLevel() {
    // A hide still pending from a goal message would cut the level message short, so it is
    // cancelled before the 4 second one is scheduled.
    CancelInvoke("dalsiLevelHide");
    PlayerPrefs::SetInt("questCounter", questCounter);
    ShowMessage(LevelTextId, engine::ToDisplayString(questCounter));
    Invoke("dalsiLevelHide", LevelMessageTime);
}

void QuestsManager::GameFinish() {
    if (konecHry)
        konecHry->SetActive(true);
    if (Pauser* pauser = ServiceLocator::Get<Pauser>())
        pauser->endGame = true;
    engine::Time::SetTimeScale(0.0f);
}

// After a first wait of 3 seconds it makes 15 steps, the last one at 45 seconds. With the starting
// maxima the bike goal of 2 is full in the second round, so its third step is ignored.
engine::IEnumerator QuestsManager::test() {
    co_yield engine::WaitForSeconds{3.0f};
    for (int round = 0; round < 3; ++round) {
        pridateCar();
        co_yield engine::WaitForSeconds{3.0f};
        pridateBike();
        co_yield engine::WaitForSeconds{3.0f};
        pridateVehicle();
        co_yield engine::WaitForSeconds{3.0f};
        pridateGang();
        co_yield engine::WaitForSeconds{3.0f};
        pridateCop();
        co_yield engine::WaitForSeconds{3.0f};
    }
}

// Formats in two steps: 2 and 3 become "2/3", which then fills the placeholder of the localized
// text. The result is returned even without a HUD line, because Advance reuses it in the goal
// message.
std::string QuestsManager::ShowLine(const engine::Ref<engine::Text>& line, int textId, int counter,
                                    int maximum) {
    const std::string shown = engine::Format(LocalizationManager::Instance().GetText(textId),
                                             engine::Format("{0}/{1}", counter, maximum));
    if (line)
        line->SetText(shown);
    return shown;
}

// Does not schedule its own hiding; the caller picks the delay.
void QuestsManager::ShowMessage(int textId, const std::string& argument) {
    if (!dalsiLevel)
        return;
    if (auto* text = dalsiLevel->GetComponent<engine::Text>()) {
        text->SetEnabled(true);
        text->SetText(engine::Format(LocalizationManager::Instance().GetText(textId), argument));
    }
}

void QuestsManager::ShowAllLines() {
    for (const Goal& goal : {GangGoal(), CopGoal(), CarGoal(), BikeGoal(), VehicleGoal()})
        ShowLine(goal.line, goal.textId, goal.counter, goal.maximum);
}

void QuestsManager::WriteMaxima() {
    PlayerPrefs::SetInt("gangMax", gangMax);
    PlayerPrefs::SetInt("vehicNMax", vehicNMax);
    PlayerPrefs::SetInt("bikeNMax", bikeNMax);
    PlayerPrefs::SetInt("carNMax", carNMax);
    PlayerPrefs::SetInt("copMax", copMax);
}

void QuestsManager::Describe(engine::TypeBuilder<QuestsManager>& t) {
    engine::Field(t, "coiny", &QuestsManager::coiny);
    engine::Field(t, "Gangster", &QuestsManager::Gangster);
    engine::Field(t, "streetCop", &QuestsManager::streetCop);
    engine::Field(t, "car", &QuestsManager::car);
    engine::Field(t, "bike", &QuestsManager::bike);
    engine::Field(t, "vehicle", &QuestsManager::vehicle);
    engine::Field(t, "coinyyMax", &QuestsManager::coinyyMax);
    engine::Field(t, "konecHry", &QuestsManager::konecHry);
    engine::Field(t, "dalsiLevel", &QuestsManager::dalsiLevel);
    // The names passed to Invoke are among these, so renaming such a method means changing both
    // places.
    t.Method("pridateCar", &QuestsManager::pridateCar)
        .Method("pridateBike", &QuestsManager::pridateBike)
        .Method("pridateVehicle", &QuestsManager::pridateVehicle)
        .Method("pridateGang", &QuestsManager::pridateGang)
        .Method("pridateCop", &QuestsManager::pridateCop)
        .Method("ProccessCoin", &QuestsManager::ProccessCoin)
        .Method("RewardMission", &QuestsManager::RewardMission)
        .Method("checkingBool", &QuestsManager::checkingBool)
        .Method("dalsiLevelHide", &QuestsManager::dalsiLevelHide)
        .Method("NextLevel", &QuestsManager::NextLevel)
        .Method("GameFinish", &QuestsManager::GameFinish);
}

}  // namespace game
