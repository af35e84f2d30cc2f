#include "tools/citygen/MenuBuilder.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/data/ContentLibrary.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/localization/LocalizedText.h"
#include "game/core/panels/BasicPanel.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/panels/SharedGui.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/Layers.h"
#include "game/core/services/Tags.h"
#include "game/core/settings/ConfigContainer.h"
#include "game/core/settings/GameConfigScriptableObject.h"
#include "game/core/settings/PrefabsContainer.h"
#include "game/core/startup/Loading.h"
#include "game/core/startup/LoadingSceneWait.h"
#include "game/core/startup/MainMenu.h"
#include "game/core/startup/MoregameAnim.h"
#include "game/core/startup/OpenURLButton.h"
#include "game/core/startup/SceneLoadManager.h"
#include "game/core/startup/quitButton.h"
#include "game/core/world/ButtonShop.h"
#include "game/gameplay/dogs/DogManager.h"
#include "game/player/cameras/ClothesShopCamera.h"
#include "game/player/cameras/DogShopCamera.h"
#include "game/player/cameras/MenuCameraAdjust.h"
#include "game/player/character/CharacterSelectorButton.h"
#include "game/player/character/ExitCharacterSelectorButton.h"
#include "game/player/character/PlayerColorButton.h"
#include "game/player/character/PlayerSwitch.h"
#include "game/player/character/PlayerSwitchMoveButton.h"
#include "game/player/character/SelectCharacterButton.h"
#include "game/player/weapons/GunPrefabsScriptableObject.h"
#include "game/player/weapons/VirtualTarget.h"
#include "game/ui/audio/AudioButton.h"
#include "game/ui/audio/MusicPlayer.h"
#include "game/ui/buttons/ExitGame.h"
#include "game/ui/buttons/ExitGameButton.h"
#include "game/ui/buttons/RateorMoreGameButton.h"
#include "game/ui/buttons/ShowPanelButton.h"
#include "game/ui/clothes/ClothesManager.h"
#include "game/ui/clothes/ClothesPanel.h"
#include "game/ui/clothes/ClothesShopButtons.h"
#include "game/ui/clothes/DressStand.h"
#include "game/ui/dogs/DogEquipButton.h"
#include "game/ui/dogs/DogEquipDialog.h"
#include "game/ui/dogs/DogShopButton.h"
#include "game/ui/dogs/DogShopPanel.h"
#include "game/ui/menu/RotatorPlayer.h"
#include "game/ui/menu/ShopMoneyText.h"
#include "game/ui/options/OptionsMenu.h"
#include "game/ui/options/PlayerCamera.h"
#include "game/ui/options/ProcentaSlider.h"
#include "game/ui/options/TouchScroll.h"
#include "game/ui/shops/GunShopButton.h"
#include "game/ui/shops/GunSliderControl.h"
#include "game/ui/shops/ShopSounds.h"
#include "tools/citygen/CameraRigBuilder.h"
#include "tools/citygen/CharacterBuilder.h"
#include "tools/citygen/CityLooks.h"
#include "tools/citygen/HudBuilder.h"
#include "tools/citygen/SceneParts.h"
#include "tools/citygen/ShopsBuilder.h"

namespace citygen {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

const Color kMainButton(0.95f, 0.8f, 0.2f, 1);
const Color kButton(0.85f, 0.85f, 0.85f, 1);
const Color kDark(0.1f, 0.1f, 0.1f, 1);

engine::Text* Label(GameObject* parent, const std::string& text, int size, const Color& colour) {
    GameObject* label = MakeChild("Label", parent);
    Stretch(label);
    auto* t = label->AddComponent<engine::Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetAlignment(engine::TextAnchor::MiddleCenter);
    t->SetColor(colour);
    t->SetRaycastTarget(false);
    return t;
}

// The label's text comes from the text table by its id (the caption stays when the table lacks it).
void Localize(engine::Text* label, int textId) {
    label->gameObject()->AddComponent<game::LocalizedText>()->m_TextID = textId;
}

// The button's click also plays the menu's click (a button that its click hides plays it from a
// short-lived source).
void Clicks(GameObject* button) {
    auto* source = button->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(std::dynamic_pointer_cast<engine::AudioClip>(
        engine::ContentLibrary::Current()->LoadSharedAsset("Sounds/UI/Click")));
    button->AddComponent<game::AudioButton>();
}

// A button in the middle of the screen whose click calls the method of the target (a component, or the
// button's own handler).
GameObject* MenuButton(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                       const std::string& caption, const Color& colour, engine::Object* target,
                       const char* method) {
    GameObject* o = MakeChild(name, parent);
    Place(o, {0.5f, 0.5f}, size, position);
    o->AddComponent<engine::Image>()->SetColor(colour);
    engine::PersistentCall call;
    call.target = target;
    call.method = method;
    o->AddComponent<engine::Button>()->onClick.persistentCalls.push_back(call);
    Label(o, caption, 28, kDark);
    return o;
}

// A button whose own component handles the click.
template <typename T>
T* HandlerButton(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                 const std::string& caption, const Color& colour = kButton) {
    GameObject* o = MakeChild(name, parent);
    T* handler = o->AddComponent<T>();
    Place(o, {0.5f, 0.5f}, size, position);
    o->AddComponent<engine::Image>()->SetColor(colour);
    engine::PersistentCall call;
    call.target = handler;
    call.method = "OnClick";
    o->AddComponent<engine::Button>()->onClick.persistentCalls.push_back(call);
    Label(o, caption, 28, kDark);
    return handler;
}

}  // namespace

std::vector<GameObject*> MenuBuilder::Build() {
    std::vector<GameObject*> roots;
    // The camera looks at the characters from in front; the selector's camera comes closer.
    GameObject* rig = BuildCameraRig(Vector3(0, 1.4f, -5.0f), Vector3(0, 1.0f, 0));
    GameObject* camera = rig->transform()->Find("Main Camera")->gameObject();
    camera_ = camera;
    camera->AddComponent<game::MenuCameraAdjust>();
    roots.push_back(rig);

    GameObject* light = MakeChild("Directional Light", nullptr);
    light->transform()->SetRotation(engine::Quaternion::Euler(50, -30, 0));
    auto* sun = light->AddComponent<engine::Light>();
    sun->SetType(engine::LightType::Directional);
    roots.push_back(light);
    roots.push_back(MakeStage());
    camera->GetComponent<game::ClothesShopCamera>()->dressStand =
        dressStand_->GetComponent<game::DressStand>();

    menu_ = MakeChild("Menu", nullptr);
    menu_->AddComponent<game::MainMenu>();
    // Before the panel switcher: on the first launch it makes the options the first panel.
    menu_->AddComponent<game::OptionsMenu>();
    menu_->AddComponent<game::SceneLoadManager>();
    menu_->AddComponent<game::SaveEntities>();
    menu_->AddComponent<game::SharedGui>();
    // The scene services the characters on the stage look up, as in the game scene.
    engine::ContentLibrary& library = *engine::ContentLibrary::Current();
    menu_->AddComponent<game::ConfigContainer>()->gameConfig =
        dynamic_cast<game::GameConfigScriptableObject*>(library.LoadAsset("Settings/GameConfig"));
    GameObject* shopSounds = MakeChild("ShopSounds", menu_);
    shopSounds->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    shopSounds->AddComponent<game::ShopSounds>();
    GameObject* target = MakeChild("VirtualTarget", menu_);
    target->SetTag(game::Tags::VirtualTarget);
    target->AddComponent<game::VirtualTarget>();
    auto* playerSwitch = menu_->AddComponent<game::PlayerSwitch>();
    for (GameObject* character : shownCharacters_)
        playerSwitch->players.emplace_back(character);
    roots.push_back(menu_);
    GameObject* canvas = MakeCanvas();
    roots.push_back(canvas);
    auto* panels = menu_->AddComponent<game::PanelsManager>();
    panels->roots.emplace_back(canvas);
    panels->defaultPanelType = game::PanelType::MainMenu;
    auto* loader = menu_->GetComponent<game::SceneLoadManager>();
    loader->_buttonmain = canvas->transform()->Find("MainButtons")->gameObject();
    loader->_loading = canvas->transform()->Find("Loading")->gameObject();

    MakeOptions(canvas);
    MakeDogShop(canvas, camera);
    MakeShops(canvas);
    MakeExitPanel(canvas);
    roots.push_back(MakeMusic());

    GameObject* events = MakeChild("EventSystem", nullptr);
    events->AddComponent<engine::EventSystem>();
    roots.push_back(events);
    return roots;
}

// The floor the characters stand on, the characters side by side at its middle (the switch shows one),
// and the dress stand with the selector camera's poses.
GameObject* MenuBuilder::MakeStage() {
    GameObject* stage = MakeChild("Stage", nullptr);
    GameObject* floor = MakeChild("Floor", stage);
    floor->transform()->SetLocalPosition({0, -0.5f, 0});
    floor->transform()->SetLocalScale({12, 1, 12});
    floor->SetLayer(game::Layers::Ground);
    floor->SetStatic(true);
    engine::ContentLibrary& library = *engine::ContentLibrary::Current();
    floor->AddComponent<engine::MeshFilter>()->SetSharedMesh(library.Builtin<engine::Mesh>("Cube"));
    floor->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        std::dynamic_pointer_cast<engine::Material>(library.LoadSharedAsset("Materials/City/Sidewalk")));
    floor->AddComponent<engine::BoxCollider>();

    stageObject_ = stage;
    GameObject* characters = MakeChild("Characters", stage);
    stageCharacters_ = characters;
    for (GameObject* character : characters_.PlayerCharacters()) {
        GameObject* shown = engine::Instantiate(character, characters->transform());
        shown->SetName(character->name());
        shown->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 180, 0));
        instances_.emplace_back(shown, library.TemplateName(character));
        shownCharacters_.push_back(shown);
    }

    dressStand_ = MakeChild("DressStand", stage);
    auto* stand = dressStand_->AddComponent<game::DressStand>();
    auto pose = [&](const char* name, const Vector3& position, const Vector3& target) {
        GameObject* o = MakeChild(name, dressStand_);
        o->transform()->SetPosition(position);
        o->transform()->LookAt(target);
        return o->transform();
    };
    stand->wholeBodyCameraPosition = pose("WholeBody", {0.6f, 1.2f, -3.2f}, {0, 0.95f, 0});
    stand->headCameraPosition = pose("Head", {0.2f, 1.7f, -1.2f}, {0, 1.6f, 0});
    return stage;
}

GameObject* MenuBuilder::MakeCanvas() {
    GameObject* canvas = MakeChild("Canvas", nullptr);
    canvas->AddComponent<engine::Canvas>();
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {HudBuilder::ReferenceWidth, HudBuilder::ReferenceHeight};
    scaler->matchWidthOrHeight = 0.5f;
    // Where the characters' aiming point looks through (nothing is drawn).
    GameObject* crossHair = MakeChild("CrossHair", canvas);
    crossHair->SetTag(game::Tags::CrossHair);
    Place(crossHair, {0.5f, 0.5f}, Vector2::zero, Vector2::zero);
    MakeTurnArea(canvas);
    MakeMainButtons(canvas);
    MakeCharacterSelector(canvas);
    MakeMoreGames(canvas);

    GameObject* loading = MakeChild("Loading", canvas);
    loading->SetActive(false);
    auto* screen = loading->AddComponent<game::Loading>();
    screen->Level = 2;
    MakeChild("Text", loading)->AddComponent<engine::Text>();
    screen->loadingUI = MakeChild("Progress", loading)->AddComponent<engine::Slider>();
    // The intro covers the menu for its first two seconds.
    GameObject* intro = MakeChild("Intro", canvas);
    Stretch(intro);
    intro->AddComponent<engine::Image>()->SetColor(Color(0.05f, 0.05f, 0.08f, 1));
    intro->AddComponent<game::LoadingSceneWait>();
    return canvas;
}

void MenuBuilder::MakeMainButtons(GameObject* canvas) {
    GameObject* buttons = MakeChild("MainButtons", canvas);
    Stretch(buttons);
    buttons->AddComponent<game::BasicPanel>()->panelType = game::PanelType::MainMenu;
    std::vector<std::pair<GameObject*, int>> made;
    made.emplace_back(MenuButton("Play", buttons, {0, 20}, {260, 64}, "Play", kMainButton,
                                 menu_->GetComponent<game::SceneLoadManager>(), "LoadGame"),
                      200);
    made.emplace_back(
        HandlerButton<game::CharacterSelectorButton>("Characters", buttons, {0, -64}, {260, 64}, "Characters")
            ->gameObject(),
        201);
    made.emplace_back(MenuButton("Options", buttons, {0, -232}, {260, 64}, "Options", kButton,
                                 menu_->GetComponent<game::OptionsMenu>(), "OpenOption"),
                      203);
    GameObject* quit = MakeChild("Quit", buttons);
    auto* quitter = quit->AddComponent<game::quitButton>();
    Place(quit, {0.5f, 0.5f}, {260, 64}, {0, -148});
    quit->AddComponent<engine::Image>()->SetColor(kButton);
    engine::PersistentCall call;
    call.target = quitter;
    call.method = "quit";
    quit->AddComponent<engine::Button>()->onClick.persistentCalls.push_back(call);
    Label(quit, "Quit", 28, kDark);
    made.emplace_back(quit, 202);
    // The shops popup opens over the buttons; each shop hides them while it is shown.
    auto* shops = buttons->AddComponent<game::ButtonShop>();
    made.emplace_back(MenuButton("Shops", buttons, {0, -316}, {260, 64}, "Shops", kButton, shops, "ClickMe"),
                      204);
    // The store pages: the maker's games, and the maker's own page.
    auto* moreGames = buttons->AddComponent<game::RateorMoreGameButton>();
    moreGames->googlePlay = "https://store.example/apps/developer?id=kestra7";
    GameObject* more = MenuButton("MoreGames", buttons, Vector2::zero, {200, 56}, "More games", kButton,
                                  moreGames, "OnClick");
    Place(more, {1, 0}, {200, 56}, {-120, 50});
    made.emplace_back(more, 208);
    GameObject* follow = MakeChild("Follow", buttons);
    auto* link = follow->AddComponent<game::OpenURLButton>();
    Place(follow, {0, 0}, {200, 56}, {120, 50});
    follow->AddComponent<engine::Image>()->SetColor(kButton);
    engine::PersistentCall open;
    open.target = link;
    open.method = "url";
    follow->AddComponent<engine::Button>()->onClick.persistentCalls.push_back(open);
    Label(follow, "Follow us", 24, kDark);
    made.emplace_back(follow, 209);
    for (auto [button, textId] : made) {
        Localize(button->GetComponentInChildren<engine::Text>(true), textId);
        if (button != quit)
            Clicks(button);
    }
}

// Browse the characters, pick a colour, then keep the choice or go back to the saved one.
void MenuBuilder::MakeCharacterSelector(GameObject* canvas) {
    GameObject* selector = MakeChild("CharacterSelector", canvas);
    Stretch(selector);
    selector->AddComponent<game::BasicPanel>()->panelType = game::PanelType::CharacterSelector;
    selector->SetActive(false);
    auto* previous =
        HandlerButton<game::PlayerSwitchMoveButton>("Previous", selector, {-380, 0}, {90, 90}, "<");
    previous->right = false;
    Clicks(previous->gameObject());
    auto* next = HandlerButton<game::PlayerSwitchMoveButton>("Next", selector, {380, 0}, {90, 90}, ">");
    next->right = true;
    Clicks(next->gameObject());
    for (int i = 0; i < 2; ++i)
        HandlerButton<game::PlayerColorButton>("Colour " + std::to_string(i + 1), selector,
                                               {i == 0 ? -70.0f : 70.0f, -210}, {110, 60},
                                               "Colour " + std::to_string(i + 1))
            ->colorIndex = i;
    HandlerButton<game::SelectCharacterButton>("Select", selector, {0, -290}, {260, 64}, "Select",
                                               kMainButton);
    Clicks(HandlerButton<game::ExitCharacterSelectorButton>("Back", selector, {-500, 300}, {160, 60}, "Back")
               ->gameObject());
}

// Behind the buttons, a drag turns the characters; the gift and rating icons at the left and their popups
// above the main buttons, clear of them.
void MenuBuilder::MakeTurnArea(GameObject* canvas) {
    GameObject* area = MakeChild("TurnArea", canvas);
    Stretch(area);
    area->AddComponent<engine::Image>()->SetColor(Color(0, 0, 0, 0));
    auto* rotator = area->AddComponent<game::RotatorPlayer>();
    rotator->_player = stageCharacters_ ? stageCharacters_->transform() : nullptr;
    if (!shownCharacters_.empty())
        rotator->_clothesManager = shownCharacters_.front()->GetComponent<game::ClothesManager>();
    auto icon = [&](const char* name, float y, const char* caption, const char* method) {
        GameObject* o = MenuButton(name, canvas, Vector2::zero, {120, 56}, caption, kButton, rotator, method);
        Place(o, {0, 0.5f}, {120, 56}, {90, y});
        o->SetActive(false);
        return o;
    };
    rotator->_iconGift = icon("GiftIcon", 60, "Gift", "ClickGift");
    rotator->_iconRate = icon("RateIcon", -10, "Rate", "ClickRate");
    auto popup = [&](const char* name, const char* message) {
        GameObject* o = MakeChild(name, canvas);
        Place(o, {0.5f, 1}, {520, 110}, {0, -90});
        o->AddComponent<engine::Image>()->SetColor(Color(0.1f, 0.1f, 0.12f, 0.9f));
        GameObject* text = MakeChild("Message", o);
        Place(text, {0.5f, 1}, {500, 40}, {0, -25});
        Label(text, message, 22, Color(1, 1, 1, 1));
        o->SetActive(false);
        return o;
    };
    rotator->_popupRewardSkin = popup("PopupRewardSkin", "A gift: the blue skin is yours");
    Place(MenuButton("Ok", rotator->_popupRewardSkin.get(), Vector2::zero, {120, 44}, "OK", kMainButton,
                     rotator, "ClosePopupRewardSkin"),
          {0.5f, 0}, {120, 44}, {0, 30});
    rotator->_popuprate = popup("PopupRate", "Do you like the game?");
    for (int star = 1; star <= 5; ++star) {
        GameObject* o = MenuButton("Star " + std::to_string(star), rotator->_popuprate.get(), Vector2::zero,
                                   {70, 44}, std::to_string(star), kMainButton, rotator, "ClickStar");
        o->GetComponent<engine::Button>()->onClick.persistentCalls.back().argument = engine::MessageArg(star);
        Place(o, {0.5f, 0}, {70, 44}, {-160.0f + 80.0f * (star - 1), 30});
    }
}

// The dog shop: the dogs of the save shown one at a time on a point of the stage, seen by the dog shop's
// camera; the menu's dog manager keeps the records and spawns no dogs.
void MenuBuilder::MakeDogShop(GameObject* canvas, GameObject* camera) {
    menu_->AddComponent<game::DogManager>()->disableDogSpawn = true;
    GameObject* point = MakeChild("DogPosition", stageObject_);
    point->transform()->SetLocalPosition({1.6f, 0, -0.5f});
    point->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 200, 0));
    GameObject* pose = MakeChild("DogShopCameraPose", stageObject_);
    pose->transform()->SetLocalPosition({1.3f, 1.0f, -3.2f});
    pose->transform()->LookAt(point->transform()->position() + Vector3(0, 0.4f, 0));
    camera->GetComponent<game::DogShopCamera>()->initPosition = pose->transform();

    GameObject* o = MakeChild("DogShop", canvas);
    Stretch(o);
    auto* shop = o->AddComponent<game::DogShopPanel>();
    o->SetActive(false);
    shop->dogPosition = point->transform();
    shop->buyTextID = 120;
    shop->equipTextID = 121;
    shop->unequipTextID = 122;
    auto text = [&](const char* name, Vector2 at, int size) {
        GameObject* t = MakeChild(name, o);
        Place(t, {0.5f, 1}, {400, 44}, at);
        return Label(t, "", size, Color(1, 1, 1, 1));
    };
    shop->textName = text("Name", {0, -60}, 32);
    shop->textPrice = text("Price", {0, -105}, 26);
    MenuButton("Previous", o, {-380, 0}, {90, 90}, "<", kButton, shop, "OnButtonPrevClicked");
    MenuButton("Next", o, {380, 0}, {90, 90}, ">", kButton, shop, "OnButtonNextClicked");
    GameObject* action =
        MenuButton("Action", o, {0, -250}, {260, 64}, "", kMainButton, shop, "OnButtonActionClicked");
    shop->actionText = action->GetComponentInChildren<engine::Text>();
    shop->buttonRevive =
        MenuButton("Revive", o, {300, -250}, {200, 64}, "Revive", kButton, shop, "OnButtonReviveClicked");
    MenuButton("Back", o, {-500, 300}, {160, 60}, "Back", kButton, shop, "OnButtonBackClicked");

    GameObject* dialog = MakeChild("EquipDialog", o);
    Place(dialog, {0.5f, 0.5f}, {420, 330}, {0, 0});
    dialog->AddComponent<engine::Image>()->SetColor(Color(0.1f, 0.1f, 0.12f, 0.92f));
    auto* equip = dialog->AddComponent<game::DogEquipDialog>();
    equip->emptyTextID = 123;
    for (int slot = 0; slot < 3; ++slot) {
        GameObject* b = MakeChild("Slot " + std::to_string(slot + 1), dialog);
        Place(b, {0.5f, 0.5f}, {360, 64}, {0, 110.0f - 80.0f * slot});
        b->AddComponent<engine::Image>()->SetColor(kButton);
        auto* button = b->AddComponent<game::DogEquipButton>();
        engine::PersistentCall call;
        call.target = button;
        call.method = "OnClick";
        b->AddComponent<engine::Button>()->onClick.persistentCalls.push_back(call);
        GameObject* description = MakeChild("TextDescription", b);
        Stretch(description);
        Label(description, "", 24, kDark);
    }
    MenuButton("Back", dialog, {0, -130}, {200, 56}, "Back", kButton, equip, "OnBack");
}

// The background music, which goes on into the game: twelve tracks.
GameObject* MenuBuilder::MakeMusic() {
    GameObject* o = MakeChild("MusicPlayer", nullptr);
    o->SetTag(game::Tags::MusicPlayer);
    o->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    auto* music = o->AddComponent<game::MusicPlayer>();
    engine::ContentLibrary& library = *engine::ContentLibrary::Current();
    for (int i = 1; i <= 12; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Sounds/Music/Track%02d", i);
        music->Clips.push_back(std::dynamic_pointer_cast<engine::AudioClip>(library.LoadSharedAsset(name)));
    }
    return o;
}

// A hand-made slider: the track takes presses and drags, the thumb and the fill follow, the end markers
// give the track's span.
static game::TouchScroll* Scroll(const std::string& name, GameObject* parent, Vector2 position, int function,
                                 const std::string& caption) {
    GameObject* track = MakeChild(name, parent);
    Place(track, {0.5f, 0.5f}, {360, 36}, position);
    track->AddComponent<engine::Image>()->SetColor(Color(0.25f, 0.25f, 0.3f, 1));
    auto* scroll = track->AddComponent<game::TouchScroll>();
    scroll->_idFuncion = function;
    GameObject* fill = MakeChild("Fill", track);
    Stretch(fill);
    auto* image = fill->AddComponent<engine::Image>();
    image->SetColor(kMainButton);
    image->SetType(engine::Image::Type::Filled);
    image->SetFillMethod(engine::Image::FillMethod::Horizontal);
    image->SetRaycastTarget(false);
    scroll->_ratioImage = image;
    scroll->_limitMin = Place(MakeChild("Min", track), {0, 0.5f}, Vector2::zero, Vector2::zero);
    scroll->_limitMax = Place(MakeChild("Max", track), {1, 0.5f}, Vector2::zero, Vector2::zero);
    GameObject* thumb = MakeChild("Thumb", track);
    scroll->_thumb = Place(thumb, {0, 0.5f}, {20, 48}, Vector2::zero);
    auto* look = thumb->AddComponent<engine::Image>();
    look->SetColor(Color(1, 1, 1, 1));
    look->SetRaycastTarget(false);
    GameObject* label = MakeChild("Caption", track);
    Place(label, {0, 0.5f}, {200, 36}, {-120, 0});
    Label(label, caption, 24, Color(1, 1, 1, 1));
    return scroll;
}

// The options: the graphics quality, the volumes, the sight distance and the camera sensitivity, opened
// from the main buttons (and first of all on the first launch).
void MenuBuilder::MakeOptions(GameObject* canvas) {
    GameObject* options = MakeChild("Options", canvas);
    Stretch(options);
    options->AddComponent<game::BasicPanel>()->panelType = game::PanelType::Options;
    options->SetActive(false);
    GameObject* shade = MakeChild("Shade", options);
    Stretch(shade);
    shade->AddComponent<engine::Image>()->SetColor(Color(0.05f, 0.05f, 0.08f, 0.85f));
    GameObject* title = MakeChild("Title", options);
    Place(title, {0.5f, 1}, {400, 60}, {0, -50});
    Label(title, "Options", 36, Color(1, 1, 1, 1));

    auto* menu = menu_->GetComponent<game::OptionsMenu>();
    menu->_options = options;
    menu->_buttonMain = canvas->transform()->Find("MainButtons")->gameObject();
    engine::ContentLibrary& library = *engine::ContentLibrary::Current();
    menu->_normal =
        std::dynamic_pointer_cast<engine::Sprite>(library.LoadSharedAsset("UI/Options/ButtonNormal"));
    menu->_press =
        std::dynamic_pointer_cast<engine::Sprite>(library.LoadSharedAsset("UI/Options/ButtonPressed"));
    const std::pair<const char*, const char*> levels[] = {
        {"Low", "low"}, {"Medium", "medium"}, {"High", "high"}};
    for (int i = 0; i < 3; ++i) {
        GameObject* o = MenuButton(levels[i].first, options, {-200.0f + 200.0f * i, 170}, {180, 56},
                                   levels[i].first, kButton, menu, "Options");
        o->GetComponent<engine::Button>()->onClick.persistentCalls.back().argument =
            engine::MessageArg(std::string(levels[i].second));
        (i == 0 ? menu->_btLow : i == 1 ? menu->_btMedium : menu->_btHigh) = o->GetComponent<engine::Image>();
        Clicks(o);
    }
    GameObject* detail = MakeChild("Detail", options);
    Place(detail, {0.5f, 0.5f}, {700, 40}, {0, 115});
    menu->_detail = Label(detail, "", 20, Color(1, 1, 1, 1));

    Scroll("Sound", options, {60, 50}, game::TouchScroll::Sound, "Sound");
    Scroll("Music", options, {60, -10}, game::TouchScroll::Music, "Music");
    game::TouchScroll* sight = Scroll("Sight", options, {60, -70}, game::TouchScroll::Sight, "Sight");
    sight->_cam = camera_->GetComponent<engine::Camera>();

    // The camera sensitivity on the second kind of slider, kept in the settings save.
    auto* camera = options->AddComponent<game::PlayerCamera>();
    camera->visibleMouseCursor = true;
    for (int axis = 0; axis < 2; ++axis) {
        GameObject* o = MakeChild(axis == 0 ? "SensitivityX" : "SensitivityY", options);
        Place(o, {0.5f, 0.5f}, {360, 24}, {60, axis == 0 ? -130.0f : -170.0f});
        o->AddComponent<engine::Image>()->SetColor(Color(0.25f, 0.25f, 0.3f, 1));
        GameObject* fill = MakeChild("Fill", o);
        Stretch(fill);
        fill->AddComponent<engine::Image>()->SetColor(kMainButton);
        auto* slider = o->AddComponent<engine::Slider>();
        slider->SetFillRect(fill->GetComponent<engine::RectTransform>());
        slider->SetValueWithoutNotify(0.38f);
        engine::PersistentCall save;
        save.target = camera;
        save.method = "SensitivityTouchpad";
        slider->onValueChanged.persistentCalls.push_back(save);
        GameObject* percent = MakeChild("Percent", o);
        Place(percent, {1, 0.5f}, {90, 24}, {60, 0});
        auto* label = percent->AddComponent<game::ProcentaSlider>();
        label->textComponent = Label(percent, "38 %", 20, Color(1, 1, 1, 1));
        engine::PersistentCall show;
        show.target = label;
        show.method = "SetSliderValue";
        show.dynamic = true;
        slider->onValueChanged.persistentCalls.push_back(show);
        GameObject* caption = MakeChild("Caption", o);
        Place(caption, {0, 0.5f}, {200, 24}, {-120, 0});
        Label(caption, axis == 0 ? "Look X" : "Look Y", 20, Color(1, 1, 1, 1));
        (axis == 0 ? camera->SensitivityAxisX : camera->SensitivityAxisY) = slider;
    }
    Clicks(MenuButton("Back", options, {0, -260}, {200, 60}, "Back", kMainButton, menu, "OnBack"));
}

// The shops of the menu: the gun shop's articles in a row beside the stage (the gun-shop camera flies along
// them), the clothes shop on the menu character at the dress stand, the dog shop; opened from the shops
// popup, each back to the main buttons. The player's money shows at the top right.
void MenuBuilder::MakeShops(GameObject* canvas) {
    engine::ContentLibrary& library = *engine::ContentLibrary::Current();
    menu_->AddComponent<game::PrefabsContainer>()->gunPrefabs =
        dynamic_cast<game::GunPrefabsScriptableObject*>(library.LoadAsset("Weapons/GunPrefabs"));
    GunShopHud hud;
    HudBuilder::MakeGunShopPanel(canvas, game::PanelType::MainMenu, hud);
    game::ClothesPanel* clothes = HudBuilder::MakeClothesShopPanel(canvas, game::PanelType::MainMenu);
    GameObject* row = MakeChild("GunShopCarousel", stageObject_);
    row->transform()->SetLocalPosition({-4.5f, 1.2f, 3.0f});
    CityLooks looks(library);
    ShopsBuilder::MakeGunShopRow(row, hud, library, looks);

    GameObject* money = MakeChild("Money", canvas);
    Place(money, {1, 1}, {260, 44}, {-150, -40});
    auto* text = money->AddComponent<engine::Text>();
    text->SetFontSize(28);
    text->SetAlignment(engine::TextAnchor::MiddleRight);
    text->SetRaycastTarget(false);
    money->AddComponent<game::ShopMoneyText>();

    GameObject* buttons = canvas->transform()->Find("MainButtons")->gameObject();
    GameObject* popup = MakeChild("ShopsPopup", buttons);
    Place(popup, {0.5f, 0.5f}, {320, 400}, {-420, -110});
    popup->AddComponent<engine::Image>()->SetColor(Color(0.1f, 0.1f, 0.12f, 0.9f));
    popup->SetActive(false);
    buttons->GetComponent<game::ButtonShop>()->_popupShop = popup;
    std::vector<std::pair<GameObject*, int>> made;
    auto* guns = HandlerButton<game::GunShopButton>("Guns", popup, {0, 135}, {260, 64}, "Guns");
    guns->_buttonmain = buttons;
    made.emplace_back(guns->gameObject(), 205);
    auto* wardrobe = HandlerButton<game::ClothesShopButton>("Clothes", popup, {0, 50}, {260, 64}, "Clothes");
    wardrobe->clothesPanel = clothes;
    wardrobe->_buttonMain = buttons;
    made.emplace_back(wardrobe->gameObject(), 206);
    made.emplace_back(
        HandlerButton<game::DogShopButton>("Dogs", popup, {0, -35}, {260, 64}, "Dogs")->gameObject(), 207);
    made.emplace_back(MenuButton("Back", popup, {0, -140}, {200, 56}, "Back", kButton,
                                 buttons->GetComponent<game::ButtonShop>(), "ClickBack"),
                      213);
    for (auto [button, textId] : made) {
        Localize(button->GetComponentInChildren<engine::Text>(true), textId);
        Clicks(button);
    }
}

// Escape (the phone's back key) asks before the game quits; Escape again, or No, goes back.
void MenuBuilder::MakeExitPanel(GameObject* canvas) {
    menu_->AddComponent<game::ExitGame>();
    GameObject* panel = MakeChild("ExitGame", canvas);
    Stretch(panel);
    panel->AddComponent<game::BasicPanel>()->panelType = game::PanelType::ExitGame;
    panel->SetActive(false);
    GameObject* shade = MakeChild("Shade", panel);
    Stretch(shade);
    shade->AddComponent<engine::Image>()->SetColor(Color(0.05f, 0.05f, 0.08f, 0.85f));
    GameObject* question = MakeChild("Question", panel);
    Place(question, {0.5f, 0.5f}, {600, 60}, {0, 90});
    Localize(Label(question, "Quit the game?", 36, Color(1, 1, 1, 1)), 210);
    auto* quit =
        HandlerButton<game::ExitGameButton>("Yes", panel, {-150, -20}, {220, 64}, "Yes", kMainButton);
    auto* back = HandlerButton<game::ShowPanelButton>("No", panel, {150, -20}, {220, 64}, "No");
    back->panelType = game::PanelType::MainMenu;
    for (auto [button, textId] :
         {std::pair<GameObject*, int>{quit->gameObject(), 211}, {back->gameObject(), 212}})
        Localize(button->GetComponentInChildren<engine::Text>(true), textId);
}

void MenuBuilder::MakeMoreGames(GameObject* canvas) {
    // The icons stand at the right edge, clear of the main buttons; the popup over the middle.
    GameObject* moreGames = MakeChild("MoreGames", canvas);
    Stretch(moreGames);
    GameObject* popup = MakeChild("PopupUpdate", canvas);
    Place(popup, {0.5f, 0.5f}, {520, 260});
    popup->SetActive(false);
    Place(MakeChild("Message", popup), {0.5f, 0.5f}, {480, 120}, {0, 50})
        ->gameObject()
        ->AddComponent<engine::Text>();
    for (const char* name : {"Update", "Later"}) {
        GameObject* o = MakeChild(name, popup);
        Place(o, {0.5f, 0.5f}, {200, 60}, {name[0] == 'U' ? -110.0f : 110.0f, -70});
        o->AddComponent<engine::Image>();
        o->AddComponent<engine::Button>();
    }
    for (int id = 1; id <= 2; ++id) {
        GameObject* icon = MakeChild("Icon" + std::to_string(id), moreGames);
        Place(icon, {1, 0.5f}, {120, 120}, {-100, id == 1 ? 80.0f : -80.0f});
        auto* image = icon->AddComponent<engine::Image>();
        icon->AddComponent<engine::Button>();
        auto* anim = icon->AddComponent<game::MoregameAnim>();
        anim->id = id;
        anim->_versionGame = 1;
        anim->_icon = image;
        if (id == 1) {
            anim->_player = canvas->transform()->Find("MainButtons")->gameObject();
            anim->_popupUpdate = popup;
            anim->_btUpdate = popup->transform()->Find("Update")->gameObject();
            anim->_btLater = popup->transform()->Find("Later")->gameObject();
        }
    }
}

}  // namespace citygen
