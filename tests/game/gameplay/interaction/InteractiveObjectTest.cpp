/*
 * Checks how interactive objects react and how the sensor chooses the one the player can use.
 * Objects are placed on the z axis with the player at the origin, so in most tests an object's z
 * is its distance. The sensor holds registered objects, and a scan sets its current one, which
 * Current() turns into a name. Reactions and event subscribers write into one shared list, so
 * their order can be compared as a whole.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "game/core/services/Tags.h"
#include "game/gameplay/interaction/InteractiveObject.h"
#include "game/gameplay/interaction/InteractiveObjectSensor.h"
#include "game/player/character/PlayerMonitor.h"
#include "tests/game/core/GameTest.h"

using namespace engine;
using game::InteractiveObject;
using game::InteractiveObjectSensor;

namespace gameplaytest {

// Records its own reactions, and those of the Interaction subscribers, in one list.
class Recorder : public InteractiveObject {
public:
    // Points to the fixture's list and is used without a check, so it must be set before
    // Initialize or Interact; MakeObject does that.
    std::vector<std::string>* calls = nullptr;

protected:
    void OnInitialized() override { calls->push_back(name() + " initialized"); }
    void OnInteract() override { calls->push_back(name() + " reacts"); }
};

// A player at the origin; interactive objects are placed along the z axis.
class InteractiveObjectTest : public coretest::GameTest {
protected:
    // The tag is added to the settings before a test gives it to an object.
    InteractiveObjectTest() { runtime.settings().AddTag(game::Tags::Interaction); }

    GameObject* MakePlayer() {
        player = Make("Player");
        player->SetTag(game::Tags::Player);
        return player;
    }

    // The tag is off by default, so an object is unknown to a sensor until a test registers it by
    // hand.
    Recorder* MakeObject(const std::string& name, float z, float reach = 3.0f, bool tagged = false) {
        GameObject* o = Make(name);
        if (tagged)
            o->SetTag(game::Tags::Interaction);
        o->transform()->SetPosition({0, 0, z});
        auto* object = o->AddComponent<Recorder>();
        object->interactionDistance = reach;
        object->calls = &calls;
        return object;
    }

    std::string Current(const InteractiveObjectSensor& sensor) const {
        const InteractiveObject* object = sensor.InteractiveObject();
        return object ? object->name() : "none";
    }

    GameObject* player = nullptr;
    std::vector<std::string> calls;
};

TEST_F(InteractiveObjectTest, InitializeRunsOnceAndInteractReactsBeforeEverySubscriber) {
    Recorder* atm = MakeObject("Atm", 1.0f);
    GameObject* listener = Make("Listener");
    atm->Interaction.Add({listener, [this] { calls.push_back("first"); }});
    atm->Interaction.Add({listener, [this] { calls.push_back("second"); }});
    // The second Initialize must add nothing, while each Interact repeats the full sequence: the
    // object's own reaction, then the subscribers in the order they were added.
    atm->Initialize();
    atm->Initialize();
    atm->Interact();
    atm->Interact();
    EXPECT_EQ(calls, (std::vector<std::string>{"Atm initialized", "Atm reacts", "first", "second",
                                               "Atm reacts", "first", "second"}));

    Object::DestroyImmediate(atm);
    EXPECT_FALSE(atm->Interaction.HasSubscribers());  // the object is gone, memory is freed later
}

TEST_F(InteractiveObjectTest, TheMonitorsSensorRegistersTaggedObjectsAndScansEveryThirdOfASecond) {
    MakeObject("Tagged", 2.0f, 3.0f, true);
    MakeObject("Untagged", 1.0f);  // nearer, but nobody registered it
    // Has the tag but no InteractiveObject, so the registration has to pass over it.
    Make("TaggedWithoutObject")->SetTag(game::Tags::Interaction);
    auto* monitor = MakePlayer()->AddComponent<game::PlayerMonitor>();
    InteractiveObjectSensor& sensor = monitor->interactiveObjectSensor();
    EXPECT_EQ(Current(sensor), "none");

    Step(0.1f);  // the first update scans
    EXPECT_EQ(Current(sensor), "Tagged");

    // 8 m from the object at z 2, well beyond its reach of 3 m, so only a missing scan can keep it
    // current.
    player->transform()->SetPosition({0, 0, 10});
    Step(0.1f, 3);  // 0.3 s: the answer of the last scan holds
    EXPECT_EQ(Current(sensor), "Tagged");
    // Brings the time since the first scan to 0.4 s, past the third of a second.
    Step(0.1f);  // the next scan
    EXPECT_EQ(Current(sensor), "none");
}

TEST_F(InteractiveObjectTest, AnUninitializedSensorNeverScans) {
    MakePlayer();
    InteractiveObjectSensor sensor;
    // 1 m away and registered, so an initialized sensor would pick it. Here neither Update nor a
    // direct Scan may.
    sensor.Register(MakeObject("Near", 1.0f));
    Step();
    sensor.Update();
    EXPECT_EQ(Current(sensor), "none");
    sensor.Scan();
    EXPECT_EQ(Current(sensor), "none");  // no player facade yet
}

// Each case places objects (name, distance from the player, reach) in registration order.
struct ScanCase {
    const char* label;
    std::vector<std::tuple<const char*, float, float>> objects;
    const char* expected;
};

TEST_F(InteractiveObjectTest, ScanPicksTheNearestObjectWithinItsOwnReach) {
    // The two middle cases bracket the fallback reach: with 0 or less it becomes 3 m, so 2.9 m is
    // in and 3.1 m is out. The reach is inclusive, as 4 m at a reach of 4 shows. In "a far reach
    // counts", B is nearer but 2.5 m exceeds its reach of 2, so A wins from 5 m.
    const std::vector<ScanCase> cases = {
        {"nearer wins", {{"A", 2.0f, 3.0f}, {"B", 1.0f, 3.0f}, {"C", 2.5f, 3.0f}}, "B"},
        {"equal distance goes to the later", {{"A", 2.0f, 3.0f}, {"B", 2.0f, 3.0f}}, "B"},
        {"a reach of 0 means 3 m", {{"A", 2.9f, 0.0f}}, "A"},
        {"a negative reach means 3 m", {{"A", 3.1f, -1.0f}}, "none"},
        {"beyond its own reach, even alone", {{"A", 2.5f, 2.0f}}, "none"},
        {"a far reach counts", {{"A", 5.0f, 6.0f}, {"B", 2.5f, 2.0f}}, "A"},
        {"exactly at its reach", {{"A", 4.0f, 4.0f}}, "A"},
    };
    MakePlayer();
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(c.label);
        // A new sensor for each case, so no registration carries over; the objects are destroyed
        // at the end for the same reason.
        InteractiveObjectSensor sensor;
        sensor.Initialize();
        std::vector<Recorder*> made;
        for (const auto& [name, z, reach] : c.objects) {
            made.push_back(MakeObject(name, z, reach));
            sensor.Register(made.back());
        }
        sensor.Scan();
        EXPECT_EQ(Current(sensor), c.expected);
        for (Recorder* r : made)
            Object::DestroyImmediate(r->gameObject());
        Step();
    }
}

TEST_F(InteractiveObjectTest, DestroyedAndUnregisteredObjectsAreSkipped) {
    MakePlayer();
    InteractiveObjectSensor sensor;
    sensor.Initialize();
    Recorder* near = MakeObject("Near", 1.0f);
    Recorder* far = MakeObject("Far", 2.0f);
    sensor.Register(near);
    sensor.Register(far);
    sensor.Register(near);  // twice: one removal leaves it registered
    sensor.Unregister(near);
    sensor.Scan();
    EXPECT_EQ(Current(sensor), "Near");
    sensor.Unregister(near);
    sensor.Scan();
    EXPECT_EQ(Current(sensor), "Far");

    // Registered again and then destroyed without Unregister: the scan must step over the dead
    // entry and still find the other object.
    sensor.Register(near);
    Object::Destroy(near->gameObject());
    Step();
    sensor.Scan();
    EXPECT_EQ(Current(sensor), "Far");
    Object::Destroy(far->gameObject());
    Step();
    // No scan runs after the destruction, so the sensor must notice by itself that its current
    // object is gone.
    EXPECT_EQ(Current(sensor), "none");  // the current object is gone as well
}

}  // namespace gameplaytest
