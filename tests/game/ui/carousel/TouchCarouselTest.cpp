/*
 * Queues finger events against a row of four articles and checks which finger is followed, how far
 * the row moves and which article ends up focused. The touch components sit on one object and the
 * row's components on another, with a shop view that is told of the focused article. Input reaches
 * them only through Frame, which queues events and then advances the game by one step, so the
 * split of events over frames sets the finger's speed. The row's place is read back from its
 * transform as a float index, which shows drags and snaps in units of articles.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Screen.h"
#include "engine/ui/UI.h"
#include "game/ui/carousel/FocusedShopItemAnimation.h"
#include "game/ui/carousel/MoveToAnimation.h"
#include "game/ui/carousel/SlideGestureController.h"
#include "game/ui/carousel/SliderControl.h"
#include "game/ui/carousel/SliderController.h"
#include "game/ui/carousel/TouchDistanceController.h"
#include "game/ui/carousel/TouchEventDispatcher.h"
#include "game/ui/carousel/UILayerTester.h"
#include "game/ui/shops/AbstractShopItemView.h"
#include "tests/game/core/GameTest.h"
#include "tests/game/ui/TestArticle.h"

using namespace engine;
using Gesture = game::SlideGestureController::Gesture;

namespace uitest {

// Frames of 0.25 s on an 800 x 600 screen of 160 dots per inch: a finger moving 200 pixels in one frame
// moves at exactly 5 inches per second.
class TouchCarouselTest : public coretest::GameTest {
protected:
    TouchCarouselTest() : input(InputSystem::Of(runtime)) {
        Screen::SetResolution(800, 600);
        Screen::SetDpi(160.0f);
        GameObject* ui = Make("UI Root");
        ui->AddComponent<UIRoot>();
        ui->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
        ui->transform()->SetPosition({0, 100, 0});
        // A button in the bottom-left corner of the screen, on the UI layer.
        GameObject* button = Make("Back Button", ui);
        button->SetLayer(UIRoot::kLayer);
        // World units map to pixels through the root's scale of 0.01 around its centre at (0,
        // 100): -3.5 and -2.5 units from the centre are -350 and -250 pixels from (400, 300), so
        // the button covers the finger position (50, 50) used below.
        button->transform()->SetPosition({-3.5f, 97.5f, 0.0f});
        button->AddComponent<BoxCollider>()->SetSize({1.0f, 1.0f, 0.2f});

        GameObject* touches = Make("Touches");
        touches->AddComponent<game::UILayerTester>();
        dispatcher = touches->AddComponent<game::TouchEventDispatcher>();
        distance = touches->AddComponent<game::TouchDistanceController>();
        gestures = touches->AddComponent<game::SlideGestureController>();

        view = Make("Gun Shop View")->AddComponent<game::AbstractShopItemView>();

        // The articles are under the row before the slider components are added, so they are there
        // however early those look for them.
        row = Make("Carousel");
        row->transform()->SetPosition({0, 0, 10});
        for (int i = 0; i < 4; ++i)
            articles.push_back(Make("Gun " + std::to_string(i), row)->AddComponent<TestArticle>());
        row->AddComponent<game::MoveToAnimation>();
        slider = row->AddComponent<game::SliderControl>();
        controller = row->AddComponent<game::SliderController>();
    }

    // Events are queued before the step, so they are handled within this frame. Passing two events
    // in one call would put them in the same frame, with no time between them.
    void Frame(std::initializer_list<InputEvent> events = {}) {
        for (const auto& e : events)
            input.Queue(e);
        Step(0.25f);
    }
    // The row's position as a float index along its slots.
    float RowIndex() const { return -row->transform()->position().x / 20.0f; }
    // Frames until the snap has ended.
    void Settle() {
        // Twenty frames are 5 seconds of game time, far more than a snap needs; a slower snap
        // would need a higher count.
        for (int i = 0; i < 20; ++i)
            Frame();
    }

    InputSystem& input;
    game::TouchEventDispatcher* dispatcher;
    game::TouchDistanceController* distance;
    game::SlideGestureController* gestures;
    game::AbstractShopItemView* view;
    GameObject* row;
    std::vector<TestArticle*> articles;
    game::SliderControl* slider;
    game::SliderController* controller;
};

TEST_F(TouchCarouselTest, AFingerOnTheInterfaceIsNotFollowedAndASecondFingerIsIgnored) {
    Frame();
    Frame({InputEvent::FingerDown(0, {50, 50})});  // on the back button
    EXPECT_FALSE(dispatcher->isPressed());
    // Finger 0 is still down on the button, and that must not keep a later finger on free screen
    // from being followed.
    Frame({InputEvent::FingerDown(1, {400, 300})});
    EXPECT_TRUE(dispatcher->isPressed());
    EXPECT_EQ(dispatcher->touchId(), 1);
    Frame({InputEvent::FingerDown(2, {600, 300})});
    // Finger 2 travels 400 of 800 pixels, which at the glued speed of 2 would shift the row by a
    // whole article if it counted.
    Frame({InputEvent::FingerMove(2, {200, 300})});
    EXPECT_EQ(dispatcher->touchId(), 1);
    EXPECT_FLOAT_EQ(distance->GetDistance().x, 0.0f);  // only the followed finger counts
    EXPECT_FLOAT_EQ(RowIndex(), 0.0f);
    Frame({InputEvent::FingerUp(1, {400, 300})});
    // Fingers 0 and 2 are still down here, but the dispatcher does not pass the touch on to one of
    // them.
    EXPECT_FALSE(dispatcher->isPressed());
    EXPECT_FALSE(distance->Touched());
}

TEST_F(TouchCarouselTest, ACancelledFingerIsLetGoSoTheNextOneIsFollowed) {
    int ups = 0;
    // The event is bound to an object and a member function, so the counter lives in a component.
    // It gets its pointer after AddComponent and before it is subscribed.
    struct Listener : MonoBehaviour {
        int* ups = nullptr;
        void On(const Touch&) { ++*ups; }
    };
    auto* listener = Make("listener")->AddComponent<Listener>();
    listener->ups = &ups;
    dispatcher->onTouchUp.Add(listener, &Listener::On);
    Frame();
    Frame({InputEvent::FingerDown(3, {400, 300})});
    ASSERT_TRUE(dispatcher->isPressed());
    // A cancel is reported through the same event as a normal release, and once, so listeners need
    // no separate path for it.
    Frame({InputEvent::FingerCancel(3)});
    EXPECT_FALSE(dispatcher->isPressed());
    EXPECT_EQ(ups, 1);
    Frame();
    Frame({InputEvent::FingerDown(4, {300, 300})});
    EXPECT_TRUE(dispatcher->isPressed());
    EXPECT_EQ(dispatcher->touchId(), 4);
}

TEST_F(TouchCarouselTest, AReleaseIsAFlickFromFiveInchesPerSecond) {
    std::vector<Gesture> seen;
    struct Listener : MonoBehaviour {
        std::vector<Gesture>* seen = nullptr;
        void On(Gesture g) { seen->push_back(g); }
    };
    auto* listener = Make("listener")->AddComponent<Listener>();
    listener->seen = &seen;
    gestures->OnGesture.Add(listener, &Listener::On);
    controller->SetEnabled(false);  // keep the row out of it
    // The limit is inclusive and the sign gives the direction: 199 pixels are 1.24375 inches, or
    // 4.975 inches per second, which is just too slow.
    for (float dx : {200.0f, -200.0f, 199.0f, -199.0f}) {
        Frame({InputEvent::FingerDown(0, {400, 300})});
        Frame({InputEvent::FingerMove(0, {400 + dx, 300})});
        // The finger lifts where it already was, a frame after the move. The release frame itself
        // has no movement, so the speed has to come from the frame before.
        Frame({InputEvent::FingerUp(0, {400 + dx, 300})});
    }
    EXPECT_EQ(seen,
              (std::vector<Gesture>{Gesture::SlideRight, Gesture::SlideLeft, Gesture::Stay, Gesture::Stay}));
}

TEST_F(TouchCarouselTest, DraggingFollowsTheFingerAndAFlickStepsToTheNextArticle) {
    // The row makes its initial jump on the second frame, so two idle frames get that out of the
    // way before the finger goes down.
    Frame();
    Frame();
    EXPECT_EQ(slider->GetFocusedItem(), articles[0]);
    Frame({InputEvent::FingerDown(0, {700, 300})});
    Frame({InputEvent::FingerMove(0, {650, 300})});  // slowly: 50 px in a quarter second
    // 50 px of 800 at a glued speed of 2: an eighth of an article.
    EXPECT_NEAR(RowIndex(), 0.125f, 1e-4f);
    Frame({InputEvent::FingerMove(0, {450, 300})});  // a flick to the left at exactly 5 inches per second
    // The drag is measured from where the finger went down: 250 of 800 pixels, times 2, gives
    // 0.625. Moving left raises the index because the row's x becomes more negative.
    EXPECT_NEAR(RowIndex(), 0.625f, 1e-4f);
    Frame({InputEvent::FingerUp(0, {450, 300})});
    Settle();
    EXPECT_NEAR(RowIndex(), 1.0f, 1e-4f);
    EXPECT_EQ(slider->currentIndex, 1);
    EXPECT_EQ(slider->GetFocusedItem(), articles[1]);
    EXPECT_TRUE(articles[1]->Focused());
    EXPECT_FALSE(articles[0]->Focused());
    // The shop view has to agree with the slider, as it holds its own reference to the focused
    // article.
    EXPECT_EQ(view->focusedItem.get(), articles[1]);
}

TEST_F(TouchCarouselTest, PastTheEndTheRowMovesAQuarterAndReturnsOnRelease) {
    Frame();
    Frame({InputEvent::FingerDown(0, {400, 300})});
    // Two moves of 100 pixels run at 2.5 inches per second each, below the flick limit, so the
    // release is no slide gesture.
    Frame({InputEvent::FingerMove(0, {500, 300})});
    Frame({InputEvent::FingerMove(0, {600, 300})});  // a slow drag to the right: index -0.5, damped
    EXPECT_NEAR(RowIndex(), -0.125f, 1e-4f);
    Frame({InputEvent::FingerUp(0, {600, 300})});
    Settle();
    EXPECT_NEAR(RowIndex(), 0.0f, 1e-4f);
}

TEST_F(TouchCarouselTest, ATapWithoutMovementSettlesBackOnTheCurrentArticle) {
    // The index is set before the first frame, so the initial jump takes the row here. A start
    // away from 0 also shows a tap that wrongly sends the row back to the first article.
    slider->currentIndex = 2;
    Frame();
    Frame();
    EXPECT_NEAR(RowIndex(), 2.0f, 1e-4f);
    // A quick tap: up in the frame after down, before any drag frame.
    Frame({InputEvent::FingerDown(0, {400, 300})});
    Frame({InputEvent::FingerUp(0, {400, 300})});
    Settle();
    EXPECT_NEAR(RowIndex(), 2.0f, 1e-4f);
    // A held tap.
    Frame({InputEvent::FingerDown(0, {400, 300})});
    // Two frames with the finger held still run the drag with a distance of zero, which must leave
    // the row at index 2.
    Frame();
    Frame();
    Frame({InputEvent::FingerUp(0, {400, 300})});
    Settle();
    EXPECT_NEAR(RowIndex(), 2.0f, 1e-4f);
    EXPECT_EQ(slider->GetFocusedItem(), articles[2]);
}

TEST_F(TouchCarouselTest, TheSecondFrameJumpsToTheSelectedArticle) {
    articles[3]->selected = true;
    Frame();
    // The first frame leaves the row where it was placed; the selection takes effect one frame
    // later, without a visible slide through articles 1 and 2.
    EXPECT_NEAR(RowIndex(), 0.0f, 1e-4f);
    Frame();
    EXPECT_NEAR(RowIndex(), 3.0f, 1e-4f);
    EXPECT_EQ(view->focusedItem.get(), articles[3]);
}

TEST_F(TouchCarouselTest, TheTargetIndexRoundsByDirectionWithinTheRow) {
    struct Case {
        float floatIndex;
        game::ItemSliderDirection direction;
        int expected;
    };
    // Left rounds down and Right rounds up, so 1.2 gives 1 or 2. Auto takes the nearest index and
    // a tie goes to the even one, so 1.5 and 2.5 both give 2. The result is then kept within 0 to
    // 3: -0.4 would round down to -1, and 3.3 up to 4.
    const Case cases[] = {
        {1.2f, game::ItemSliderDirection::Left, 1},  {1.2f, game::ItemSliderDirection::Right, 2},
        {1.5f, game::ItemSliderDirection::Auto, 2},  {2.5f, game::ItemSliderDirection::Auto, 2},
        {-0.4f, game::ItemSliderDirection::Left, 0}, {3.3f, game::ItemSliderDirection::Right, 3},
    };
    for (const Case& c : cases) {
        // GetTargetIndex works from the last stored float index, so the cases need no frames or
        // finger.
        slider->lastFloatIndex = c.floatIndex;
        EXPECT_EQ(slider->GetTargetIndex(c.direction), c.expected) << c.floatIndex;
    }
}

TEST_F(TouchCarouselTest, AFocusedArticleTurnsAndTurnsBackWhenItLosesTheFocus) {
    auto* spin = articles[1]->gameObject()->AddComponent<game::FocusedShopItemAnimation>();
    articles[1]->SetFocused(true);
    Frame();  // starts running
    Frame();
    Frame();  // two frames of 20 degrees per second
    EXPECT_NEAR(Quaternion::Angle(articles[1]->transform()->localRotation(), Quaternion::identity), 10.0f,
                1e-3f);
    articles[1]->SetFocused(false);
    Frame();  // stops running
    Frame();  // 100 degrees per second back
    // One frame at 100 degrees per second covers 25 degrees, more than the 10 to undo, so the turn
    // has to stop at the rest pose and not swing past it.
    EXPECT_NEAR(Quaternion::Angle(articles[1]->transform()->localRotation(), Quaternion::identity), 0.0f,
                1e-2f);
    (void)spin;
}

}  // namespace uitest
