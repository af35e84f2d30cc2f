/*
 * Builds the quest and ATM dialogs as separate hidden panels under the HUD object. Each Make
 * method creates a panel with HiddenPanel, puts a window in it, lays out texts and buttons by
 * offsets from the window's centre, and hands the panel component pointers to the parts it works
 * with. The methods keep nothing in the builder and share only the content library, from which the
 * ATM and hacking dialogs take sounds, symbols and a template. What the buttons do is left to the
 * panel components.
 */
#include "tools/citygen/QuestDialogsBuilder.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/data/ContentLibrary.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/ui/dialogs/ATMOfferPanel.h"
#include "game/ui/dialogs/ConfirmDialog.h"
#include "game/ui/dialogs/HackingPanel.h"
#include "game/ui/dialogs/HackingResultPanel.h"
#include "game/ui/dialogs/QuestCompletedPanel.h"
#include "game/ui/dialogs/QuestFailedPanel.h"
#include "game/ui/dialogs/QuestItemControl.h"
#include "game/ui/dialogs/QuestNotificationPanel.h"
#include "game/ui/dialogs/QuestOfferPanel.h"
#include "tools/citygen/SceneParts.h"
#include "tools/citygen/UiParts.h"

namespace citygen {
namespace {

using engine::GameObject;
using engine::Vector2;
using namespace ui;

// Switches the object off before adding the component, so the panel component is never attached to
// an active object and its fields can be filled in while it is hidden. The caller reaches the
// object again through the returned component.
template <typename T>
T* HiddenPanel(const char* name, GameObject* gui) {
    GameObject* o = MakeChild(name, gui);
    o->SetActive(false);
    return o->AddComponent<T>();
}

// Makes an empty label whose position is measured from the parent's centre. Callers either set a
// fixed text at once or store the pointer in the panel for text that changes.
engine::Text* TextAt(const char* name, GameObject* parent, Vector2 position, Vector2 size, int fontSize) {
    return Label(Element(name, parent, {0.5f, 0.5f}, size, position), "", fontSize);
}

}  // namespace

void QuestDialogsBuilder::Build(GameObject* gui) {
    MakeOffer(gui);
    MakeNotification(gui);
    MakeResults(gui);
    MakeATMOffer(gui);
    MakeHacking(gui);
}

void QuestDialogsBuilder::MakeOffer(GameObject* gui) {
    auto* offer = HiddenPanel<game::QuestOfferPanel>("QuestOfferPanel", gui);
    GameObject* window = Window(offer->gameObject(), {900, 560});
    TextAt("Title", window, {0, 240}, {800, 50}, 32)->SetText("Quests");
    // The rows stack down the left side, room for seven; the first is the template of the others.
    GameObject* list = Element("List", window, {0.5f, 0.5f}, {380, 344}, {-220, 40});
    auto* layout = list->AddComponent<engine::VerticalLayoutGroup>();
    // Seven rows of 44 with six gaps of 6 come to 308 + 36 = 344, exactly the list's height.
    // Changing the row height or the spacing means changing the list as well.
    layout->spacing = 6;
    offer->list = list->transform();
    GameObject* row = Element("QuestItem", list, {0.5f, 1}, {380, 44}, Vector2::zero);
    // The button has the row's full size and no caption, so the whole row can be clicked.
    ui::Button("Button", row, Vector2::zero, "", {380, 44});
    row->AddComponent<game::QuestItemControl>();
    offer->textDescription = TextAt("Description", window, {220, 40}, {400, 330}, 22);
    // Accept and Abandon stand in the same place, so only one of them can be usable at a time; the
    // panel holds both pointers to choose between them.
    offer->buttonAccept = ui::Button("ButtonAccept", window, {-280, -220}, "Accept");
    offer->buttonAbandon = ui::Button("ButtonAbandon", window, {-280, -220}, "Abandon");
    offer->buttonClose = ui::Button("ButtonClose", window, {280, -220}, "Close");

    // The confirm window is a child of the offer window, so it disappears whenever the offer panel
    // is hidden. It is a plain element with its own Image for a backdrop, not a panel of its own.
    GameObject* confirmObject = Element("ConfirmDialog", window, {0.5f, 0.5f}, {700, 300}, Vector2::zero);
    confirmObject->AddComponent<engine::Image>()->SetColor(kWindow);
    auto* confirm = confirmObject->AddComponent<game::ConfirmDialog>();
    confirm->textDescription = TextAt("Text", confirmObject, {0, 50}, {640, 150}, 24);
    confirm->buttonAccept = ui::Button("ButtonYes", confirmObject, {-170, -100}, "Yes");
    confirm->buttonClose = ui::Button("ButtonNo", confirmObject, {170, -100}, "No");
}

void QuestDialogsBuilder::MakeNotification(GameObject* gui) {
    auto* notification = HiddenPanel<game::QuestNotificationPanel>("QuestNotificationPanel", gui);
    GameObject* window = Window(notification->gameObject(), {900, 420});
    notification->textHeader = TextAt("Header", window, {0, 160}, {800, 50}, 30);
    notification->textContent = TextAt("Content", window, {0, 20}, {820, 220}, 24);
    notification->buttonContinue = ui::Button("ButtonContinue", window, {-170, -160}, "Continue");
    notification->buttonExit = ui::Button("ButtonExit", window, {170, -160}, "Skip");
}

void QuestDialogsBuilder::MakeResults(GameObject* gui) {
    auto* completed = HiddenPanel<game::QuestCompletedPanel>("QuestCompletedPanel", gui);
    GameObject* window = Window(completed->gameObject(), {700, 380});
    TextAt("Title", window, {0, 130}, {640, 50}, 32)->SetText("Quest completed");
    completed->textName = TextAt("Name", window, {0, 50}, {640, 50}, 28);
    TextAt("RewardCaption", window, {-80, -30}, {200, 44}, 24)->SetText("Reward:");
    completed->textReward = TextAt("Reward", window, {80, -30}, {200, 44}, 24);
    completed->buttonClose = ui::Button("ButtonClose", window, {0, -130}, "OK");

    auto* failed = HiddenPanel<game::QuestFailedPanel>("QuestFailedPanel", gui);
    // The variable now points to the failed dialog's window, so anything meant for the completed
    // dialog has to be added above this line.
    window = Window(failed->gameObject(), {700, 320});
    TextAt("Title", window, {0, 100}, {640, 50}, 32)->SetText("Quest failed");
    failed->textName = TextAt("Name", window, {0, 20}, {640, 50}, 28);
    failed->buttonClose = ui::Button("ButtonClose", window, {0, -100}, "OK");
}

void QuestDialogsBuilder::MakeATMOffer(GameObject* gui) {
    // The dialog finds its buttons and amount texts by these names.
    auto* atm = HiddenPanel<game::ATMOfferPanel>("ATMOfferPanel", gui);
    // The cast gives an empty pointer if the asset is missing or is not an AudioClip; nothing here
    // reports it, so the dialog may be left without that sound.
    atm->clickSound =
        std::dynamic_pointer_cast<engine::AudioClip>(library_.LoadSharedAsset("Sounds/UI/Click"));
    atm->failedSound =
        std::dynamic_pointer_cast<engine::AudioClip>(library_.LoadSharedAsset("Sounds/UI/Failed"));
    GameObject* window = Window(atm->gameObject(), {760, 420});
    TextAt("Title", window, {0, 160}, {700, 50}, 32)->SetText("ATM");
    auto amountButton = [&](const char* name, const char* textName, Vector2 at, const char* caption) {
        engine::Button* button = ui::Button(name, window, at, caption, {300, 110});
        // The caption is looked up before the amount text is added below the same button, so the
        // search cannot pick the amount by mistake.
        button->GetComponentInChildren<engine::Text>(true)->SetAlignment(engine::TextAnchor::UpperCenter);
        // The amount is 50 high and centred 20 below the button's middle, so it covers +5 down to
        // -45 of a button that spans +55 to -55. That leaves the upper 50 for the caption, which
        // is why the caption is aligned to the top.
        engine::Text* amount = TextAt(textName, button->gameObject(), {0, -20}, {280, 50}, 30);
        // The amount lies over the button, so it is taken out of raycasts to keep it from becoming
        // the target of a click.
        amount->SetRaycastTarget(false);
    };
    amountButton("ButtonDeposit", "TextToDeposit", {-170, 40}, "Deposit");
    amountButton("ButtonWithdraw", "TextToWithdraw", {170, 40}, "Withdraw");
    ui::Button("ButtonHack", window, {-170, -120}, "Hack");
    ui::Button("ButtonBack", window, {170, -120}, "Back");
}

void QuestDialogsBuilder::MakeHacking(GameObject* gui) {
    auto* hacking = HiddenPanel<game::HackingPanel>("HackingPanel", gui);
    GameObject* window = Window(hacking->gameObject(), {820, 620});
    TextAt("Title", window, {0, 270}, {760, 50}, 30)
        ->SetText("Hack the ATM: pick the symbols from left to right");
    // An entry is added even when the cast yields nothing, so the index in images always equals
    // the number in the symbol's name.
    for (int i = 0; i < 8; ++i)
        hacking->images.push_back(std::dynamic_pointer_cast<engine::Sprite>(
            library_.LoadSharedAsset("UI/Hacking/Symbol" + std::to_string(i))));
    hacking->itemPrefab = library_.LoadTemplate("UI/HackingItem");

    // The sequence of five in a row led by the strip that flashes on a wrong pick, the grid of eight
    // options below.
    GameObject* sequence = Element("Sequence", window, {0.5f, 0.5f}, {520, 100}, {0, 160});
    // Made before any item joins the row, so it is the first child and the layout puts it at the
    // left end. With items of 90, the cell size of the grid below, the row needs 5 + 12 + 5 × 90 +
    // 5 × 8 = 507 of its 520 width.
    GameObject* background = Element("BG", sequence, {0.5f, 0.5f}, {12, 90}, engine::Vector2::zero);
    background->AddComponent<engine::Image>()->SetColor(engine::Color(0.3f, 0.6f, 0.9f, 1));
    auto* row = sequence->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 8;
    row->padding.left = 5;
    row->padding.top = 5;
    hacking->sequenceList = sequence->transform();
    GameObject* options = Element("Options", window, {0.5f, 0.5f}, {400, 200}, {0, -20});
    // Four columns of 90 with gaps of 12 take 396 of the 400 width, and the two rows that eight
    // options need take 192 of the 200 height.
    auto* grid = options->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {90, 90};
    grid->spacing = {12, 12};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 4;
    hacking->optionsList = options->transform();

    // The panel receives only the parent's transform, so the three texts are identified by their
    // names beneath it. Keep those names, including the spelling of TextMiliseconds, when changing
    // the layout.
    GameObject* countdown = Element("Countdown", window, {0.5f, 0.5f}, {300, 50}, {0, -170});
    hacking->countdown = countdown->transform();
    TextAt("TextMinutes", countdown, {-90, 0}, {80, 50}, 30);
    TextAt("TextSeconds", countdown, {0, 0}, {80, 50}, 30);
    TextAt("TextMiliseconds", countdown, {90, 0}, {80, 50}, 30);
    GameObject* progress = Element("Progress", window, {0.5f, 0.5f}, {600, 14}, {0, -210});
    hacking->progressIndicator = progress->AddComponent<engine::Image>();
    // The sign of x picks the name, and the left light is added first, so it is entry 0. At 360
    // from the centre and 40 wide, each light spans 340 to 380, clear of the sequence, which ends
    // at 260, and inside the window's edge at 410.
    for (float x : {-360.0f, 360.0f}) {
        GameObject* blink =
            Element(x < 0 ? "WarningLeft" : "WarningRight", window, {0.5f, 0.5f}, {40, 40}, {x, 160});
        hacking->blinkIndicators.emplace_back(blink->AddComponent<engine::Image>());
    }
    hacking->buttonCancel = ui::Button("ButtonCancel", window, {0, -270}, "Cancel");
    hacking->clickSound =
        std::dynamic_pointer_cast<engine::AudioClip>(library_.LoadSharedAsset("Sounds/UI/Click"));
    hacking->successSound =
        std::dynamic_pointer_cast<engine::AudioClip>(library_.LoadSharedAsset("Sounds/UI/Success"));

    // The result is a panel of its own beside the hacking panel, not a child of it, so it can be
    // shown after the game is hidden.
    auto* result = HiddenPanel<game::HackingResultPanel>("HackingResultPanel", gui);
    window = Window(result->gameObject(), {640, 320});
    TextAt("Title", window, {0, 100}, {600, 50}, 32)->SetText("ATM hacked!");
    result->textReward = TextAt("Reward", window, {0, 20}, {600, 50}, 30);
    result->buttonClose = ui::Button("ButtonClose", window, {0, -100}, "OK");
}

}  // namespace citygen
