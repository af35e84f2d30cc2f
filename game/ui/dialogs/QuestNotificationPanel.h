// QuestNotificationPanel: the dialog that types an objective's long text page by page. Pages are split at
// line breaks and at the two characters backslash and n; Continue completes a page still typing, then
// shows the next, and closes after the last. It types on unscaled time, since the game is paused.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/panels/AbstractPanel.h"

namespace game {

class QuestNotificationPanel : public AbstractPanel {
public:
    engine::Ref<engine::Text> textHeader;
    engine::Ref<engine::Text> textContent;
    engine::Ref<engine::Button> buttonContinue;
    engine::Ref<engine::Button> buttonExit;
    int symbolsPerSecond = 20;

    QuestNotificationPanel() { pages.reserve(8); }
    // A copy takes the editor-set fields.
    QuestNotificationPanel(const QuestNotificationPanel& other);

    PanelType GetPanelType() const override { return PanelType::QuestNotification; }
    void Awake() override;

    // Header, paged content and the action run when the dialog closes. Call once it is shown.
    void SetText(const std::string& name, const std::string& content, std::function<void()> close);

    // Button handlers.
    void OnContinueClick();
    void OnExitClick() { Close(); }

    std::string Content() const { return textContent ? textContent->text() : std::string(); }
    void SetContent(const std::string& content);
    bool IsTyping() const { return typing.IsRunning(); }
    const std::vector<std::string>& Pages() const { return pages; }

    // The content's pages: split at line breaks and at backslash-n pairs, empty pieces dropped.
    static std::vector<std::string> SplitPages(const std::string& content);

    static void Describe(engine::TypeBuilder<QuestNotificationPanel>& t);

private:
    bool ShowNextPage();
    // Stops typing and shows the whole page; false when nothing was typing.
    bool StopTyping();
    void Close();
    engine::IEnumerator TypePage(std::string page);
    void SetContentText(const std::string& text);

    // Runtime state
    std::string currentPage;
    engine::Coroutine typing;
    std::function<void()> close;
    std::vector<std::string> pages;
};

}  // namespace game
