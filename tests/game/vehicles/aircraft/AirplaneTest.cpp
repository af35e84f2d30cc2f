// The content's airplane on open ground: the player boards it (its enter and leave messages carry it), taxis
// on its wheels, takes off on full throttle, and a plane flown out of the scene's borders is warned with the
// countdown and put back where it started; its engine, wind, propeller and exhaust follow the flight; the
// inputs' limits; the crime reporter's once-only wanted level.
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/core/services/MessageID.h"
#include "game/core/world/SceneBorders.h"
#include "game/player/status/CrimeManager.h"
#include "game/vehicles/aircraft/AirplaneAudio.h"
#include "game/vehicles/aircraft/AirplaneBordersChecker.h"
#include "game/vehicles/aircraft/AirplaneController.h"
#include "game/vehicles/aircraft/AirplaneCrimeReporter.h"
#include "game/vehicles/aircraft/AirplaneJetEffect.h"
#include "game/vehicles/aircraft/AirplaneManager.h"
#include "game/vehicles/aircraft/AirplanePropellerAnimator.h"
#include "game/vehicles/drivers/AirplaneDriver.h"
#include "tests/game/vehicles/SeatedVehicleScene.h"

using namespace engine;

namespace vehicletest {
namespace {

// Seats the player in the content's airplane inside a bordered area. A test that flies calls
// SetUpPlane() first; until then the pointers below are null. The scene's objects own what they
// point to.
class AirplaneTest : public SeatedVehicleScene {
protected:
    // Returns void because the ASSERT macros need it. The borders and the checker with its
    // subscriptions are in place before the plane, so no border message is missed, and the plane
    // comes before the player, who is placed by its handle.
    void SetUpPlane(const Bounds& area) {
        auto* borders = Make("Borders")->AddComponent<game::SceneBorders>();
        // Centre and size: 800 across reaches 400 to each side of the origin, and a height of 400
        // around 100 spans -100 to 300.
        borders->borders.Bounds = area;
        checker = Make("Checker")->AddComponent<game::AirplaneBordersChecker>();
        // The callback keeps the pointer, not the loop variable; it points at the message id
        // itself, which outlives the loop.
        for (const std::string* id :
             {&game::MessageID::Airplane::BorderLeave, &game::MessageID::Airplane::BorderEnter})
            game::ServiceLocator::SubscibeMessage(
                *id, checker, game::Messages::Callback(checker, [this, id](Object*, const MessageArg&) {
                    borderMessages.push_back(*id);
                }));
        plane = MakeCar("Airplane", {0, 0, 0}, 0);
        ASSERT_NE(plane, nullptr);
        controller = plane->GetComponent<game::AirplaneController>();
        manager = plane->GetComponent<game::AirplaneManager>();
        ASSERT_TRUE(controller && manager);
        PlayerAtHandle(plane);
        driver = player->GetComponent<game::AirplaneDriver>();
        // Boarding goes straight through the driver, without a key press; the step after it lets
        // the boarded state take effect before a test looks at it.
        ASSERT_TRUE(driver->Runnable(false));
        driver->Run(false, false, false);
        Step(kFrame);
    }

    GameObject* plane = nullptr;
    game::AirplaneController* controller = nullptr;
    game::AirplaneManager* manager = nullptr;
    game::AirplaneDriver* driver = nullptr;
    game::AirplaneBordersChecker* checker = nullptr;
    // Ids in the order they arrived, so the last entry tells on which side of the borders the
    // plane was last reported.
    std::vector<std::string> borderMessages;
};

TEST_F(AirplaneTest, ItTaxisTakesOffAndIsBroughtBackFromBeyondTheBorders) {
    SetUpPlane(Bounds({0, 100, 0}, {800, 400, 800}));
    ASSERT_TRUE(driver->Running());
    EXPECT_TRUE(manager->IsActive());
    EXPECT_TRUE(controller->IsActive());
    EXPECT_EQ(ActivePanel(), game::PanelType::Airplane);
    const Vector3 start = plane->transform()->position();

    const float yaw = Yaw(plane->transform());
    Hold(KeyCode::D, 1.0f);
    EXPECT_GT(Yaw(plane->transform()) - yaw, 10.0f) << "the stick turns it on its wheels";
    // The same time on the opposite key has to undo the turn, which also points the plane along
    // its first heading for the take-off run.
    Hold(KeyCode::A, 1.0f);
    EXPECT_NEAR(Yaw(plane->transform()), yaw, 2.0f);

    // W stays down from here through the take-off, the border crossing and the return.
    Press(KeyCode::W);
    EXPECT_TRUE(Until([&] { return plane->transform()->position().y > 3.0f; }, 12.0f));
    // Measured in a straight line from the start, so it includes the 3 m of height.
    const float run = (plane->transform()->position() - start).magnitude();
    EXPECT_GT(run, 20.0f);
    EXPECT_LT(run, 190.0f) << "off the ground within the city's runway";
    EXPECT_GT(controller->Throttle, 0.99f);

    // North out of the 400 m half-width: warned with the countdown, and put back 10 s later.
    EXPECT_TRUE(Until([&] { return checker->Countdown() > 0.0f; }, 30.0f));
    ASSERT_EQ(borderMessages.size(), 1u);
    EXPECT_EQ(borderMessages[0], game::MessageID::Airplane::BorderLeave);
    // The 10 s countdown plus half a second of margin. Until() looks at the position every frame,
    // which catches the plane at its start before the throttle, still held, carries it off again.
    EXPECT_TRUE(Until([&] { return (plane->transform()->position() - start).magnitude() < 0.5f; }, 10.5f));
    Step(kFrame);
    Step(kFrame);
    // Two frames give the checker time to notice that the plane is inside again.
    EXPECT_EQ(borderMessages.back(), game::MessageID::Airplane::BorderEnter);
    Release(KeyCode::W);

    driver->Stop();
    Step(kFrame);
    Step(kFrame);
    EXPECT_FALSE(driver->Running());
    EXPECT_FALSE(controller->IsActive());
    EXPECT_EQ(controller->Throttle, 0.0f);
}

TEST_F(AirplaneTest, ItsEngineWindPropellerAndExhaustFollowTheFlight) {
    SetUpPlane(Bounds({0, 100, 0}, {800, 400, 800}));
    auto* audio = plane->GetComponent<game::AirplaneAudio>();
    auto* propeller = plane->GetComponent<game::AirplanePropellerAnimator>();
    ASSERT_TRUE(audio && audio->m_EngineAudio && audio->m_WindAudio && propeller);
    // Three textures of the test's own, so that the one on the blur disc can be told by its
    // pointer: state 2 has to show blurs[2].
    std::vector<std::shared_ptr<Texture2D>> blurs;
    for (int i = 0; i < 3; ++i)
        blurs.push_back(std::make_shared<Texture2D>(2, 2));
    propeller->m_PropellorBlurTextures = blurs;
    GameObject* exhaust = Make("Exhaust");
    exhaust->transform()->SetParent(plane->transform(), false);
    auto* flame = exhaust->AddComponent<ParticleSystem>();
    // These are the full-throttle looks. The effect scales from them, so they are set before its
    // first frame: lifetime runs from 0 at idle to 2, size from 0.3 to 1.
    flame->main().startLifetime = 2.0f;
    flame->main().startSize = 1.0f;
    exhaust->AddComponent<game::AirplaneJetEffect>()->minColour = Color::black;
    Step(kFrame);
    EXPECT_TRUE(audio->IsRunning());
    EXPECT_TRUE(audio->m_EngineAudio->isPlaying() && audio->m_WindAudio->isPlaying());
    // The pitch also grows by 0.002 per unit of forward speed, so the tolerance leaves room for a
    // slow roll of up to 5.
    EXPECT_NEAR(audio->m_EngineAudio->pitch(), 0.4f, 0.01f) << "idle pitch";
    EXPECT_EQ(flame->main().startLifetime, 0.0f) << "no flame at idle";
    EXPECT_NEAR(flame->main().startSize, 0.3f, 1e-4f);
    EXPECT_TRUE(propeller->ModelShown());

    const Quaternion blades = propeller->m_PropellorModel->localRotation();
    Press(KeyCode::W);
    EXPECT_TRUE(Until([&] { return controller->Throttle >= 1.0f; }, 3.0f));
    // One more frame, so that sound, flame and propeller have all seen the full throttle.
    Step(kFrame);
    // At a forward speed of 50 this would be 2.0 + 0.1 = 2.1; the wind below depends on the body's
    // whole speed instead, 0.2 + 0.2 = 0.4 at 50.
    EXPECT_NEAR(audio->m_EngineAudio->pitch(), 2.0f + controller->ForwardSpeed * 0.002f, 0.01f);
    EXPECT_NEAR(audio->m_EngineAudio->volume(), 1.0f, 0.01f);
    const float speed = plane->GetComponent<Rigidbody>()->velocity().magnitude();
    EXPECT_NEAR(audio->m_WindAudio->pitch(), 0.2f + speed * 0.004f, 0.01f);
    EXPECT_NEAR(flame->main().startLifetime, 2.0f, 1e-4f);
    EXPECT_NEAR(flame->main().startSize, 1.0f, 1e-4f);
    EXPECT_FALSE(propeller->ModelShown()) << "the blurred disc at full throttle";
    EXPECT_EQ(propeller->BlurState(), 2);
    EXPECT_EQ(propeller->m_PropellorBlur->GetComponent<Renderer>()->material()->mainTexture(), blurs[2]);
    // Opposite quaternions stand for the same rotation, hence the absolute value. Below 0.9999 the
    // blades have turned by more than about 1.6 degrees, even though the model is hidden.
    EXPECT_LT(std::abs(Quaternion::Dot(blades, propeller->m_PropellorModel->localRotation())), 0.9999f)
        << "spinning";
    Release(KeyCode::W);

    // No frame passes between the key's release and the stop, so the throttle cannot fall first
    // and shrink the flame, whose last look is checked below.
    driver->Stop();
    Step(kFrame);
    Step(kFrame);
    EXPECT_FALSE(audio->IsRunning());
    EXPECT_FALSE(audio->m_EngineAudio->isPlaying() || audio->m_WindAudio->isPlaying());
    EXPECT_TRUE(propeller->ModelShown()) << "still blades on the parked plane";
    EXPECT_NEAR(flame->main().startLifetime, 2.0f, 1e-4f) << "the exhaust keeps its last look";
}

TEST_F(AirplaneTest, InputsAreClampedAndTheThrottleRisesAtItsRate) {
    SetUpPlane(Bounds({0, 100, 0}, {800, 400, 800}));
    controller->m_ThrottleChangeSpeed = 0.3f;
    // Each call adds 0.3 * 0.02 = 0.006, so 50 calls make one second and 0.3. An input of 5 counts
    // as 1; unclamped it would have reached the limit of 1 already.
    for (int i = 0; i < 50; ++i)
        controller->Move(5, -5, 5, 5, false);
    EXPECT_EQ(controller->RollInput, 1.0f);
    EXPECT_EQ(controller->PitchInput, -1.0f);
    EXPECT_NEAR(controller->Throttle, 0.3f, 0.01f) << "0.3 a second";
    // 500 calls would add 3.0, far past the top, so this checks that the throttle stops at exactly
    // 1.
    for (int i = 0; i < 500; ++i)
        controller->Move(0, 0, 0, 1, false);
    EXPECT_EQ(controller->Throttle, 1.0f);
}

TEST_F(AirplaneTest, TheCrimeReporterRaisesTheWantedLevelOnceWithinFiveStars) {
    auto* crime = Make("Crime")->AddComponent<game::CrimeManager>();
    crime->criminalityTresholds = {100, 300, 600, 1000, 1500};
    GameObject* holder = Make("Reported");
    // Inactive while it is put together, so that the 9 stars are already set when activation
    // clamps them.
    holder->SetActive(false);
    auto* hub = holder->AddComponent<game::VehicleComponents>();
    auto* reporter = holder->AddComponent<game::AirplaneCrimeReporter>();
    reporter->numberOfStars = 9;
    holder->SetActive(true);
    EXPECT_EQ(reporter->numberOfStars, 5) << "clamped to the wanted level's stars";
    reporter->numberOfStars = 3;
    auto enter = [&] {
        // The message carries the hub on the reporter's own object, as boarding would, so neither
        // a plane nor a player is needed.
        game::ServiceLocator::SendMessage(game::MessageID::Airplane::Enter, nullptr, Ref<Object>(hub));
    };
    enter();
    // Three stars: 720 lies above the third threshold of 600 and below the fourth of 1000.
    EXPECT_FLOAT_EQ(crime->CriminalityValue(), 720.0f);
    enter();
    EXPECT_FLOAT_EQ(crime->CriminalityValue(), 720.0f) << "once per airplane";
}

}  // namespace
}  // namespace vehicletest
