// The shipped text files through the process-wide manager, and the two text components.
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/LocalizedText.h"
#include "game/core/localization/LocalizedTextNGUI.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::LogType;
using engine::SystemLanguage;
using game::LocalizationManager;

class LocalizedTextTest : public test_support::EngineTest {
protected:
    // The manager is one instance for the whole process and keeps the language an earlier test
    // left in it, so a test that reads shipped texts calls this first. The reload is what makes
    // the new system language take effect.
    void Speak(SystemLanguage language) {
        engine::Application::SetSystemLanguage(language);
        LocalizationManager::Instance().ReloadLanguage();
    }

    // An object with a text widget showing `initial`, then the component T added.
    template <typename T>
    std::pair<engine::Text*, T*> Widget(const std::string& initial, int textId, bool active = true) {
        auto* object = Make("label");
        // Switched off before anything is added, so that the component is first enabled after the
        // widget text and the text id are set. With active false the object stays off, and the
        // caller can set further fields before enabling it.
        object->SetActive(false);
        auto* text = object->AddComponent<engine::Text>();
        text->SetText(initial);
        auto* component = object->AddComponent<T>();
        component->m_TextID = textId;
        if (active)
            object->SetActive(true);
        return {text, component};
    }
};

TEST_F(LocalizedTextTest, TheShippedTextsFallBackToEnglish) {
    Speak(SystemLanguage::German);
    const LocalizationManager& texts = LocalizationManager::Instance();
    EXPECT_EQ(texts.CurrentLanguage(), "de");
    EXPECT_EQ(texts.GetText(5006), "Auftrag erledigt!");
    EXPECT_EQ(texts.GetText(5018), "Pick up the passengers at the bus stop.");  // not translated
    EXPECT_EQ(texts.GetText(7005), "Gang cleanup");                             // translated as empty
    Speak(SystemLanguage::Spanish);  // no file: the German table stays in force
    EXPECT_EQ(texts.GetText(5006), "Auftrag erledigt!");
    Speak(SystemLanguage::English);
    EXPECT_EQ(texts.GetText(5006), "Job done!");
    // Neither an untranslated id nor a language without a file counts as a fault, so falling back
    // leaves the log empty.
    EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Warning), 0);
}

TEST_F(LocalizedTextTest, ShowsTheTextWithItsValueAndLineBreaks) {
    Speak(SystemLanguage::English);
    auto [text, localized] = Widget<game::LocalizedText>("placeholder", 5016, false);
    localized->m_DisplayTextValue = "Coins 3/3";
    text->gameObject()->SetActive(true);
    // The fetched text replaces the widget's placeholder, and its line break arrives as a line
    // feed followed by a carriage return.
    EXPECT_EQ(text->text(), "Goal reached:\n\rCoins 3/3");
    EXPECT_EQ(localized->DisplayText(), text->text());
}

TEST_F(LocalizedTextTest, IdZeroFormatsTheWidgetsOwnText) {
    // The doubled backslash in this literal gives a backslash and an n, two characters, which
    // formatting turns into a real line break.
    auto [text, localized] = Widget<game::LocalizedText>("Hello {0}\\nand {1} } {", 0, false);
    localized->m_DisplayTextValue = "you";
    text->gameObject()->SetActive(true);
    // Stray braces and a missing argument stand as written.
    EXPECT_EQ(text->text(), "Hello you\n\rand {1} } {");
}

TEST_F(LocalizedTextTest, EachEnableFetchesAgain) {
    Speak(SystemLanguage::English);
    auto [text, localized] = Widget<game::LocalizedText>("", 5006);
    text->SetText("changed");
    localized->SetTextDirty();
    // Marking the text dirty empties the component's own copy at once; the widget is written again
    // when the component is next enabled.
    EXPECT_EQ(localized->DisplayText(), "");
    localized->SetEnabled(false);
    localized->SetEnabled(true);
    EXPECT_EQ(text->text(), "Job done!");
}

TEST_F(LocalizedTextTest, TheLabelComponentFillsANumber) {
    Speak(SystemLanguage::English);
    auto [label, localized] = Widget<game::LocalizedTextNGUI>("", 5017);
    // With no value given yet, the placeholder is shown as it stands.
    EXPECT_EQ(label->text(), "Level {0}");
    localized->GetDisplayText(5014, 4);
    EXPECT_EQ(label->text(), "Empty the dumpsters: 4 left");
    EXPECT_EQ(localized->m_TextID, 5014);
    // Id 0 leaves the label alone, so the earlier text with its 4 stays.
    localized->GetDisplayText(0, -1);
    EXPECT_EQ(label->text(), "Empty the dumpsters: 4 left");
    localized->GetDisplayText(5016, 7);
    EXPECT_EQ(label->text(), "Goal reached:\n\r7");
}

TEST_F(LocalizedTextTest, WithoutAWidgetItSaysSo) {
    // No frame runs in this test: both errors are logged while the components are being added.
    Make("bare")->AddComponent<game::LocalizedText>()->m_TextID = 5006;
    Make("bare label")->AddComponent<game::LocalizedTextNGUI>();
    EXPECT_EQ(log.Messages(LogType::Error),
              (std::vector<std::string>{
                  "Component 'engine::Text' not found on game object with name 'bare'.",
                  "Component 'engine::Text' not found on game object with name 'bare label'."}));
}

}  // namespace
