#include "tools/citygen/HudBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/touch/TouchButton.h"
#include "engine/touch/TouchJoystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/panels/SharedGui.h"
#include "game/core/services/Tags.h"
#include "game/gameplay/missions/MissionManager.h"
#include "game/ui/hud/BicyclePanel.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/hud/HelicopterPanel.h"
#include "game/ui/hud/MissionLabel.h"
#include "game/ui/hud/MissionTimeLabel.h"
#include "game/ui/hud/QuestInfoControl.h"
#include "game/ui/hud/RespawnPanel.h"
#include "game/ui/hud/TextEffect.h"
#include "game/ui/hud/VehiclePanel.h"
#include "game/ui/map/MiniMap.h"
#include "game/ui/shops/ShoppingZone.h"
#include "tools/citygen/SceneParts.h"

namespace citygen {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

const Color kButton(0.1f, 0.1f, 0.12f, 0.55f);
const Color kPanel(0.05f, 0.05f, 0.08f, 0.45f);

// A UI element anchored at a point of its parent's rectangle.
GameObject* Element(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 size,
                    Vector2 position) {
    GameObject* o = MakeChild(name, parent);
    Place(o, anchor, size, position);
    return o;
}

engine::Text* Label(GameObject* o, const std::string& text, int size) {
    auto* label = o->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    return label;
}

// A text on its own child over the whole of the element.
void Caption(GameObject* o, const std::string& text, int size) {
    GameObject* caption = MakeChild("Text", o);
    Stretch(caption);
    Label(caption, text, size);
}

// An on-screen button named as the control the game reads, drawn as a dark square with its caption.
GameObject* TouchButton(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                        const std::string& caption, float size = 90) {
    GameObject* o = Element(name, parent, anchor, {size, size}, position);
    o->AddComponent<engine::Image>()->SetColor(kButton);
    o->AddComponent<engine::TouchButton>();
    Caption(o, caption, 18);
    return o;
}

// A screen button whose click calls the method of the component.
GameObject* ClickButton(const std::string& name, GameObject* parent, Vector2 position,
                        const std::string& caption, engine::Object* target, const char* method) {
    GameObject* o = Element(name, parent, {0.5f, 0.5f}, {260, 70}, position);
    o->AddComponent<engine::Image>()->SetColor(kButton);
    auto* button = o->AddComponent<engine::Button>();
    engine::PersistentCall call;
    call.target = target;
    call.method = method;
    button->onClick.persistentCalls.push_back(call);
    Caption(o, caption, 24);
    return o;
}

template <typename T>
T* HiddenPanel(const std::string& name, GameObject* gui) {
    GameObject* o = MakeChild(name, gui);
    Stretch(o);
    o->SetActive(false);
    return o->AddComponent<T>();
}

game::MiniMap* MakeMiniMap(GameObject* gui, game::SharedGui* shared) {
    GameObject* frame = Element("MiniMap", gui, {0, 1}, {200, 200}, {120, -120});
    frame->AddComponent<engine::Image>()->SetColor(kPanel);
    shared->miniMap = frame;
    auto* map = frame->AddComponent<game::MiniMap>();
    // The map's camera: top-down over the player, 100 m each way.
    GameObject* rig = MakeChild("MiniMapRig", frame);
    map->miniMapRig = rig->transform();
    auto* camera = MakeChild("MiniMapCamera", rig)->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(100);
    camera->SetEnabled(false);
    map->miniMapCamera = camera;
    GameObject* player = Element("PlayerArrow", frame, {0.5f, 0.5f}, {14, 14}, Vector2::zero);
    player->AddComponent<engine::Image>()->SetColor(Color(1, 1, 1, 0.9f));
    // The two arrows turn about the map's centre and point from its rim.
    for (bool objective : {false, true}) {
        GameObject* pivot = Element(objective ? "ObjectiveCursor" : "TargetCursor", frame, {0.5f, 0.5f},
                                    {1, 1}, Vector2::zero);
        GameObject* arrow = Element("Arrow", pivot, {0.5f, 0.5f}, {16, 16}, {0, 92});
        arrow->AddComponent<engine::Image>()->SetColor(objective ? Color(1, 0.85f, 0.2f, 1)
                                                                 : Color(0.3f, 1, 0.4f, 1));
        (objective ? map->objectiveCursor : map->targetCursor) = pivot->transform();
    }
    return map;
}

void MakeMissionText(GameObject* gui, game::SharedGui* shared) {
    GameObject* mission = Element("MissionText", gui, {0.5f, 1}, {600, 90}, {0, -60});
    shared->missionText = mission;
    GameObject* job = Element("JobLabel", mission, {0.5f, 1}, {600, 40}, {0, -20});
    Label(job, "", 24);
    job->AddComponent<game::MissionLabel>();
    GameObject* time = Element("Countdown", mission, {0.5f, 0}, {160, 40}, {0, 20});
    Label(time, "", 28);
    time->AddComponent<game::MissionTimeLabel>();
}

void MakeQuestInfo(GameObject* gui, game::SharedGui* shared) {
    GameObject* quest = Element("QuestInfo", gui, {0, 1}, {320, 70}, {180, -260});
    shared->questInfo = quest;
    auto* control = quest->AddComponent<game::QuestInfoControl>();
    GameObject* description = Element("Description", quest, {0.5f, 1}, {320, 36}, {0, -18});
    control->textDescription = Label(description, "", 18);
    GameObject* countdown = Element("CountDown", quest, {0.5f, 0}, {320, 30}, {0, 15});
    control->textCountDown = Label(countdown, "", 18);
}

}  // namespace

GameObject* HudBuilder::BuildHud(GameObject* gui) {
    auto* shared = gui->GetComponent<game::SharedGui>();
    gui->AddComponent<game::MissionManager>();

    // The shared elements, drawn under the panels' own controls.
    miniMap_ = MakeMiniMap(gui, shared);
    MakeMissionText(gui, shared);
    MakeQuestInfo(gui, shared);
    GameObject* pause = Element("PauseButton", gui, {1, 1}, {64, 64}, {-50, -50});
    pause->AddComponent<engine::Image>()->SetColor(kButton);
    Caption(pause, "II", 26);
    shared->pauseButton = pause;
    GameObject* joystick = Element("LeftJoystick", gui, {0, 0}, {240, 240}, {170, 170});
    joystick->AddComponent<engine::Image>()->SetColor(kPanel);
    joystick->AddComponent<engine::TouchJoystick>();
    shared->leftJoystick = joystick;
    GameObject* crosshair = Element("CrossHair", gui, {0.5f, 0.5f}, {24, 24}, Vector2::zero);
    crosshair->SetTag(game::Tags::CrossHair);
    crosshair->AddComponent<engine::Image>()->SetColor(Color(1, 1, 1, 0.8f));
    shared->crosshair = crosshair;
    shared->vehicleButton = TouchButton("VehicleButton", gui, {1, 0.5f}, {-70, 120}, "Enter");
    shared->vehicleButton->SetActive(false);
    shared->interactButton = TouchButton("InteractButton", gui, {1, 0.5f}, {-170, 120}, "Use");
    shared->interactButton->SetActive(false);
    shared->switchGrenadeButton = TouchButton("SwitchGrenadeButton", gui, {1, 0}, {-370, 60}, "Swap", 70);
    GameObject* grenadeSlot = Element("GrenadeSlot", gui, {1, 0}, {90, 90}, {-370, 160});
    shared->grenadeButton = grenadeSlot;
    shared->vehicleForwardButton = TouchButton("VehicleForwardButton", gui, {1, 0}, {-80, 170}, "Gas", 110);
    shared->vehicleBackButton = TouchButton("VehicleBackButton", gui, {1, 0}, {-210, 90}, "Brake", 110);
    shared->steerLeftButton = TouchButton("SteerLeftButton", gui, {0, 0}, {90, 110}, "<", 120);
    shared->steerRightButton = TouchButton("SteerRightButton", gui, {0, 0}, {230, 110}, ">", 120);

    // The on-foot panel and its own controls.
    GameObject* gameObject = MakeChild("GamePanel", gui);
    Stretch(gameObject);
    auto* game = gameObject->AddComponent<game::GamePanel>();
    TouchButton("AttackButton", gameObject, {1, 0}, {-90, 90}, "Hit", 120);
    TouchButton("JumpButton", gameObject, {1, 0}, {-230, 70}, "Jump");
    TouchButton("RunFastButton", gameObject, {1, 0}, {-90, 240}, "Run");
    TouchButton("kick", gameObject, {1, 0}, {-230, 180}, "Kick");
    game->grenadeButton = TouchButton("GrenadeButton", grenadeSlot, {0.5f, 0.5f}, Vector2::zero, "Throw");
    game->startShopingButton = TouchButton("StartShoppingButton", gameObject, {1, 0.5f}, {-70, 20}, "Shop");
    game->garageDoorsButton = TouchButton("GarageDoorsButton", gameObject, {1, 0.5f}, {-170, 20}, "Garage");

    // The panels shown from vehicles and after a respawn.
    auto* vehicle = HiddenPanel<game::VehiclePanel>("VehiclePanel", gui);
    vehicle->attackButton =
        TouchButton("WaterShootButton", vehicle->gameObject(), {1, 0.5f}, {-70, -60}, "Water");
    auto* bicycle = HiddenPanel<game::BicyclePanel>("BicyclePanel", gui);
    bicycle->jumpButton =
        TouchButton("VehicleJumpButton", bicycle->gameObject(), {1, 0.5f}, {-70, -60}, "Jump");
    HiddenPanel<game::HelicopterPanel>("HelicopterPanel", gui);
    auto* respawn = HiddenPanel<game::RespawnPanel>("RespawnPanel", gui);
    GameObject* shade = MakeChild("Shade", respawn->gameObject());
    Stretch(shade);
    shade->AddComponent<engine::Image>()->SetColor(Color(0, 0, 0, 0.6f));
    ClickButton("RewardButton", respawn->gameObject(), {0, 40}, "Watch a video", respawn,
                "OnButtonRewardClicked");
    ClickButton("CancelButton", respawn->gameObject(), {0, -50}, "Continue", respawn,
                "OnButtonCancelClicked");
    GameObject* money = Element("MoneyText", gui, {0.5f, 0.5f}, {300, 50}, {0, 120});
    Label(money, "", 32);
    money->SetActive(false);
    respawn->_textMoney = money->AddComponent<game::TextEffect>();
    return gameObject;
}

GameObject* HudBuilder::MakeWorldParts(const Vector3& shopCorner) {
    GameObject* root = MakeChild("HudWorld", nullptr);
    // The trigger zone in front of the gun shop (the garages' zones come with the garages).
    auto zone = [&](const char* name, const Vector3& at) {
        GameObject* o = MakeChild(name, root);
        o->transform()->SetPosition(at);
        auto* box = o->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize({4, 2.5f, 4});
        box->SetCenter({0, 1.25f, 0});
        return o;
    };
    zone("GunShopZone", shopCorner)->AddComponent<game::ShoppingZone>();

    // The mini map's icons lie on a plane under the city, where only the map's camera would see them.
    GameObject* plane = MakeChild("MapPlane", root);
    plane->transform()->SetPosition({0, -30, 0});
    if (!miniMap_)
        return root;
    miniMap_->mapPlane = plane->transform();
    auto icon = [&](const char* name) {
        GameObject* o = MakeChild(name, plane);
        o->SetActive(false);
        return o->transform();
    };
    miniMap_->taxiTargetIcon = icon("TaxiTargetIcon");
    miniMap_->fireTargetIcon = icon("FireTargetIcon");
    miniMap_->busStopTargetIcon = icon("BusStopTargetIcon");
    miniMap_->containerTargetIcon = icon("ContainerTargetIcon");
    miniMap_->landfillTargetIcon = icon("LandfillTargetIcon");
    miniMap_->ambulanceTargetIcon = icon("AmbulanceTargetIcon");
    miniMap_->policeTargetIcon = icon("PoliceTargetIcon");
    miniMap_->objectiveIcon = icon("ObjectiveIcon");
    miniMap_->hangarIcon = icon("HangarIcon");
    return root;
}

}  // namespace citygen
