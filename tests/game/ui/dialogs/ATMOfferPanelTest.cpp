/*
 * Presses the buttons of a cash machine dialog through their click events and checks the reported
 * choice, the displayed amounts and the sounds. Showing the dialog hands it a callback, and the
 * fixture's callback appends to a list, so a missing or repeated report can be seen. An accepted
 * choice ends the round until the dialog is shown again, while a refused hack leaves it open for
 * another choice.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioVoice.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/core/panels/CameraSounds.h"
#include "game/ui/dialogs/ATMOfferPanel.h"
#include "tests/game/core/GameTest.h"

using namespace engine;
using Result = game::ATMOfferPanel::ATMResult;

namespace uitest {

// The offer dialog with its four buttons and two amount texts, and the interface sound player.
class ATMOfferPanelTest : public coretest::GameTest {
protected:
    ATMOfferPanelTest() {
        GameObject* camera = Make("Camera");
        GameObject* soundsObject = Make("Sounds", camera);
        source = soundsObject->AddComponent<AudioSource>();
        sounds = camera->AddComponent<game::CameraSounds>();
        events = Make("EventSystem")->AddComponent<EventSystem>();

        // The panel gets no pointers to its buttons or texts here and has to find them itself, so
        // their names and places under the panel object matter. They exist before the panel is
        // added, and the sounds are set before construction ends.
        runtime.BeginConstruction();
        GameObject* panelObject = Make("ATMOfferPanel");
        deposit = MakeButton(panelObject, "ButtonDeposit");
        withdraw = MakeButton(panelObject, "ButtonWithdraw");
        hack = MakeButton(panelObject, "ButtonHack");
        back = MakeButton(panelObject, "ButtonBack");
        toDeposit = Make("TextToDeposit", deposit->gameObject())->AddComponent<Text>();
        toWithdraw = Make("TextToWithdraw", withdraw->gameObject())->AddComponent<Text>();
        panel = panelObject->AddComponent<game::ATMOfferPanel>();
        panel->clickSound = std::make_shared<AudioClip>("click", 1.0f);
        panel->failedSound = std::make_shared<AudioClip>("failed", 1.0f);
        runtime.EndConstruction();
    }

    Button* MakeButton(GameObject* parent, const std::string& name) {
        // Every button gets a row of its own between it and the panel, so a search among the
        // panel's direct children would not find it.
        return Make(name, Make("Row", parent))->AddComponent<Button>();
    }
    void ShowDialog(int deposit, int cash, bool canHack) {
        panel->Show(deposit, cash, canHack, [this](Result r) { results.push_back(r); });
    }

    // How many one-shots of the clip the interface sound player is sounding.
    int Sounding(const std::shared_ptr<AudioClip>& clip) const {
        // Voices are matched by clip object, not by name.
        std::vector<AudioVoice> voices;
        source->CollectVoices(voices, 1.0f);
        int count = 0;
        for (const AudioVoice& voice : voices)
            count += voice.clip == clip ? 1 : 0;
        return count;
    }

    AudioSource* source;
    game::CameraSounds* sounds;
    EventSystem* events;
    Button *deposit, *withdraw, *hack, *back;
    Text *toDeposit, *toWithdraw;
    game::ATMOfferPanel* panel;
    std::vector<Result> results;
};

TEST_F(ATMOfferPanelTest, ShowsTheCashToDepositAndTheBankToWithdraw) {
    ShowDialog(2500, 0, true);
    // The first argument is the bank balance and the second the cash: the 2500 in the bank can be
    // withdrawn, and with no cash there is $0 to deposit.
    EXPECT_EQ(toDeposit->text(), "$0");
    EXPECT_EQ(toWithdraw->text(), "$2500");
    // Before a button is pressed the result reads as a cancel.
    EXPECT_EQ(panel->Result(), Result::Cancel);
}

TEST_F(ATMOfferPanelTest, EachButtonReportsItsChoiceOnceWithAClick) {
    for (const auto& [button, result] :
         {std::pair{deposit, Result::Deposit}, std::pair{withdraw, Result::Withdraw},
          std::pair{hack, Result::Hack}, std::pair{back, Result::Cancel}}) {
        // One panel serves the four rounds, so the list is emptied and the dialog shown again to
        // accept a new choice.
        results.clear();
        ShowDialog(100, 50, true);
        button->onClick.Invoke();
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0], result);
        // No time passes between rounds, so earlier clicks may still be sounding and the count can
        // be above one.
        EXPECT_GE(Sounding(panel->clickSound), 1);
        EXPECT_EQ(panel->Result(), result);
        button->onClick.Invoke();  // the dialog was left open: no second report
        EXPECT_EQ(results.size(), 1u);
    }
}

TEST_F(ATMOfferPanelTest, RefusedHackPlaysTheFailureSoundAndStaysOpen) {
    ShowDialog(100, 50, false);
    // The button is selected first so that the check for an empty selection proves the refusal
    // cleared it.
    events->SetSelectedGameObject(hack->gameObject());
    hack->onClick.Invoke();
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(Sounding(panel->failedSound), 1);
    EXPECT_EQ(Sounding(panel->clickSound), 0);
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    // The refusal must not use up the callback: a later choice is still reported.
    deposit->onClick.Invoke();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], Result::Deposit);
}

}  // namespace uitest
