/*
 * Builds the city scene's on-screen interface as a tree of objects under one gui root: map, bars,
 * touch controls, a panel per mode or shop, and the pause window. BuildHud calls the Make
 * functions in an order that matters, since later ones look up by path what earlier ones created,
 * and later siblings lie over earlier ones. Elements used by several modes are recorded in the
 * SharedGui component, while controls of one mode sit in that mode's panel. Button presses are
 * stored as a target and a method name. MakeWorldParts needs the map that BuildHud keeps in
 * miniMap_.
 */
#include "tools/citygen/HudBuilder.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/data/ContentLibrary.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/touch/TouchButton.h"
#include "engine/touch/TouchJoystick.h"
#include "engine/touch/TouchPad.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/localization/LocalizedTextNGUI.h"
#include "game/core/panels/BasicPanel.h"
#include "game/core/panels/Pauser.h"
#include "game/core/panels/SharedGui.h"
#include "game/core/services/Tags.h"
#include "game/gameplay/missions/MissionManager.h"
#include "game/player/character/PlayerEnergyBar.h"
#include "game/player/character/PlayerHealthBar.h"
#include "game/player/controls/PCKeysController.h"
#include "game/traffic/garbage/GarbageCapacity.h"
#include "game/ui/buttons/ButtonsSwipeManager.h"
#include "game/ui/buttons/MenuSceneButton.h"
#include "game/ui/buttons/PauseButton.h"
#include "game/ui/buttons/RateorMoreGameButton.h"
#include "game/ui/buttons/ResumeButton.h"
#include "game/ui/buttons/SwitchWeaponButton.h"
#include "game/ui/clothes/ClothesPanel.h"
#include "game/ui/clothes/ClothesShopButtons.h"
#include "game/ui/clothes/WearClothesButton.h"
#include "game/ui/hangar/AirplaneSelectionPanel.h"
#include "game/ui/hud/AirplanePanel.h"
#include "game/ui/hud/BicyclePanel.h"
#include "game/ui/hud/ControlTypeSpecificItem.h"
#include "game/ui/hud/CrimeMeter.h"
#include "game/ui/hud/FindTank.h"
#include "game/ui/hud/GameControl.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/hud/GlobalScoreText.h"
#include "game/ui/hud/HelicopterPanel.h"
#include "game/ui/hud/HitIndicator.h"
#include "game/ui/hud/HitIndicatorScreen.h"
#include "game/ui/hud/MechPanel.h"
#include "game/ui/hud/MissionLabel.h"
#include "game/ui/hud/MissionTimeLabel.h"
#include "game/ui/hud/PlayerArmorBar.h"
#include "game/ui/hud/PlayerGrenadeBar.h"
#include "game/ui/hud/PlayerGunBar.h"
#include "game/ui/hud/PlayerStickyRocketLabel.h"
#include "game/ui/hud/QuestInfoControl.h"
#include "game/ui/hud/RespawnPanel.h"
#include "game/ui/hud/TankPanel.h"
#include "game/ui/hud/TextEffect.h"
#include "game/ui/hud/VehiclePanel.h"
#include "game/ui/hud/WeaponSwitchControl.h"
#include "game/ui/map/ExitMapButton.h"
#include "game/ui/map/MapPanel.h"
#include "game/ui/map/MiniMap.h"
#include "game/ui/map/MoveMap.h"
#include "game/ui/map/ShowMapButton.h"
#include "game/ui/map/ZoomMapButton.h"
#include "game/ui/shops/BuyShopItemButton.h"
#include "game/ui/shops/ExitShoppingButton.h"
#include "game/ui/shops/GunShopView.h"
#include "game/ui/shops/SkateShopView.h"
#include "game/ui/shops/SlideGunShopButton.h"
#include "tools/citygen/SceneParts.h"
#include "tools/citygen/UiParts.h"

namespace citygen {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using game::SharedGuiType;

// Both colours are partly transparent, so the game stays visible behind buttons and panels.
const Color kButton(0.1f, 0.1f, 0.12f, 0.55f);
const Color kPanel(0.05f, 0.05f, 0.08f, 0.45f);

using ui::Element;

// A HUD label lets touches through to what lies under it.
engine::Text* Label(GameObject* o, const std::string& text, int size) {
    engine::Text* label = ui::Label(o, text, size);
    label->SetRaycastTarget(false);
    return label;
}

// A text on its own child over the whole of the element.
engine::Text* Caption(GameObject* o, const std::string& text, int size) {
    // A separate child leaves the element's own object to its image and button, and
    // BuildPausePopup later finds the text by searching the button's children.
    GameObject* caption = MakeChild("Text", o);
    Stretch(caption);
    return Label(caption, text, size);
}

// The method is bound by name and not by pointer, so when a component's OnClick or ShowBigMap is
// renamed, the string passed in here has to follow; the compiler does not notice a mismatch.
engine::PersistentCall Call(engine::Object* target, const char* method) {
    engine::PersistentCall call;
    call.target = target;
    call.method = method;
    return call;
}

// An on-screen button named as the control the game reads, drawn as a dark square with its caption.
GameObject* TouchButton(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                        const std::string& caption, float size = 90) {
    // The name matters beyond display: MakeDesktopControls and MakeSwipeGroups find buttons by it,
    // and some key bindings give a button's name as their alternative. Changing a name means
    // changing those strings too.
    GameObject* o = Element(name, parent, anchor, {size, size}, position);
    o->AddComponent<engine::Image>()->SetColor(kButton);
    o->AddComponent<engine::TouchButton>();
    Caption(o, caption, 18);
    return o;
}

// A touch button whose press (by finger, mouse or its keys) calls the method of the component.
template <typename T>
T* PressButton(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
               const std::string& caption, const char* method, float size = 70) {
    // The handler sits on the same object as the touch button, so switching the object off takes
    // both out of use. The handler is returned instead of the object; callers that need the object
    // ask it for gameObject().
    GameObject* o = TouchButton(name, parent, anchor, position, caption, size);
    T* handler = o->AddComponent<T>();
    o->GetComponent<engine::TouchButton>()->onPressed.persistentCalls.push_back(Call(handler, method));
    return handler;
}

// A screen button whose click calls the method of the component.
GameObject* ClickButton(const std::string& name, GameObject* parent, Vector2 position,
                        const std::string& caption, engine::Object* target, const char* method) {
    // The anchor is fixed at the parent's centre and the size at 260 by 70, which is why the exit
    // buttons in the upper corner are put together by hand. The target may live on another object,
    // as in the shops, where it sits on the panel.
    GameObject* o = Element(name, parent, {0.5f, 0.5f}, {260, 70}, position);
    o->AddComponent<engine::Image>()->SetColor(kButton);
    o->AddComponent<engine::Button>()->onClick.persistentCalls.push_back(Call(target, method));
    Caption(o, caption, 24);
    return o;
}

// Makes a full-size panel that starts switched off. The object goes inactive before T is added, so
// the component does not sit on an active object while the caller is still filling in its fields.
template <typename T>
T* HiddenPanel(const std::string& name, GameObject* gui) {
    GameObject* o = MakeChild(name, gui);
    Stretch(o);
    o->SetActive(false);
    return o->AddComponent<T>();
}

// Only in the touch modes: in keyboard mode the logical buttons of the same actions are read.
void TouchModesOnly(GameObject* o) {
    o->AddComponent<game::ControlTypeSpecificItem>();
}

// Builds the map in the upper left corner, hands its camera and two direction arrows to the
// MiniMap component and returns that component, so that MakeWorldParts can add the icons to it
// later.
game::MiniMap* MakeMiniMap(GameObject* gui, game::SharedGui* shared) {
    GameObject* frame = Element("MiniMap", gui, {0, 1}, {200, 200}, {120, -120});
    frame->AddComponent<engine::Image>()->SetColor(kPanel);
    shared->miniMap = frame;
    auto* map = frame->AddComponent<game::MiniMap>();
    // A press on the map (or its key) opens the big map.
    GameObject* button = Element("MapButton", frame, {0.5f, 0.5f}, {200, 200}, Vector2::zero);
    // Fully transparent: the button covers the map to take presses but hides nothing of it.
    button->AddComponent<engine::Image>()->SetColor(Color(0, 0, 0, 0));
    auto* open = button->AddComponent<game::ShowMapButton>();
    button->AddComponent<engine::TouchButton>()->onPressed.persistentCalls.push_back(
        Call(open, "ShowBigMap"));
    // The map's camera: top-down over the player, 100 m each way.
    GameObject* rig = MakeChild("MiniMapRig", frame);
    // The camera is a child of the rig, so moving or turning the rig carries it along.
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
        // The cursor is a 1 by 1 pivot at the centre with the arrow 92 units above it, so turning
        // the pivot swings the arrow round the map. The arrow is 16 high and reaches from 84 to
        // 100, which is half the frame's width, so at the top it ends flush with the edge.
        GameObject* pivot = Element(objective ? "ObjectiveCursor" : "TargetCursor", frame, {0.5f, 0.5f},
                                    {1, 1}, Vector2::zero);
        GameObject* arrow = Element("Arrow", pivot, {0.5f, 0.5f}, {16, 16}, {0, 92});
        arrow->AddComponent<engine::Image>()->SetColor(objective ? Color(1, 0.85f, 0.2f, 1)
                                                                 : Color(0.3f, 1, 0.4f, 1));
        (objective ? map->objectiveCursor : map->targetCursor) = pivot->transform();
    }
    return map;
}

// Both labels hang on one 90-high element, so the shared entry missionText can show or hide them
// together. The job label takes the top 40 units and the countdown the bottom 40, which leaves 10
// between them.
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

// These two texts carry no component of their own; QuestInfoControl gets pointers to both. The
// element's upper edge lies 295 below the top of the screen, 6 units under the energy bar's lower
// edge at 289, so moving the bars means moving this too.
void MakeQuestInfo(GameObject* gui, game::SharedGui* shared) {
    GameObject* quest = Element("QuestInfo", gui, {0, 1}, {320, 70}, {180, -330});
    shared->questInfo = quest;
    auto* control = quest->AddComponent<game::QuestInfoControl>();
    GameObject* description = Element("Description", quest, {0.5f, 1}, {320, 36}, {0, -18});
    control->textDescription = Label(description, "", 18);
    GameObject* countdown = Element("CountDown", quest, {0.5f, 0}, {320, 30}, {0, 15});
    control->textCountDown = Label(countdown, "", 18);
}

// A bar of the HUD: its frame, the fill drawn in the colour, and a slider over it when asked.
GameObject* Bar(const std::string& name, GameObject* gui, float y, const Color& colour,
                engine::Slider** slider, engine::Image** fill) {
    // The y given is the bar's middle, measured from the top of the screen. The three bars stand
    // 22 apart and are 18 high, so 4 units stay free between them.
    GameObject* frame = Element(name, gui, {0, 1}, {200, 18}, {120, y});
    frame->AddComponent<engine::Image>()->SetColor(kPanel);
    GameObject* area = MakeChild("FillArea", frame);
    Stretch(area);
    GameObject* bar = MakeChild("Fill", area);
    Stretch(bar);
    auto* image = bar->AddComponent<engine::Image>();
    image->SetColor(colour);
    image->SetRaycastTarget(false);
    // With a fill requested, the image itself is cut off horizontally to show the amount, so the
    // caller keeps the image and needs no slider.
    if (fill) {
        image->SetType(engine::Image::Type::Filled);
        image->SetFillMethod(engine::Image::FillMethod::Horizontal);
        *fill = image;
    }
    // With a slider requested, the length follows the slider's fill rectangle instead. It is not
    // interactable, so the player cannot drag the value, and it starts full, set without raising a
    // change event.
    if (slider) {
        *slider = frame->AddComponent<engine::Slider>();
        (*slider)->SetInteractable(false);
        (*slider)->SetFillRect(bar->GetComponent<engine::RectTransform>());
        (*slider)->SetValueWithoutNotify(1.0f);
    }
    return frame;
}

}  // namespace

void HudBuilder::MakeBars(GameObject* gui, game::SharedGui* shared) {
    // One variable serves two bars: the armour's call overwrites the health slider, so the zero
    // set afterwards reaches the armour only. Health therefore starts full and armour at nothing.
    // The energy bar has no slider and hands its filled image to its component.
    engine::Slider* slider = nullptr;
    GameObject* health = Bar("HealthInfo", gui, -236, Color(0.85f, 0.15f, 0.15f, 0.9f), &slider, nullptr);
    auto* healthBar = health->AddComponent<game::PlayerHealthBar>();
    GameObject* value = Element("Value", health, {0.5f, 0.5f}, {200, 18}, Vector2::zero);
    healthBar->label = Label(value, "", 14);
    shared->healthInfo = health;
    shared->armorInfo = Bar("ArmorInfo", gui, -258, Color(0.3f, 0.55f, 0.95f, 0.9f), &slider, nullptr);
    shared->armorInfo->AddComponent<game::PlayerArmorBar>();
    slider->SetValueWithoutNotify(0.0f);
    engine::Image* fill = nullptr;
    shared->energyInfo = Bar("EnergyInfo", gui, -280, Color(0.95f, 0.8f, 0.2f, 0.9f), nullptr, &fill);
    shared->energyInfo->AddComponent<game::PlayerEnergyBar>()->_value = fill;
}

// Four arrows about the screen's centre, each turning about it (its pivot) toward an aggressor; they start
// hidden and free.
void HudBuilder::MakeHitIndicator(GameObject* gui, game::SharedGui* shared) {
    GameObject* screen = Element("HitIndicator", gui, {0.5f, 0.5f}, {1, 1}, Vector2::zero);
    shared->hitIndicator = screen;
    for (int i = 0; i < 4; ++i) {
        GameObject* arrow =
            Element("Arrow " + std::to_string(i), screen, {0.5f, 0.5f}, {60, 24}, Vector2::zero);
        // The pivot lies six heights below the arrow's lower edge, that is 6 x 24 = 144 units, and
        // it is the pivot that sits on the screen's centre. Rotating the arrow therefore carries
        // it round a ring between 144 and 168 units from the centre instead of turning it on the
        // spot.
        arrow->GetComponent<engine::RectTransform>()->SetPivot({0.5f, -6.0f});
        auto* image = arrow->AddComponent<engine::Image>();
        image->SetColor(Color(1, 0.15f, 0.1f, 0.85f));
        // The arrows lie over the middle of the screen, so they must not catch touches meant for
        // what is below them.
        image->SetRaycastTarget(false);
        arrow->AddComponent<game::HitIndicator>();
        arrow->SetActive(false);
    }
    // Added last, so that the four arrows are already its children when the component arrives.
    screen->AddComponent<game::HitIndicatorScreen>();
}

// The gun in hand: its line, the weapon switch and the scope.
void HudBuilder::MakeWeaponInfo(GameObject* gui, game::SharedGui* shared) {
    // Line, switch and scope are children of one element, so the shared entry weaponInfo can
    // switch all three together. The element is anchored to the screen's upper right corner, while
    // the two buttons are placed from the element's own lower left corner.
    GameObject* info = Element("WeaponInfo", gui, {1, 1}, {260, 150}, {-220, -90});
    shared->weaponInfo = info;
    GameObject* line = Element("GunLine", info, {0.5f, 1}, {260, 30}, {0, -15});
    Label(line, "", 20);
    line->AddComponent<game::PlayerGunBar>();
    // The switch is left to ControlTypeSpecificItem, while the scope button below is hidden in
    // keyboard mode through the list in MakeDesktopControls, which finds it as
    // WeaponInfo/AimButton.
    TouchModesOnly(
        PressButton<game::SwitchWeaponButton>("SwitchWeaponButton", info, {0, 0}, {45, 55}, "Gun", "OnClick")
            ->gameObject());
    TouchButton("AimButton", info, {0, 0}, {125, 55}, "Scope", 70);
}

// Makes the controls that belong to no single panel. They hang on gui rather than on a panel, so
// switching a panel off does not take them along; what a mode wants of them is given per panel, as
// visibleSharedGuiTypes does for flying.
void HudBuilder::MakeSharedButtons(GameObject* gui, game::SharedGui* shared) {
    TouchModesOnly((shared->pauseButton = PressButton<game::PauseButton>("PauseButton", gui, {1, 1},
                                                                         {-50, -50}, "II", "OnClick", 64)
                                              ->gameObject()));
    GameObject* joystick = Element("LeftJoystick", gui, {0, 0}, {240, 240}, {170, 170});
    joystick->AddComponent<engine::Image>()->SetColor(kPanel);
    joystick->AddComponent<engine::TouchJoystick>();
    shared->leftJoystick = joystick;
    GameObject* crosshair = Element("CrossHair", gui, {0.5f, 0.5f}, {24, 24}, Vector2::zero);
    // The crosshair carries a tag as well as the shared entry, so it can be found either way.
    crosshair->SetTag(game::Tags::CrossHair);
    crosshair->AddComponent<engine::Image>()->SetColor(Color(1, 1, 1, 0.8f));
    shared->crosshair = crosshair;
    shared->vehicleButton = TouchButton("VehicleButton", gui, {1, 0.5f}, {-70, 120}, "Enter");
    shared->vehicleButton->SetActive(false);
    shared->interactButton = TouchButton("InteractButton", gui, {1, 0.5f}, {-170, 120}, "Use");
    shared->interactButton->SetActive(false);
    // The powers, in a column over the right thumb's buttons.
    shared->flyButton = TouchButton("FlyButton", gui, {1, 0}, {-500, 60}, "Fly", 70);
    shared->laserButton = TouchButton("oci", gui, {1, 0}, {-500, 140}, "Eyes", 70);
    shared->magicButton = TouchButton("btnMagicAttack", gui, {1, 0}, {-580, 60}, "Magic", 70);
    shared->magicShieldButton = TouchButton("btnMagicShield", gui, {1, 0}, {-580, 140}, "Shield", 70);
    shared->switchGrenadeButton = TouchButton("SwitchGrenadeButton", gui, {1, 0}, {-370, 60}, "Swap", 70);
    // Only an empty frame at this point: MakeGamePanel looks it up by name and puts the throw
    // button and the count into it, so this function has to run first.
    GameObject* grenadeSlot = Element("GrenadeSlot", gui, {1, 0}, {90, 90}, {-370, 160});
    shared->grenadeButton = grenadeSlot;
    // The sticky rockets left, and the stick and launch buttons the rocket module shows when they apply.
    GameObject* rockets = Element("StickyRockets", gui, {1, 0}, {90, 24}, {-370, 225});
    rockets->AddComponent<game::PlayerStickyRocketLabel>()->countText = Label(rockets, "", 18);
    shared->stickRocketButton = TouchButton("StickRocketButton", gui, {1, 0}, {-370, 280}, "Stick", 70);
    shared->launchRocketsButton = TouchButton("LaunchRocketsButton", gui, {1, 0}, {-450, 280}, "Launch", 70);
    shared->stickRocketButton->SetActive(false);
    shared->launchRocketsButton->SetActive(false);
    // The driving controls start hidden: the on-foot panel comes first.
    shared->vehicleForwardButton = TouchButton("VehicleForwardButton", gui, {1, 0}, {-80, 170}, "Gas", 110);
    // The driving buttons share screen space with the on-foot ones. Gas at (-80, 170) reaches into
    // the places of Hit and Run, and the steering buttons lie over the joystick, so the two sets
    // are not meant to show together.
    shared->vehicleBackButton = TouchButton("VehicleBackButton", gui, {1, 0}, {-210, 90}, "Brake", 110);
    shared->steerLeftButton = TouchButton("SteerLeftButton", gui, {0, 0}, {90, 110}, "<", 120);
    shared->steerRightButton = TouchButton("SteerRightButton", gui, {0, 0}, {230, 110}, ">", 120);
    for (GameObject* o : {shared->vehicleForwardButton.get(), shared->vehicleBackButton.get(),
                          shared->steerLeftButton.get(), shared->steerRightButton.get()})
        o->SetActive(false);
}

// The on-foot panel is the only one BuildHud leaves switched on, which is why it is not made with
// HiddenPanel. Its object is passed on as the result of BuildHud.
GameObject* HudBuilder::MakeGamePanel(GameObject* gui) {
    GameObject* gameObject = MakeChild("GamePanel", gui);
    Stretch(gameObject);
    auto* game = gameObject->AddComponent<game::GamePanel>();
    // Names from this panel return as paths in MakeDesktopControls and MakeSwipeGroups, for
    // example GamePanel/kick.
    TouchButton("AttackButton", gameObject, {1, 0}, {-90, 90}, "Hit", 120);
    TouchButton("JumpButton", gameObject, {1, 0}, {-230, 70}, "Jump");
    TouchButton("RunFastButton", gameObject, {1, 0}, {-90, 240}, "Run");
    TouchButton("kick", gameObject, {1, 0}, {-230, 180}, "Kick");
    TouchButton("RopeButton", gameObject, {1, 0}, {-230, 290}, "Rope", 80);
    // The throw button belongs to the panel by reference only. As an object it hangs in
    // GrenadeSlot, so it shows and hides with the shared slot and not with this panel.
    game->grenadeButton = TouchButton("GrenadeButton", gui->transform()->Find("GrenadeSlot")->gameObject(),
                                      {0.5f, 0.5f}, Vector2::zero, "Throw");
    // The selected throwable's count over the button, and the switch to the next one.
    GameObject* slot = gui->transform()->Find("GrenadeSlot")->gameObject();
    auto* grenades = slot->AddComponent<game::PlayerGrenadeBar>();
    // The bar gets the button, its image and the count directly, so it can update them for the
    // selected throwable without a search.
    grenades->button = game->grenadeButton->GetComponent<engine::TouchButton>();
    grenades->image = game->grenadeButton->GetComponent<engine::Image>();
    // Placed 12 in and 12 down from the slot's upper right corner. At 40 by 24 the count sticks
    // out 8 units on the right and ends level with the top.
    grenades->label = Label(Element("Count", slot, {1, 1}, {40, 24}, {-12, -12}), "", 18);
    game->startShopingButton = TouchButton("StartShoppingButton", gameObject, {1, 0.5f}, {-70, 20}, "Shop");
    game->garageDoorsButton = TouchButton("GarageDoorsButton", gameObject, {1, 0.5f}, {-170, 20}, "Garage");
    return gameObject;
}

// While flying: the lift and descend buttons; the fly button again lands.
void HudBuilder::MakeFlyingPanel(GameObject* gui) {
    auto* flying = HiddenPanel<game::BasicPanel>("FlyingPanel", gui);
    flying->panelType = game::PanelType::Flying;
    // BasicPanel serves several screens, so what this one shows is given as data. Shared controls
    // such as the vehicle, interact, grenade and driving buttons are not in the list; another
    // shared control wanted in flight has to be added here.
    flying->visibleSharedGuiTypes = {
        SharedGuiType::MiniMap,           SharedGuiType::PauseButton, SharedGuiType::WeaponInfo,
        SharedGuiType::LeftJoystick,      SharedGuiType::Crosshair,   SharedGuiType::MissionText,
        SharedGuiType::FlyButton,         SharedGuiType::LaserButton, SharedGuiType::MagicAttackButton,
        SharedGuiType::MagicShieldButton, SharedGuiType::QuestInfo,   SharedGuiType::HealthInfo,
        SharedGuiType::ArmorInfo,         SharedGuiType::EnergyInfo,  SharedGuiType::HitIndicator};
    TouchButton("FlyUpButton", flying->gameObject(), {1, 0}, {-90, 220}, "Up", 110);
    TouchButton("FlyDownButton", flying->gameObject(), {1, 0}, {-90, 90}, "Down", 110);
}

// The big map: its top-down camera over the city, dragged and zoomed while the game waits.
void HudBuilder::MakeMapPanel(GameObject* gui) {
    auto* map = HiddenPanel<game::MapPanel>("MapPanel", gui);
    GameObject* panel = map->gameObject();
    GameObject* view = MakeChild("BigMap", panel);
    Stretch(view);
    view->AddComponent<engine::Image>()->SetColor(Color(0.08f, 0.1f, 0.12f, 0.92f));
    auto* move = view->AddComponent<game::MoveMap>();
    GameObject* cameraObject = MakeChild("BigMapCamera", panel);
    cameraObject->transform()->SetPosition({0, 300, 0});
    cameraObject->transform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(-300);
    // From 300 m up, a far plane of 600 reaches down to -300. That takes in the ground and also
    // the plane at -30 on which MakeWorldParts lays the map's icons; a far plane nearer than 330
    // would lose them.
    camera->SetFarClipPlane(600);
    camera->SetEnabled(false);
    // The panel and the drag component get the same camera, so both work on one view.
    map->bigMapView = camera;
    map->moveMap = move;
    move->bigMapView = camera;
    Label(Element("Title", panel, {0.5f, 1}, {400, 50}, {0, -40}), "Map", 32);
    GameObject* exit = Element("ExitMapButton", panel, {1, 1}, {90, 60}, {-70, -50});
    exit->AddComponent<engine::Image>()->SetColor(kButton);
    exit->AddComponent<game::ExitMapButton>();
    Caption(exit, "Back", 22);
    // Both zoom buttons use the same component and differ only in its flag: true gives the plus
    // button, 180 above the lower edge, and false the minus button at 90.
    for (bool positive : {true, false}) {
        GameObject* zoom = Element(positive ? "ZoomIn" : "ZoomOut", panel, {1, 0}, {70, 70},
                                   {-60, positive ? 180.0f : 90.0f});
        zoom->AddComponent<engine::Image>()->SetColor(kButton);
        zoom->AddComponent<game::ZoomMapButton>()->positive = positive;
        Caption(zoom, positive ? "+" : "-", 32);
    }
}

// Makes panels for driving and the respawn screen, along with two parts that belong to them but
// hang on gui itself: the garbage gauge and the money text.
void HudBuilder::MakeVehiclePanels(GameObject* gui) {
    auto* vehicle = HiddenPanel<game::VehiclePanel>("VehiclePanel", gui);
    // The object's name is the one that fireCannonCode gives as its alternative in
    // MakeDesktopControls.
    vehicle->attackButton =
        TouchButton("WaterShootButton", vehicle->gameObject(), {1, 0.5f}, {-70, -60}, "Water");
    // The garbage truck's buttons, in a column on the right; each shows while the truck can do it.
    GameObject* panel = vehicle->gameObject();
    // Forks down and Forks up share one place, so only one of them may be visible at a time. The
    // other three truck buttons have places of their own.
    vehicle->pitchforkDownButton =
        TouchButton("PitchforkDown", panel, {1, 0.5f}, {-70, 200}, "Forks\ndown", 80);
    vehicle->pitchforkUpButton = TouchButton("PitchforkUp", panel, {1, 0.5f}, {-70, 200}, "Forks\nup", 80);
    vehicle->liftButton = TouchButton("LiftContainerButton", panel, {1, 0.5f}, {-160, 200}, "Lift", 80);
    vehicle->dumpStartButton = TouchButton("DumpStartButton", panel, {1, 0.5f}, {-70, 110}, "Tip", 80);
    vehicle->dumpEndButton = TouchButton("DumpEndButton", panel, {1, 0.5f}, {-160, 110}, "Lower", 80);
    // How full the garbage truck is, under the job text; hidden until the player drives one.
    GameObject* bar = Element("GarbageCapacity", gui, {0.5f, 1}, {204, 20}, {0, -170});
    // The component sits on the outer object and not on the frame it is given below, so switching
    // the frame off leaves the component itself active.
    auto* capacity = bar->AddComponent<game::GarbageCapacity>();
    GameObject* frame = Element("Frame", bar, {0.5f, 0.5f}, {204, 20}, {0, 0});
    frame->AddComponent<engine::Image>()->SetColor(kPanel);
    // With its pivot on the left edge the fill grows to the right only. It starts with no width, 2
    // units in; at the full width of 200 it leaves another 2 on the right of the 204-wide frame.
    GameObject* fill = Element("Fill", bar, {0, 0.5f}, {0, 14}, {2, 0});
    fill->GetComponent<engine::RectTransform>()->SetPivot({0, 0.5f});
    fill->AddComponent<engine::Image>()->SetColor(Color(0.3f, 0.8f, 0.3f, 0.9f));
    capacity->_capacityObject = frame;
    capacity->_capacityValue = fill->GetComponent<engine::RectTransform>();
    capacity->fullWidth = 200;
    auto* bicycle = HiddenPanel<game::BicyclePanel>("BicyclePanel", gui);
    bicycle->jumpButton =
        TouchButton("VehicleJumpButton", bicycle->gameObject(), {1, 0.5f}, {-70, -60}, "Jump");
    HiddenPanel<game::HelicopterPanel>("HelicopterPanel", gui);
    MakeCombatVehiclePanels(gui);
    auto* respawn = HiddenPanel<game::RespawnPanel>("RespawnPanel", gui);
    // The shade is made first so that it lies under the two buttons.
    GameObject* shade = MakeChild("Shade", respawn->gameObject());
    Stretch(shade);
    shade->AddComponent<engine::Image>()->SetColor(Color(0, 0, 0, 0.6f));
    // Both clicks go to the panel component itself, so no separate handler is needed.
    ClickButton("RewardButton", respawn->gameObject(), {0, 40}, "Watch a video", respawn,
                "OnButtonRewardClicked");
    ClickButton("CancelButton", respawn->gameObject(), {0, -50}, "Continue", respawn,
                "OnButtonCancelClicked");
    // The money text hangs on gui and not on the respawn panel, so it can still be seen after the
    // panel has been switched off.
    GameObject* money = Element("MoneyText", gui, {0.5f, 0.5f}, {300, 50}, {0, 120});
    Label(money, "", 32);
    money->SetActive(false);
    auto* text = money->AddComponent<game::TextEffect>();
    // This is the same place as in the Element call above; the two have to be changed together.
    text->_firstPosition = {0, 120};
    respawn->_textMoney = text;
}

// The tank's, the mech's and the airplane's HUD: the shared controls a driver needs (the vehicle button to
// get out, the steering or the stick, the crosshair), the tank's weapon buttons by what it carries, the
// mech's fire, technology and flight buttons and its weapon group switches, and the airplane's reset button
// (while it is stuck) and its warning with the seconds left outside the borders.
void HudBuilder::MakeCombatVehiclePanels(GameObject* gui) {
    auto* tank = HiddenPanel<game::TankPanel>("TankPanel", gui);
    // The key bindings give TankRockets and TankMinigun as alternative names, so these two must
    // stay the same in both places.
    tank->rocketsButton = TouchButton("TankRockets", tank->gameObject(), {1, 0.5f}, {-70, -60}, "Fire");
    tank->minigunButton = TouchButton("TankMinigun", tank->gameObject(), {1, 0.5f}, {-170, -60}, "Gun");
    auto* mech = HiddenPanel<game::MechPanel>("MechPanel", gui);
    GameObject* o = mech->gameObject();
    TouchButton("MechPrimaryAttack", o, {1, 0.5f}, {-70, -60}, "Fire");
    // This field takes the TouchButton component, where the two flight buttons below are handed
    // over as whole objects.
    mech->buttonTechnology = TouchButton("MechTechnologyButton", o, {1, 0}, {-200, 90}, "Tech", 110)
                                 ->GetComponent<engine::TouchButton>();
    mech->buttonFlyUp = TouchButton("MechFlyUpButton", o, {1, 0}, {-90, 220}, "Up", 110);
    mech->buttonFlyDown = TouchButton("MechFlyDownButton", o, {1, 0}, {-90, 90}, "Down", 110);
    // A current content library must be set before the HUD is built, as it is dereferenced right
    // away. The same holds for MakeHangarPanel.
    engine::ContentLibrary& library = *engine::ContentLibrary::Current();
    // The library hands out assets of a general type. The cast gives null when the asset is not a
    // sprite, and the field then stays empty.
    mech->ImageFly = std::dynamic_pointer_cast<engine::Sprite>(library.LoadSharedAsset("UI/Mech/Fly"));
    mech->ImageTransform =
        std::dynamic_pointer_cast<engine::Sprite>(library.LoadSharedAsset("UI/Mech/Transform"));
    // One switch per weapon group the mech carries, at the top right; the ones without a group hide.
    for (int i = 0; i < 2; ++i) {
        // Switch 0 lies 120 below the top and switch 1 lies 180 below it; with a height of 50 that
        // leaves 10 between them.
        GameObject* group = Element("WeaponSwitch " + std::to_string(i), o, {1, 1}, {300, 50},
                                    {-200, -120.0f - 60.0f * static_cast<float>(i)});
        group->AddComponent<engine::Image>()->SetColor(kPanel);
        auto* control = group->AddComponent<game::WeaponSwitchControl>();
        control->textWeapon = Label(Element("Name", group, {0.5f, 0.5f}, {180, 50}, Vector2::zero), "", 20);
        for (bool next : {false, true}) {
            // Each button is 50 wide and shifted 25 inwards from its edge, so it ends flush with
            // the row. Between them stay 200 units for the name, which is 180 wide.
            GameObject* b = Element(next ? "Next" : "Previous", group, {next ? 1.0f : 0.0f, 0.5f}, {50, 50},
                                    {next ? -25.0f : 25.0f, 0});
            b->AddComponent<engine::Image>()->SetColor(kButton);
            (next ? control->buttonNext : control->buttonPrev) = b->AddComponent<engine::Button>();
            Caption(b, next ? ">" : "<", 24);
        }
    }
    auto* airplane = HiddenPanel<game::AirplanePanel>("AirplanePanel", gui);
    airplane->buttonReset =
        TouchButton("AirplaneResetButton", airplane->gameObject(), {1, 0}, {-90, 90}, "Reset", 110);
    // The warning carries its wording from the start and the seconds have a label of their own, so
    // the count can change without touching the sentence.
    airplane->textWarning = Label(Element("Warning", airplane->gameObject(), {0.5f, 1}, {700, 44}, {0, -230}),
                                  "Out of the area: turn back or the airplane returns to its place", 24);
    airplane->textWarning->SetColor(Color(1, 0.4f, 0.3f, 1));
    airplane->textCountdown =
        Label(Element("Countdown", airplane->gameObject(), {0.5f, 1}, {160, 60}, {0, -280}), "", 40);
    airplane->textCountdown->SetColor(Color(1, 0.4f, 0.3f, 1));
}

// The hangar's screen: a window with a row per airplane (made from the row template when it first shows),
// the line that says why a spawn did not happen, and the way back.
void HudBuilder::MakeHangarPanel(GameObject* gui) {
    auto* hangar = HiddenPanel<game::AirplaneSelectionPanel>("AirplaneSelectionPanel", gui);
    // The title, list and status below are placed relative to this 920 by 560 window and not to
    // the screen.
    GameObject* window = ui::Window(hangar->gameObject(), {920, 560});
    Label(Element("Title", window, {0.5f, 1}, {800, 50}, {0, -40}), "Airplane hangar", 34);
    GameObject* list = Element("List", window, {0.5f, 1}, {880, 360}, {0, -260});
    // The rows get their places from the layout group, 10 apart and 10 in from the left and the
    // top, so they need no positions of their own.
    auto* column = list->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = 10;
    column->padding.left = 10;
    column->padding.top = 10;
    // This must be the transform of the object with the layout group, or rows added under it would
    // not be stacked.
    hangar->listControl = list->transform();
    GameObject* status = Element("Status", window, {0.5f, 0}, {800, 40}, {0, 110});
    hangar->textStatus = Label(status, "", 22);
    hangar->textStatus->SetColor(Color(1, 0.5f, 0.4f, 1));
    // Hidden until there is something to report. The panel already holds the label, so the object
    // only has to be switched on and given its text.
    status->SetActive(false);
    hangar->buttonBack = ui::Button("Back", window, {0, -230}, "Back", {200, 60});
    engine::ContentLibrary& library = *engine::ContentLibrary::Current();
    // Only the template is kept here; nothing is instantiated, so the built scene has an empty
    // list.
    hangar->itemPrefab = library.LoadTemplate("UI/AirplaneItem");
    hangar->clickSound =
        std::dynamic_pointer_cast<engine::AudioClip>(library.LoadSharedAsset("Sounds/UI/Click"));
}

// The player's cash under the pause button and the five wanted stars beside it, over every panel's HUD.
void HudBuilder::MakeMoneyAndStars(GameObject* gui) {
    GameObject* money = Element("Money", gui, {1, 1}, {220, 40}, {-210, -50});
    // Right-aligned, so a longer amount grows to the left and its last digit stays in place.
    Label(money, "", 26)->SetAlignment(engine::TextAnchor::MiddleRight);
    money->AddComponent<game::GlobalScoreText>();
    GameObject* meter = Element("CrimeMeter", gui, {1, 1}, {150, 30}, {-440, -50});
    auto* crime = meter->AddComponent<game::CrimeMeter>();
    for (int i = 0; i < 5; ++i) {
        // The centres lie at 15, 45, 75, 105 and 135 in a row 150 wide. At 24 wide, each star has
        // 6 units to the next and the outer ones 3 to the ends.
        GameObject* star =
            Element("Star " + std::to_string(i), meter, {0, 0.5f}, {24, 24}, {15.0f + 30 * i, 0});
        auto* image = star->AddComponent<engine::Image>();
        image->SetColor(Color(1, 0.8f, 0.1f, 1));
        image->SetRaycastTarget(false);
        star->SetActive(false);
        // The order of this list is the order on the screen, from left to right.
        crime->stars.emplace_back(star);
    }
}

namespace {

// A carousel shop's panel: the title, the focused article's description, the buy button (shown while the
// article can be bought), the arrows and the exit to the panel given.
template <typename View>
void CarouselShopPanel(GameObject* gui, const char* name, const char* title, game::PanelType type,
                       game::PanelType exitPanel, GunShopHud& hud) {
    // The panel component is the general one; what makes this a particular shop is the View added
    // to the same object below.
    auto* panel = HiddenPanel<game::BasicPanel>(name, gui);
    panel->panelType = type;
    GameObject* o = panel->gameObject();
    Label(Element("Title", o, {0.5f, 1}, {400, 50}, {0, -40}), title, 32);
    auto* view = o->AddComponent<View>();
    GameObject* description = Element("Description", o, {0.5f, 0}, {420, 110}, {0, 230});
    description->AddComponent<engine::Image>()->SetColor(kPanel);
    engine::Text* text = Caption(description, "", 24);
    // The two views name their text field differently. The constexpr test drops the branch that
    // does not apply, so View need not have both fields; a plain if would not compile.
    if constexpr (std::is_same_v<View, game::GunShopView>)
        view->_gunName = text;
    else
        view->nameLabel = text;
    GameObject* buyButton = Element("Buy", o, {0.5f, 0.5f}, {260, 70}, {0, -220});
    buyButton->AddComponent<engine::Image>()->SetColor(kButton);
    // The handler is on the button's own object, so hiding that object hides picture, caption and
    // handler together.
    auto* buy = buyButton->AddComponent<game::BuyShopItemButton>();
    buyButton->AddComponent<engine::Button>()->onClick.persistentCalls.push_back(Call(buy, "OnClick"));
    buy->_text = Caption(buyButton, "Buy", 24);
    view->buyButton = buy;
    // The arrow and exit handlers sit on the panel and not on their buttons. The same type is
    // there twice, told apart by its direction, and each button's click names the handler it
    // calls.
    auto* left = o->AddComponent<game::SlideGunShopButton>();
    left->direction = game::SlideGunShopDirection::Left;
    ClickButton("Left", o, {-360, 0}, "<", left, "OnClick");
    auto* right = o->AddComponent<game::SlideGunShopButton>();
    right->direction = game::SlideGunShopDirection::Right;
    ClickButton("Right", o, {360, 0}, ">", right, "OnClick");
    auto* exit = o->AddComponent<game::ExitShoppingButton>();
    exit->exitPanel = exitPanel;
    GameObject* exitButton = Element("Exit", o, {1, 1}, {120, 60}, {-80, -50});
    exitButton->AddComponent<engine::Image>()->SetColor(kButton);
    exitButton->AddComponent<engine::Button>()->onClick.persistentCalls.push_back(Call(exit, "OnClick"));
    Caption(exitButton, "Exit", 22);
    // The parts are handed out so that the caller can reach them without searching the panel. The
    // structure takes either kind of view, so both shops share it.
    hud.view = view;
    hud.left = left;
    hud.right = right;
    hud.exit = exit;
}

}  // namespace

// The gun shop: the focused article's description, the arrows, buy and exit.
void HudBuilder::MakeGunShopPanel(GameObject* gui, game::PanelType exitPanel, GunShopHud& hud) {
    CarouselShopPanel<game::GunShopView>(gui, "GunShopPanel", "Gun shop", game::PanelType::GunShop, exitPanel,
                                         hud);
}

// The skate shop: the same with the boards.
void HudBuilder::MakeSkateShopPanel(GameObject* gui, GunShopHud& hud) {
    // Here the way out is fixed to the game panel, where the gun shop takes it from its caller.
    CarouselShopPanel<game::SkateShopView>(gui, "SkateShopPanel", "Skate shop", game::PanelType::SkateShop,
                                           game::PanelType::Game, hud);
}

// The clothes shop: the kind edited, the arrows, the wear button or the worn label, and the exit.
game::ClothesPanel* HudBuilder::MakeClothesShopPanel(GameObject* gui, game::PanelType exitPanel) {
    auto* panel = HiddenPanel<game::ClothesPanel>("ClothesShopPanel", gui);
    GameObject* o = panel->gameObject();
    Label(Element("Title", o, {0.5f, 1}, {400, 50}, {0, -40}), "Clothes shop", 32);
    panel->clothesKindLabel = Label(Element("Kind", o, {0.5f, 1}, {300, 40}, {0, -90}), "", 26);
    // The handler carries the kind it switches to, so a further kind of clothes means another
    // handler with its own button.
    auto* shirt = o->AddComponent<game::SwitchEditedClothesKindButton>();
    shirt->clothesKind = game::ClothesKind::Shirt;
    ClickButton("Shirts", o, {-420, 200}, "Shirts", shirt, "OnClick");
    auto* left = o->AddComponent<game::MoveClothesButton>();
    left->direction = game::MoveClothesButtonDirection::Left;
    ClickButton("Left", o, {-360, 0}, "<", left, "OnClick");
    auto* right = o->AddComponent<game::MoveClothesButton>();
    right->direction = game::MoveClothesButtonDirection::Right;
    ClickButton("Right", o, {360, 0}, ">", right, "OnClick");
    // Wear and Worn lie in exactly the same place, so only one may show at a time. Worn starts
    // hidden, and the panel holds both so that it can swap them.
    GameObject* wear = Element("Wear", o, {0.5f, 0.5f}, {260, 70}, {0, -220});
    wear->AddComponent<engine::Image>()->SetColor(kButton);
    auto* wearButton = wear->AddComponent<game::WearClothesButton>();
    wearButton->label = Caption(wear, "", 24);
    wear->AddComponent<engine::Button>()->onClick.persistentCalls.push_back(Call(wearButton, "OnClick"));
    panel->wearClothesButton = wearButton;
    GameObject* worn = Element("Worn", o, {0.5f, 0.5f}, {260, 70}, {0, -220});
    Label(worn, "Worn", 24);
    worn->SetActive(false);
    panel->wearedLabel = worn;
    auto* exit = o->AddComponent<game::ExitClothesShoppingButton>();
    exit->exitPanel = exitPanel;
    GameObject* exitButton = Element("Exit", o, {1, 1}, {120, 60}, {-80, -50});
    exitButton->AddComponent<engine::Image>()->SetColor(kButton);
    exitButton->AddComponent<engine::Button>()->onClick.persistentCalls.push_back(Call(exit, "OnClick"));
    Caption(exitButton, "Exit", 22);
    return panel;
}

// The desktop's keyboard and mouse: the keys of the screens and the actions, and the touch controls that the
// keyboard mode hides (kept hidden each frame, since the panels show their shared ones again).
void HudBuilder::MakeDesktopControls(GameObject* gui) {
    using engine::KeyCode;
    auto* keys = gui->AddComponent<game::PCKeysController>();
    keys->frontCode = KeyCode::W;
    keys->backCode = KeyCode::S;
    keys->leftCode = KeyCode::A;
    keys->rightCode = KeyCode::D;
    keys->jumpCode = KeyCode::Space;
    keys->flyCode = KeyCode::V;
    keys->flyUpCode = KeyCode::PageUp;
    keys->flyDownCode = KeyCode::PageDown;
    keys->crouchCode = KeyCode::C;
    keys->sprintCode = KeyCode::R;
    keys->equipCode = KeyCode::X;
    keys->ropeCode = KeyCode::Q;
    // Where an action is on the mouse, the control type is set to Mouse along with the button. The
    // magic shield below sets only a key and leaves its type at the default.
    keys->attackCode.controlType = game::ControlType::Mouse;
    keys->attackCode.mouseButtonType = game::MouseButtonType::Left;
    keys->laserCode.controlType = game::ControlType::Mouse;
    keys->laserCode.mouseButtonType = game::MouseButtonType::Right;
    keys->magicShield.keyCode = KeyCode::Alpha2;
    // No mouse button is given here, so the field's default applies; the tank's minigun and the
    // helicopter's first attack do the same. The alternative name is that of the touch button in
    // the vehicle panel.
    keys->fireCannonCode.controlType = game::ControlType::Mouse;
    keys->fireCannonCode.alternativeButtonName = "WaterShootButton";
    keys->tankMiniGunCode.controlType = game::ControlType::Mouse;
    keys->tankMiniGunCode.alternativeButtonName = "TankMinigun";
    keys->tankRocketsCode.controlType = game::ControlType::Mouse;
    keys->tankRocketsCode.mouseButtonType = game::MouseButtonType::Right;
    keys->tankRocketsCode.alternativeButtonName = "TankRockets";
    keys->helicopterAttack001Code.controlType = game::ControlType::Mouse;
    keys->helicopterAttack001Code.alternativeButtonName = "MiniGunButton";
    keys->helicopterAttack002Code.controlType = game::ControlType::Mouse;
    keys->helicopterAttack002Code.mouseButtonType = game::MouseButtonType::Right;
    keys->helicopterAttack002Code.alternativeButtonName = "RocketsButton";
    // These are the same W, A, S and D as on foot, but in fields of their own, so either set can
    // be changed without the other. The arrow keys form a second driving set.
    keys->vehicleFrontCode = KeyCode::W;
    keys->vehicleBackCode = KeyCode::S;
    keys->vehicleLeftCode = KeyCode::A;
    keys->vehicleRightCode = KeyCode::D;
    keys->vehicleAlternativeFrontCode = KeyCode::UpArrow;
    keys->vehicleAlternativeBackCode = KeyCode::DownArrow;
    keys->vehicleAlternativeLeftCode = KeyCode::LeftArrow;
    keys->vehicleAlternativeRightCode = KeyCode::RightArrow;
    keys->garbageCargoCode = KeyCode::L;
    keys->garbagePitchforkCode = KeyCode::U;
    // The HUD's map button and the pause key of the keyboard mode (Escape, P) open those screens too; this
    // one closes them with the same keys.
    keys->mapCode = KeyCode::M;
    keys->shopCode = KeyCode::B;
    keys->garageCode = KeyCode::O;
    keys->pauseCode = KeyCode::P;
    // The left and right arrow keys are bound twice, here and as the second steering set above.
    keys->leftArrow = KeyCode::LeftArrow;
    keys->rightArrow = KeyCode::RightArrow;
    keys->buyCode = KeyCode::Return;
    // GameControl has to be on gui already; BuildHud adds it near its start, well before it calls
    // this function.
    auto* control = gui->GetComponent<game::GameControl>();
    // Paths run from gui, with a slash before a child's name. The pause and weapon switch buttons
    // are not listed because TouchModesOnly takes care of them.
    for (const char* name : {"CameraPad", "LeftJoystick", "GamePanel/AttackButton", "GamePanel/JumpButton",
                             "GamePanel/RunFastButton", "GamePanel/kick", "GamePanel/RopeButton", "FlyButton",
                             "oci", "btnMagicAttack", "btnMagicShield", "SwitchGrenadeButton",
                             "StickRocketButton", "LaunchRocketsButton", "WeaponInfo/AimButton",
                             "FlyingPanel/FlyUpButton", "FlyingPanel/FlyDownButton"}) {
        engine::Transform* found = gui->transform()->Find(name);
        // A path that leads nowhere is skipped without a message, so a renamed button would simply
        // drop out of both lists and stay visible in keyboard mode.
        if (!found)
            continue;
        // The same objects go into two lists, one held by the key controller and one by
        // GameControl.
        keys->objectForHide.push_back(found->gameObject());
        control->touchControlsToHide.push_back(found->gameObject());
    }
}

// The hint to the tanks, shown for 6 s on each of the first two runs.
void HudBuilder::MakeTankHint(GameObject* gui) {
    GameObject* hint = Element("FindTankHint", gui, {0.5f, 1}, {640, 50}, {0, -170});
    auto* back = hint->AddComponent<engine::Image>();
    back->SetColor(kPanel);
    // Neither the background nor its caption takes touches, so the hint does not block the
    // controls under it while it shows.
    back->SetRaycastTarget(false);
    Caption(hint, "A tank waits in the city: find it and take the controls!", 24);
    hint->AddComponent<game::FindTank>();
}

// The right thumb's action buttons in groups: while one is held its group hides and the finger may slide on
// to turn the camera; letting go brings the group back.
void HudBuilder::MakeSwipeGroups(GameObject* gui) {
    auto* swipe = gui->AddComponent<game::ButtonsSwipeManager>();
    // Each inner list is one group, so holding the kick button also takes the attack button away.
    // Buttons not named here, such as throw and steering, belong to no group.
    const std::vector<std::vector<const char*>> groups = {
        {"GamePanel/AttackButton", "GamePanel/kick"},
        {"GamePanel/JumpButton", "GamePanel/RunFastButton"},
        {"GamePanel/RopeButton"},
        {"oci", "btnMagicAttack", "btnMagicShield"},
        {"FlyingPanel/FlyUpButton", "FlyingPanel/FlyDownButton"},
        {"VehicleForwardButton", "VehicleBackButton"}};
    for (const auto& names : groups) {
        // A name that is not found is left out of its group, and the group is still added with the
        // buttons that were found.
        game::SwipeButtonGroup group;
        for (const char* name : names)
            if (engine::Transform* found = gui->transform()->Find(name))
                group.buttons.emplace_back(found->gameObject()->GetComponent<engine::TouchButton>());
        swipe->buttonGroups.push_back(std::move(group));
    }
}

// The gui must already carry a SharedGui, since the Make functions fill in its entries as they go.
// The object returned is the on-foot panel.
GameObject* HudBuilder::BuildHud(GameObject* gui) {
    auto* scaler = gui->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaleMode::ScaleWithScreenSize;
    // Positions and sizes throughout the HUD are in units of this reference screen. A match of 0.5
    // weighs width and height equally when the real screen has another shape.
    scaler->referenceResolution = {ReferenceWidth, ReferenceHeight};
    scaler->matchWidthOrHeight = 0.5f;
    auto* shared = gui->GetComponent<game::SharedGui>();
    gui->AddComponent<game::MissionManager>();
    gui->AddComponent<game::GameControl>();

    // The camera pad under everything else: the right half of the screen turns the view.
    GameObject* pad = Element("CameraPad", gui, {0.75f, 0.5f}, Vector2::zero, Vector2::zero);
    // The pad is made with no size and then gets anchors from (0.5, 0) to (1, 1), so it takes
    // exactly the right half whatever the screen's shape.
    auto* padRect = pad->GetComponent<engine::RectTransform>();
    padRect->SetAnchorMin({0.5f, 0});
    padRect->SetAnchorMax({1, 1});
    pad->AddComponent<engine::TouchPad>();

    // The shared elements, drawn under the panels' own controls.
    miniMap_ = MakeMiniMap(gui, shared);
    MakeMissionText(gui, shared);
    MakeQuestInfo(gui, shared);
    MakeBars(gui, shared);
    MakeWeaponInfo(gui, shared);
    MakeSharedButtons(gui, shared);
    MakeHitIndicator(gui, shared);
    MakeMoneyAndStars(gui);

    GameObject* game = MakeGamePanel(gui);
    MakeFlyingPanel(gui);
    MakeMapPanel(gui);
    MakeVehiclePanels(gui);
    MakeGunShopPanel(gui, game::PanelType::Game, gunShop_);
    MakeSkateShopPanel(gui, skateShop_);
    MakeHangarPanel(gui);
    // The clothes panel is kept with the gun shop's parts, so whoever is given those has it as
    // well.
    gunShop_.clothesPanel = MakeClothesShopPanel(gui, game::PanelType::Game);
    // This call and MakeDesktopControls look up buttons by path, so both stay behind the calls
    // that make the panels and the shared buttons.
    MakeSwipeGroups(gui);
    MakeTankHint(gui);
    // After GameControl, whose pause key pauses: this one's Escape then resumes in a later frame only.
    MakeDesktopControls(gui);
    return game;
}

// Builds the pause window as a tree of its own, complete with its handlers. It needs neither
// SharedGui nor anything BuildHud makes, so the gui given may be a different one from the HUD's.
GameObject* HudBuilder::BuildPausePopup(GameObject* gui) {
    GameObject* pause = MakeChild("PausePanel", gui);
    Stretch(pause);
    pause->AddComponent<game::BasicPanel>()->panelType = game::PanelType::Pause;
    pause->SetActive(false);
    GameObject* shade = MakeChild("Shade", pause);
    Stretch(shade);
    shade->AddComponent<engine::Image>()->SetColor(Color(0, 0, 0, 0.6f));
    // The English wording is what the label holds at first; the component added here carries the
    // id of the localized text.
    auto localize = [](engine::Text* label, int textId) {
        label->gameObject()->AddComponent<game::LocalizedTextNGUI>()->m_TextID = textId;
    };
    localize(Label(Element("Title", pause, {0.5f, 0.5f}, {400, 60}, {0, 140}), "Paused", 40), 214);
    // The text sits on a child of the button. The argument true includes inactive objects, which
    // is needed because the whole window was switched off above.
    const auto caption = [](GameObject* button) {
        return button->GetComponentInChildren<engine::Text>(true);
    };
    // Each handler is added to the window object and not to its button, and the click is bound to
    // it in the same statement.
    localize(caption(ClickButton("Resume", pause, {0, 40}, "Resume",
                                 pause->AddComponent<game::ResumeButton>(), "OnClick")),
             215);
    localize(caption(ClickButton("Menu", pause, {0, -50}, "Main menu",
                                 pause->AddComponent<game::MenuSceneButton>(), "OnClick")),
             216);
    // The game's page in the store.
    auto* rate = pause->AddComponent<game::RateorMoreGameButton>();
    rate->googlePlay = "https://store.example/apps/details?id=";
    rate->rateOn = true;
    localize(caption(ClickButton("Rate", pause, {0, -140}, "Rate the game", rate, "OnClick")), 217);
    return pause;
}

// Makes the parts of the HUD that stand in the world instead of on the screen. BuildHud has to run
// first, because it sets miniMap_.
GameObject* HudBuilder::MakeWorldParts() {
    GameObject* root = MakeChild("HudWorld", nullptr);

    // The mini map's icons lie on a plane under the city, where only the map's camera would see them.
    GameObject* plane = MakeChild("MapPlane", root);
    plane->transform()->SetPosition({0, -30, 0});
    // Without a map there is nothing to connect the icons to, so the root comes back with only the
    // bare plane under it.
    if (!miniMap_)
        return root;
    miniMap_->mapPlane = plane->transform();
    // Icons start hidden and without a position. The map component gets their transforms, through
    // which they can be placed and switched on.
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
    // Tanks and mechs have a list of two icons each, so two of either can be marked at once;
    // marking more needs further names here.
    for (const char* name : {"TankIcon1", "TankIcon2"})
        miniMap_->tankIcons.emplace_back(icon(name));
    for (const char* name : {"MechIcon1", "MechIcon2"})
        miniMap_->mechIcons.emplace_back(icon(name));
    return root;
}

}  // namespace citygen
