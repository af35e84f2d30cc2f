// ATM terminals: the offer dialog's deposit and withdrawal, the hacking game's limits and rewards, and a
// failed hack's wanted level.
#include <gtest/gtest.h>

#include "game/gameplay/atm/ATMInteractiveObject.h"
#include "game/gameplay/atm/ATMManager.h"
#include "game/player/status/CrimeManager.h"
#include "tests/game/gameplay/QuestScene.h"

using namespace engine;
using game::ATMInteractiveObject;
using game::PanelType;
using Result = game::HackingPanel::Result;

namespace atmtest {

// Build runs at the end of the constructor, so each test starts in a scene that is already awake,
// with no quest rows and no givers. Objects that must exist at load have to be made before that
// call.
class ATMTest : public questtest::QuestScene {
protected:
    ATMTest() {
        SetRows({});
        crime = Make("Crime")->AddComponent<game::CrimeManager>();
        // The first threshold, 100, is the base of the 120 points that a failed hack adds in the
        // last test.
        crime->criminalityTresholds = {100, 200, 300, 400, 500};
        GameObject* gui = GameObject::Find("gui");
        GameObject* dialog = Make("ATMOfferPanel", gui);
        dialog->SetActive(false);
        // Unlike the quest panels, this dialog gets no fields assigned, so the names of the
        // buttons and labels are all that identifies them. They are made before the panel
        // component is added.
        for (const char* name : {"ButtonDeposit", "ButtonWithdraw", "ButtonHack", "ButtonBack"})
            buttons[name] = Make(name, dialog)->AddComponent<Button>();
        Make("TextToDeposit", buttons["ButtonDeposit"]->gameObject())->AddComponent<Text>();
        Make("TextToWithdraw", buttons["ButtonWithdraw"]->gameObject())->AddComponent<Text>();
        dialog->AddComponent<game::ATMOfferPanel>();
        GameObject* atms = Make("ATMs");
        first = Make("ATM 1", atms)->AddComponent<ATMInteractiveObject>();
        second = Make("ATM 2", atms)->AddComponent<ATMInteractiveObject>();
        atmManager = atms->AddComponent<game::ATMManager>();
        Build();
    }
    // Changes the fields in memory and saves nothing, so a value found in the store later was
    // written by the code under test.
    void Money(int cash, int bank) {
        saves->PlayerSave()->score = cash;
        saves->PlayerSave()->bankDeposit = bank;
    }
    int Cash() const { return saves->PlayerSave()->score; }
    int Bank() const { return saves->PlayerSave()->bankDeposit; }
    // The button must be one of the four names made above, as operator[] would insert a null
    // pointer for another one. A failed ASSERT leaves only this helper, before the click, and the
    // calling test goes on.
    void Use(ATMInteractiveObject* atm, const char* button) {
        atm->Interact();
        ASSERT_TRUE(Shown(PanelType::ATMOffer));
        ASSERT_TRUE(Paused());
        Click(buttons[button]);
    }

    std::map<std::string, Button*> buttons;
    game::CrimeManager* crime = nullptr;
    ATMInteractiveObject* first = nullptr;
    ATMInteractiveObject* second = nullptr;
    game::ATMManager* atmManager = nullptr;
};

TEST_F(ATMTest, DepositAndWithdrawMoveAllTheMoneyAndSaveAtOnce) {
    ASSERT_EQ(atmManager->Terminals().size(), 2u);
    Money(750, 1000);
    Use(first, "ButtonDeposit");
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(Shown(PanelType::Game));
    EXPECT_EQ(Cash(), 0);
    EXPECT_EQ(Bank(), 1750);
    // Reads the store directly. The default of -1 tells a key that was never written from a stored
    // amount.
    EXPECT_EQ(PlayerPrefs::GetInt(saves->PlayerSave()->EntityKey() + "|Param:bankDeposit", -1), 1750);

    // Opened without Use because the labels must be read before a button is clicked.
    first->Interact();
    EXPECT_EQ(buttons["ButtonWithdraw"]->GetComponentInChildren<Text>()->text(), "$1750");
    EXPECT_EQ(buttons["ButtonDeposit"]->GetComponentInChildren<Text>()->text(), "$0");
    Click(buttons["ButtonWithdraw"]);
    EXPECT_EQ(Cash(), 1750);
    EXPECT_EQ(Bank(), 0);

    Use(first, "ButtonBack");
    EXPECT_FALSE(Paused());
    EXPECT_EQ(Cash(), 1750);
}

TEST_F(ATMTest, EachSuccessfulHackShortensTheNextAndRaisesItsRewardUpToTheMaximum) {
    Money(0, 0);
    struct Hack {
        int hacks;
        float timeLimit;
        int reward;
    };
    // Each success takes 0.5 seconds off the limit and adds 500 to the reward. After 18 hacks that
    // is 20 - 18 x 0.5 = 11 seconds and 1000 + 18 x 500 = 10000.
    const Hack table[] = {{0, 20.0f, 1000}, {1, 19.5f, 1500}, {3, 18.5f, 2500}, {18, 11.0f, 10000}};
    int paid = 0;
    for (const Hack& s : table) {
        while (first->HackedCount() < s.hacks) {
            // The reward is read before the hack is finished, since finishing raises the count and
            // with it the next reward. The count carries over between rows, so the loop adds only
            // the hacks still lacking. With the 19th hack below, paid reaches 104500.
            paid += first->NextReward();
            first->OnHackingFinished(Result::Success);
        }
        EXPECT_FLOAT_EQ(first->HackingTimeLimit(), s.timeLimit) << s.hacks;
        EXPECT_EQ(first->NextReward(), s.reward) << s.hacks;
        EXPECT_TRUE(first->CanHack());
    }
    first->OnHackingFinished(Result::Success);
    paid += 10000;
    EXPECT_EQ(first->HackedCount(), 19);
    EXPECT_FALSE(first->CanHack()) << "19 successful hacks per terminal and scene";
    EXPECT_TRUE(second->CanHack());
    EXPECT_EQ(Cash(), paid) << "every success pays its reward as cash";

    // The used-up terminal's dialog refuses the hack and stays open.
    first->Interact();
    Click(buttons["ButtonHack"]);
    EXPECT_TRUE(Shown(PanelType::ATMOffer));
    EXPECT_TRUE(Paused());
}

TEST_F(ATMTest, AFailedHackRaisesTheWantedLevelAndACancelledOneChangesNothing) {
    crime->SetCrime(30);
    first->OnHackingFinished(Result::Cancel);
    EXPECT_FLOAT_EQ(crime->CriminalityValue(), 30);
    EXPECT_EQ(first->HackedCount(), 0);
    first->OnHackingFinished(Result::Fail);
    // 30 + 1.2 x 100 = 150: the penalty is added to the crime value already there.
    EXPECT_FLOAT_EQ(crime->CriminalityValue(), 150) << "1.2 times the first star's threshold";
    EXPECT_EQ(first->HackedCount(), 0);
    EXPECT_EQ(Cash(), 0);
}

}  // namespace atmtest
