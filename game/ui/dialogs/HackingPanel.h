// HackingPanel: the ATM hacking mini-game. Five symbols (the sequence) stand above a grid of eight
// clickable symbols (the options); the player clicks the options matching the sequence from left to
// right before the countdown ends. A wrong click flashes the sequence background and costs time; in the
// last third of the time the warning indicators blink. The game ends once with Success, Fail (time out)
// or Cancel through the caller's callback. The world is paused meanwhile, so the panel runs on unscaled
// time. Ending does not hide the panel.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Coroutine.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/panels/AbstractPanel.h"
#include "game/ui/dialogs/HackingItemControl.h"

namespace game {

class CameraSounds;

class HackingPanel : public AbstractPanel {
public:
    enum class Result { Cancel = 0, Success = 1, Fail = 2 };
    using CloseHandler = std::function<void(Result)>;

    static constexpr int MAX_SEQUENCE_LENGTH = 5;
    static constexpr int MAX_OPTIONS_LENGTH = 8;
    static constexpr float CRITICAL_THRESHOLD = 0.33f;
    static constexpr float WARNING_THRESHOLD = 0.66f;

    // The symbol pictures, at least eight.
    std::vector<std::shared_ptr<engine::Sprite>> images;
    // The template of one symbol control (carries a HackingItemControl).
    engine::Ref<engine::GameObject> itemPrefab;
    engine::Ref<engine::Button> buttonCancel;
    engine::Ref<engine::Transform> sequenceList;
    engine::Ref<engine::Transform> optionsList;
    std::vector<engine::Ref<engine::Image>> blinkIndicators;
    engine::Ref<engine::Image> progressIndicator;
    engine::Ref<engine::Transform> countdown;
    engine::Color colorNormal = engine::Color(0.0f, 1.0f, 0.0f);
    engine::Color colorWarning = engine::Color(1.0f, 0.92f, 0.016f);
    engine::Color colorCritical = engine::Color(1.0f, 0.0f, 0.0f);
    float blinkInterval = 0.5f;
    std::shared_ptr<engine::AudioClip> clickSound;
    std::shared_ptr<engine::AudioClip> successSound;

    PanelType GetPanelType() const override { return PanelType::HackingScreen; }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Deals a new arrangement and runs the countdown from hackingTimeLimit seconds; each wrong click
    // costs `penalization` seconds.
    void StartGame(float hackingTimeLimit, float penalization, CloseHandler onClose);
    // Button handlers.
    void OnOptionClick(HackingItemControl* option);
    void OnCancelClick();

    bool IsRunning() const { return isRunning; }
    float TimeLimit() const { return timeLimit; }
    const std::vector<engine::Ref<HackingItemControl>>& Sequence() const { return sequence; }
    const std::vector<engine::Ref<HackingItemControl>>& Options() const { return options; }

    static void Describe(engine::TypeBuilder<HackingPanel>& t);

private:
    void Initialize();
    HackingItemControl* MakeItem(engine::Transform* parent, bool isReadOnly);
    void SetBlinkIndicatorsVisible(bool visible);
    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip);
    void StopRoutines();
    void EndGame(Result result);
    engine::IEnumerator Blink();
    engine::IEnumerator ErrorFlash();

    // Runtime state
    std::vector<engine::Ref<HackingItemControl>> sequence;
    std::vector<engine::Ref<HackingItemControl>> options;
    std::vector<std::shared_ptr<engine::Sprite>> gameSprites;
    bool isInitialized = false;
    bool isRunning = false;
    float maxProgressWidth = 0.0f;
    engine::Ref<engine::Text> textMinutes;
    engine::Ref<engine::Text> textSeconds;
    engine::Ref<engine::Text> textMiliseconds;
    engine::Ref<engine::Image> imageSequnceBG;
    engine::Color colorSequnceBG;
    float timeLimit = 0.0f;
    float maxTimeLimit = 0.0f;
    float timePenalization = 0.0f;
    CloseHandler onClose;
    engine::Ref<CameraSounds> sounds;
    engine::Coroutine blinkRoutine;
    engine::Coroutine errorRoutine;
};

}  // namespace game
