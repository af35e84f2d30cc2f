/*
 * Types long text into a dialog one character at a time, page after page. SetText splits the
 * content into a queue of pages and starts the first; ShowNextPage moves the front of the queue
 * into currentPage and runs TypePage on it. Continue either completes the page being typed, takes
 * the next one or closes, while Exit closes at once. At most one typing routine runs, so each
 * change of page or content stops the old one first.
 */
#include "game/ui/dialogs/QuestNotificationPanel.h"

#include <algorithm>

#include "engine/data/Field.h"

namespace game {

namespace {

// The escaped backslash makes this two characters, a backslash and an n, not a line break.
constexpr std::string_view Separator = "\\n";

// The length of the UTF-8 character that starts at the byte.
size_t CharacterLength(unsigned char lead) {
    // The highest range is tested first: 0xE2 fails the first test and gives 3. ASCII and stray
    // continuation bytes fall through to 1, so typing moves on even in malformed text.
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

}  // namespace

// The typing routine, the close action and the queued pages stay with the original; the copy
// begins idle.
QuestNotificationPanel::QuestNotificationPanel(const QuestNotificationPanel& other)
    : AbstractPanel(other),
      textHeader(other.textHeader),
      textContent(other.textContent),
      buttonContinue(other.buttonContinue),
      buttonExit(other.buttonExit),
      symbolsPerSecond(other.symbolsPerSecond) {
    pages.reserve(8);
}

void QuestNotificationPanel::Describe(engine::TypeBuilder<QuestNotificationPanel>& t) {
    t.Base<AbstractPanel>();
    engine::Field(t, "textHeader", &QuestNotificationPanel::textHeader);
    engine::Field(t, "textContent", &QuestNotificationPanel::textContent);
    engine::Field(t, "buttonContinue", &QuestNotificationPanel::buttonContinue);
    engine::Field(t, "buttonExit", &QuestNotificationPanel::buttonExit);
    engine::Field(t, "symbolsPerSecond", &QuestNotificationPanel::symbolsPerSecond);
}

void QuestNotificationPanel::Awake() {
    AbstractPanel::Awake();
    if (buttonContinue)
        buttonContinue->onClick.AddListener(this, &QuestNotificationPanel::OnContinueClick);
    if (buttonExit)
        buttonExit->onClick.AddListener(this, &QuestNotificationPanel::OnExitClick);
    if (textHeader)
        textHeader->SetText("");
    SetContentText("");
}

std::vector<std::string> QuestNotificationPanel::SplitPages(const std::string& content) {
    std::string text;
    text.reserve(content.size());
    // Real line breaks become the separator, so a single search below finds both kinds.
    for (char c : content) {
        if (c == '\n')
            text += Separator;
        else
            text += c;
    }
    std::vector<std::string> result;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find(Separator, start);
        const size_t stop = end == std::string::npos ? text.size() : end;
        // Two separators in a row give an empty piece, which is dropped: for ab, two separators
        // and cd, the pieces are 0 to 2, 4 to 4 and 6 to 8, leaving the pages ab and cd.
        if (stop > start)
            result.push_back(text.substr(start, stop - start));
        if (end == std::string::npos)
            break;
        start = end + Separator.size();
    }
    return result;
}

void QuestNotificationPanel::SetText(const std::string& name, const std::string& content,
                                     std::function<void()> closeAction) {
    if (textHeader)
        textHeader->SetText(name);
    SetContent(content);
    // With no pages nothing is typed, and the first Continue closes the dialog.
    ShowNextPage();
    close = std::move(closeAction);
}

void QuestNotificationPanel::SetContent(const std::string& content) {
    // Stopped before the text is cleared, or the old routine would go on writing its page over the
    // new content.
    StopCoroutine(typing);
    typing = {};
    SetContentText("");
    currentPage.clear();
    pages.clear();
    if (!content.empty())
        pages = SplitPages(content);
}

bool QuestNotificationPanel::ShowNextPage() {
    if (pages.empty())
        return false;
    currentPage = pages.front();
    pages.erase(pages.begin());
    StopCoroutine(typing);
    // The routine takes the page by value, so it does not depend on currentPage while suspended.
    typing = StartCoroutine(TypePage(currentPage));
    return true;
}

engine::IEnumerator QuestNotificationPanel::TypePage(std::string page) {
    SetContentText("");
    // 20 symbols per second give a wait of 0.05 seconds; zero or a negative setting counts as 1,
    // which avoids a division by zero.
    const float wait = 1.0f / static_cast<float>(std::max(1, symbolsPerSecond));
    std::string shown;
    for (size_t i = 0; i < page.size();) {
        // Whole characters are added, so the text never shows half of a multi-byte one. The limit
        // keeps a character cut off at the end from running past the page.
        const size_t length = std::min(CharacterLength(static_cast<unsigned char>(page[i])), page.size() - i);
        shown.append(page, i, length);
        i += length;
        SetContentText(shown);
        // The wait also follows the last character, so a Continue in that moment still counts as
        // completing the page.
        co_yield engine::WaitForSecondsRealtime{wait};
    }
}

bool QuestNotificationPanel::StopTyping() {
    if (!typing.IsRunning())
        return false;
    StopCoroutine(typing);
    typing = {};
    SetContentText(currentPage);
    return true;
}

void QuestNotificationPanel::OnContinueClick() {
    if (StopTyping())
        return;
    if (!ShowNextPage())
        Close();
}

void QuestNotificationPanel::Close() {
    StopTyping();
    // One close per SetText: a second click on a dialog left open runs nothing.
    std::function<void()> action = std::move(close);
    // Cleared before the call, so that an action which calls SetText on this dialog again does not
    // lose its new close action.
    close = nullptr;
    if (action)
        action();
}

void QuestNotificationPanel::SetContentText(const std::string& text) {
    if (textContent)
        textContent->SetText(text);
}

}  // namespace game
