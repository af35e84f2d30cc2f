/*
 * Checks the more-games icon, which offers an update in the menu, fetches its picture and opens
 * store links. The icons read their data from the ads manager's list: entry 0 describes the game
 * itself, and an icon's id selects the entry it advertises. The manager is created once and
 * survives scene changes, while the popup objects are made anew for each scene. Data must be
 * filled in before an icon is made, because the icon reads it as it starts.
 */
#include <gtest/gtest.h>

#include "engine/render/ImageDownload.h"
#include "engine/ui/Image.h"
#include "game/core/startup/AdsManager.h"
#include "game/core/startup/MoregameAnim.h"
#include "tests/game/core/startup/StartupTest.h"

using namespace engine;
using namespace game;

namespace startuptest {
namespace {

class MoregameAnimTest : public StartupTest {
protected:
    MoregameAnimTest() {
        ads = Make("ads")->AddComponent<AdsManager>();
        EnterScene("Menu");
    }

    // The popup's objects live in the scene entered.
    void EnterScene(const std::string& name) {
        // Replacing the scene destroys the objects of the old one, so every pointer below has to
        // be assigned again.
        runtime.ReplaceActiveScene(name, 1);
        player = Make("player");
        popup = Make("popup");
        update = Make("update");
        later = Make("later");
        for (GameObject* o : {popup, update, later})
            o->SetActive(false);
    }

    MoregameAnim* MakeIcon(int id, int version = 5) {
        GameObject* object = Make("icon");
        // Inactive while the fields are filled, so the icon sees its id, version and buttons when
        // it wakes. The Step at the end lets it start.
        object->SetActive(false);
        auto* icon = object->AddComponent<MoregameAnim>();
        icon->id = id;
        icon->_versionGame = version;
        icon->_player = player;
        icon->_popupUpdate = popup;
        icon->_btUpdate = update;
        icon->_btLater = later;
        icon->_icon = Make("image")->AddComponent<Image>();
        object->SetActive(true);
        Step();
        return icon;
    }

    // Entry 0 carries the newest version in title and the forced-update mark in cover. Entry 1 has
    // a space in its package name, which a link has to escape.
    void Data(const std::string& title, const std::string& cover) {
        ads->_listMoregame.apps = {{"com.city", title, "", "", cover},
                                   {"com.other app", "", "", "http://i/1.png", ""}};
    }

    std::vector<bool> Shown() const {
        return {popup->activeSelf(), player->activeSelf(), update->activeSelf(), later->activeSelf()};
    }

    AdsManager* ads = nullptr;
    GameObject *player = nullptr, *popup = nullptr, *update = nullptr, *later = nullptr;
};

TEST_F(MoregameAnimTest, TheUpdatePopupOfTheMenu) {
    struct Case {
        std::string title, cover;
        std::vector<bool> shown;  // popup, player, update button, later button
    };
    // The icon's version is 5. Title "6" is newer, so the popup replaces the player, and cover "1"
    // takes the later button away. Title "5" is not newer, so the popup stays off although its
    // buttons are set. "six" is no number and changes nothing. A cover that is no number counts as
    // optional.
    const Case cases[] = {
        {"6", "0", {true, false, true, true}},    {"6", "1", {true, false, true, false}},
        {"5", "0", {false, true, true, true}},    {"six", "1", {false, true, false, false}},
        {"6", "soon", {true, false, true, true}},
    };
    for (const auto& c : cases) {
        Data(c.title, c.cover);
        // The cases share these objects, so each one starts again from the state before the check.
        player->SetActive(true);
        for (GameObject* o : {popup, update, later})
            o->SetActive(false);
        MakeIcon(1);
        EXPECT_EQ(Shown(), c.shown) << c.title << " " << c.cover;
    }
}

TEST_F(MoregameAnimTest, NoUpdateCheckWithoutDataOutsideTheMenuOrForOtherIcons) {
    MakeIcon(1);  // empty list
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false}));
    Data("9", "1");
    MakeIcon(2);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false}));
    EnterScene("SmallCity (Simple)");
    MakeIcon(1);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false}));
}

TEST_F(MoregameAnimTest, TheIconComesFromItsEntryAndClicksOpenTheStore) {
    Data("1", "0");
    std::vector<std::string> fetched;
    // Stands in for the network and records what is asked for. The picture is wider than it is
    // high, so swapped sides would show in the sprite's size.
    ImageDownloader::SetFetcher([&](const std::string& url) {
        fetched.push_back(url);
        return ImageDownloader::Result{std::make_shared<Texture2D>(64, 32), {}};
    });
    MoregameAnim* icon = MakeIcon(1);
    Step();
    EXPECT_EQ(fetched, (std::vector<std::string>{"http://i/1.png"}));
    // The package name is stored as it came. The space becomes %20 only when the link is built.
    EXPECT_EQ(icon->_pkn, "com.other app");
    Sprite* sprite = icon->_icon->sprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect().width, 64.0f);
    EXPECT_EQ(sprite->rect().height, 32.0f);
    EXPECT_EQ(sprite->pivot(), Vector2(0.0f, 0.0f));
    EXPECT_TRUE(log.Contains(LogType::Log, "Lay dc data anh"));

    icon->ClickMe();
    EXPECT_EQ(
        Application::openedURLs().back(),
        "https://play.google.com/store/apps/details?id=com.other%20app&referrer=utm_source%Kestra7_moreGame");
    // The update link uses entry 0, the game itself, and not the entry this icon advertises.
    icon->ClickUpdate();
    EXPECT_EQ(Application::openedURLs().back(), "market://details?id=com.city");
    // Puts popup and player into the state of an open offer, so that declining has something to
    // reverse.
    popup->SetActive(true);
    player->SetActive(false);
    icon->ClickLater();
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_TRUE(player->activeSelf());
}

TEST_F(MoregameAnimTest, AnIconThatCannotBeFetchedStaysAsItIsAndAMissingEntryFetchesNothing) {
    Data("1", "0");
    // This icon is made before a fetcher is set, so its download fails. That costs one warning and
    // leaves the picture empty.
    MoregameAnim* offline = MakeIcon(1);
    Step();
    EXPECT_EQ(offline->_icon->sprite(), nullptr);
    EXPECT_EQ(log.Count(LogType::Warning), 1);

    int fetches = 0;
    ImageDownloader::SetFetcher([&](const std::string&) {
        ++fetches;
        return ImageDownloader::Result{};
    });
    // The list has two entries, so id 5 finds none: no download is started and the package name
    // stays empty.
    MoregameAnim* missing = MakeIcon(5);
    Step();
    EXPECT_EQ(fetches, 0);
    EXPECT_EQ(missing->_pkn, "");
}

}  // namespace
}  // namespace startuptest
