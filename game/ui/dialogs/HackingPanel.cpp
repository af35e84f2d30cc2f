/*
 * Runs the hacking mini-game: the player clicks grid symbols in the order of the sequence row
 * before the time runs out. The first StartGame builds the controls, and each StartGame deals new
 * symbols and resets the clock. Update then counts down and draws the time, while OnOptionClick
 * clears matched symbols or takes time off for a wrong one. Success, failure and cancel all clear
 * isRunning first and then reach EndGame, which stops the coroutines and calls the handler, so a
 * game reports one result at most.
 */
#include "game/ui/dialogs/HackingPanel.h"

#include <cmath>
#include <cstdio>

#include "engine/audio/AudioSource.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/ui/RectTransform.h"
#include "game/core/panels/CameraSounds.h"
#include "game/core/services/CollectionExtensions.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/ServiceLocator.h"

namespace game {

namespace {
constexpr float ErrorFlashTime = 0.2f;

// Pads to at least two digits: 7 gives "07", and 123 stays "123".
std::string TwoDigits(long value) {
    char buffer[24];
    std::snprintf(buffer, sizeof(buffer), "%02ld", value);
    return buffer;
}
}  // namespace

// Showing the panel does not start a game. StartGame has to come after the panel is enabled, or
// this would stop the game it began.
void HackingPanel::OnEnable() {
    isRunning = false;
}

// Hiding the panel stops the countdown without calling the close handler.
void HackingPanel::OnDisable() {
    isRunning = false;
}

void HackingPanel::StartGame(float hackingTimeLimit, float penalization, CloseHandler onClose_) {
    // The controls are made once and reused by later games.
    if (!isInitialized)
        Initialize();
    onClose = std::move(onClose_);
    // Old pictures are cleared first, so with too few symbols the controls left over stay empty
    // and do not show the last game's.
    for (const auto& control : sequence)
        if (control)
            control->SetSprite(nullptr);
    for (const auto& control : options)
        if (control)
            control->SetSprite(nullptr);

    // Eight distinct symbols in the grid; five of them, in their own order, in the sequence.
    gameSprites = images;
    // Shuffling the copy and then cutting it picks a random set from the pictures and leaves
    // images as it was.
    CollectionExtensions::Shuffle(gameSprites);
    if (gameSprites.size() > static_cast<size_t>(MAX_OPTIONS_LENGTH))
        gameSprites.resize(MAX_OPTIONS_LENGTH);
    for (size_t i = 0; i < options.size() && i < gameSprites.size(); ++i)
        if (options[i])
            options[i]->SetSprite(gameSprites[i]);
    // The same cut set is shuffled again, so each symbol in the sequence is also in the grid, but
    // its place there gives no hint of the order.
    CollectionExtensions::Shuffle(gameSprites);
    for (size_t i = 0; i < sequence.size() && i < gameSprites.size(); ++i)
        if (sequence[i])
            sequence[i]->SetSprite(gameSprites[i]);

    // The handle is emptied as well, because Update starts blinking only while it is empty.
    if (blinkRoutine)
        StopCoroutine(blinkRoutine);
    blinkRoutine = {};
    if (imageSequnceBG)
        imageSequnceBG->SetColor(colorSequnceBG);
    if (progressIndicator)
        progressIndicator->SetColor(colorNormal);
    SetBlinkIndicatorsVisible(false);

    // maxTimeLimit stays fixed as the full time, while timeLimit counts down and takes the
    // penalties.
    maxTimeLimit = timeLimit = hackingTimeLimit;
    timePenalization = penalization;
    isRunning = true;
}

void HackingPanel::Initialize() {
    isInitialized = true;
    // Too few pictures is only logged; the game still starts with those there are.
    if (images.size() < static_cast<size_t>(MAX_OPTIONS_LENGTH))
        engine::Debug::LogErrorFormat("Hacking panel '{0}' has {1} symbol pictures; it needs at least {2}.",
                                      gameObject()->name(), images.size(), MAX_OPTIONS_LENGTH);
    if (countdown) {
        textMinutes = CustomUnityExtensions::FindComponentDeep<engine::Text>(countdown.get(), "TextMinutes");
        textSeconds = CustomUnityExtensions::FindComponentDeep<engine::Text>(countdown.get(), "TextSeconds");
        textMiliseconds =
            CustomUnityExtensions::FindComponentDeep<engine::Text>(countdown.get(), "TextMiliseconds");
    }
    sounds = ServiceLocator::Get<CameraSounds>();
    if (sequenceList) {
        if (engine::Transform* bg = sequenceList->Find("BG"))
            imageSequnceBG = bg->gameObject()->GetComponent<engine::Image>();
        // Read before any error flash can change it, as this is the colour restored after each
        // flash.
        if (imageSequnceBG)
            colorSequnceBG = imageSequnceBG->color();
    }
    if (buttonCancel)
        buttonCancel->onClick.AddListener(this, &HackingPanel::OnCancelClick);

    sequence.reserve(8);
    options.reserve(16);
    // An item that cannot be made is not added, so either list can be shorter than its maximum,
    // and later code goes by the list's size.
    for (int i = 0; i < MAX_SEQUENCE_LENGTH; ++i)
        if (HackingItemControl* item = MakeItem(sequenceList.get(), true))
            sequence.emplace_back(item);
    for (int i = 0; i < MAX_OPTIONS_LENGTH; ++i) {
        if (HackingItemControl* item = MakeItem(optionsList.get(), false)) {
            item->OnClick.Add(this, &HackingPanel::OnOptionClick);
            options.emplace_back(item);
        }
    }
    // The full width is measured before Update first shrinks the bar; measured later, it would be
    // too small.
    if (progressIndicator)
        maxProgressWidth = engine::RequireRectTransform(*progressIndicator)->rect().width;
    for (const auto& indicator : blinkIndicators)
        if (indicator)
            indicator->SetColor(colorCritical);
}

HackingItemControl* HackingPanel::MakeItem(engine::Transform* parent, bool isReadOnly) {
    if (!itemPrefab) {
        engine::Debug::LogErrorFormat("Hacking panel '{0}' has no item template.", gameObject()->name());
        return nullptr;
    }
    engine::GameObject* instance =
        parent ? engine::Instantiate(itemPrefab.get(), parent) : engine::Instantiate(itemPrefab.get());
    auto* item = CustomUnityExtensions::GetComponentSafe<HackingItemControl>(instance);
    if (item)
        item->Initialize(isReadOnly);
    return item;
}

void HackingPanel::Update() {
    if (!isRunning)
        return;
    // Unscaled time keeps the countdown running while the game is paused behind the dialog.
    timeLimit -= engine::Time::unscaledDeltaTime();
    if (timeLimit <= 0.0f) {
        isRunning = false;
        EndGame(Result::Fail);
        return;
    }
    // The share of time left, which drives both colour and bar: 15 of 60 seconds gives 0.25, a
    // quarter of the full width.
    const float f = maxTimeLimit > 0.0f ? timeLimit / maxTimeLimit : 0.0f;
    // The edges belong to the calmer side: a share equal to CRITICAL_THRESHOLD is not yet
    // critical, and one equal to WARNING_THRESHOLD is still normal.
    const engine::Color color = f < CRITICAL_THRESHOLD   ? colorCritical
                                : f >= WARNING_THRESHOLD ? colorNormal
                                                         : colorWarning;
    // For 75.25 seconds, minutes is 1, seconds is 75 - 60 = 15 and hundredths is 0.25 * 100 = 25,
    // shown as 01, 15 and 25.
    const float minutes = std::floor(timeLimit / 60.0f);
    const float seconds = std::floor(timeLimit - 60.0f * minutes);
    const float hundredths = (timeLimit - 60.0f * minutes - seconds) * 100.0f;
    if (textMinutes)
        textMinutes->SetText(TwoDigits(static_cast<long>(minutes)));
    if (textSeconds)
        textSeconds->SetText(TwoDigits(static_cast<long>(seconds)));
    if (textMiliseconds)
        textMiliseconds->SetText(TwoDigits(std::lround(hundredths)));
    if (progressIndicator) {
        engine::RequireRectTransform(*progressIndicator)
            ->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, f * maxProgressWidth);
        progressIndicator->SetColor(color);
    }
    // The handle check keeps one blink running instead of a new one each frame; an interval of
    // zero or less turns blinking off.
    if (f < CRITICAL_THRESHOLD && !blinkRoutine && blinkInterval > 0.0f)
        blinkRoutine = StartCoroutine(Blink());
}

void HackingPanel::OnOptionClick(HackingItemControl* option) {
    if (!isRunning || !option)
        return;
    PlaySound(clickSound);
    // The first control that still has a picture is the symbol to match next, so the row is solved
    // in list order.
    HackingItemControl* current = nullptr;
    for (const auto& control : sequence) {
        if (control && control->Sprite()) {
            current = control.get();
            break;
        }
    }
    // Sprites are compared by address, which works because grid and row share the same sprite
    // objects from images.
    if (!current || current->Sprite() != option->Sprite()) {
        // A wrong click during a flash restarts it, so the flash lasts its full time from the
        // latest error.
        if (errorRoutine)
            StopCoroutine(errorRoutine);
        errorRoutine = StartCoroutine(ErrorFlash());
        // This may take the time below zero, as with 3 seconds left and a penalty of 5; the next
        // Update then ends the game as failed.
        timeLimit -= timePenalization;
        return;
    }
    // The matched symbol leaves the row but stays in the grid. The game is won once no control in
    // the row has a picture.
    current->SetSprite(nullptr);
    for (const auto& control : sequence)
        if (control && control->Sprite())
            return;
    isRunning = false;
    PlaySound(successSound);
    EndGame(Result::Success);
}

void HackingPanel::OnCancelClick() {
    // The click sounds even when no game is running, but then nothing is reported.
    PlaySound(clickSound);
    if (!isRunning)
        return;
    isRunning = false;
    EndGame(Result::Cancel);
}

void HackingPanel::SetBlinkIndicatorsVisible(bool visible) {
    for (const auto& indicator : blinkIndicators)
        if (indicator)
            indicator->gameObject()->SetActive(visible);
}

void HackingPanel::PlaySound(const std::shared_ptr<engine::AudioClip>& clip) {
    if (sounds && sounds->AudioSource())
        sounds->AudioSource()->PlayOneShot(clip);
}

void HackingPanel::StopRoutines() {
    if (blinkRoutine)
        StopCoroutine(blinkRoutine);
    blinkRoutine = {};
    if (errorRoutine)
        StopCoroutine(errorRoutine);
    errorRoutine = {};
    // A flash stopped midway cannot restore the background itself, so it is done here.
    if (imageSequnceBG)
        imageSequnceBG->SetColor(colorSequnceBG);
}

void HackingPanel::EndGame(Result result) {
    StopRoutines();
    // The handler is called through a copy, so it can start a new game, which replaces onClose,
    // without destroying the function being run.
    CloseHandler handler = onClose;
    if (handler)
        handler(result);
}

engine::IEnumerator HackingPanel::Blink() {
    bool visible = true;
    while (isRunning) {
        SetBlinkIndicatorsVisible(visible);
        visible = !visible;
        // Real time is used so that blinking goes on during a pause. At an interval of 0.5 the
        // indicators are on for half a second, then off for half a second.
        co_yield engine::WaitForSecondsRealtime{blinkInterval};
    }
    // Emptying its own handle lets Update start blinking again in a later game.
    blinkRoutine = {};
}

engine::IEnumerator HackingPanel::ErrorFlash() {
    if (imageSequnceBG)
        imageSequnceBG->SetColor(colorCritical);
    co_yield engine::WaitForSecondsRealtime{ErrorFlashTime};
    if (imageSequnceBG)
        imageSequnceBG->SetColor(colorSequnceBG);
    // Marks the flash as finished, so the next error does not try to stop it.
    errorRoutine = {};
}

void HackingPanel::Describe(engine::TypeBuilder<HackingPanel>& t) {
    t.Base<AbstractPanel>();
    engine::Field(t, "images", &HackingPanel::images);
    engine::Field(t, "itemPrefab", &HackingPanel::itemPrefab);
    engine::Field(t, "buttonCancel", &HackingPanel::buttonCancel);
    engine::Field(t, "sequenceList", &HackingPanel::sequenceList);
    engine::Field(t, "optionsList", &HackingPanel::optionsList);
    engine::Field(t, "blinkIndicators", &HackingPanel::blinkIndicators);
    engine::Field(t, "progressIndicator", &HackingPanel::progressIndicator);
    engine::Field(t, "countdown", &HackingPanel::countdown);
    // The colours and the blink interval can be set in data; the two thresholds are not bound here
    // and are changed only in code.
    engine::Field(t, "colorNormal", &HackingPanel::colorNormal);
    engine::Field(t, "colorWarning", &HackingPanel::colorWarning);
    engine::Field(t, "colorCritical", &HackingPanel::colorCritical);
    engine::Field(t, "blinkInterval", &HackingPanel::blinkInterval);
    engine::Field(t, "clickSound", &HackingPanel::clickSound);
    engine::Field(t, "successSound", &HackingPanel::successSound);
}

}  // namespace game
