/*
 * Tests small helpers that other game code builds on: component lookups in the object tree, random
 * picks and shuffles, guarded callbacks, vector rotations and plane geometry. The lookup tests
 * build their trees with Make from the GameTest fixture and read its captured log, while the
 * others are plain tests without a scene. Helpers that use random numbers are checked by
 * properties that hold for each outcome, not by fixed results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/core/services/ActionExtensions.h"
#include "game/core/services/CollectionExtensions.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/MathHelper.h"
#include "game/core/services/Vector3Extensions.h"
#include "tests/game/core/GameTest.h"

using namespace engine;
namespace cue = game::CustomUnityExtensions;

namespace coretest {

// The error texts below contain the qualified type name, such as coretest::Part, so renaming or
// moving these classes changes the expected messages.
class Part : public MonoBehaviour {};
class Other : public MonoBehaviour {};

using LookupTest = GameTest;

TEST_F(LookupTest, SafeLookupsLogWhatTheyMiss) {
    GameObject* root = Make("Car");
    GameObject* door = Make("Door", root);
    auto* part = root->AddComponent<Part>();

    EXPECT_EQ(cue::GetComponentSafe<Part>(root), part);
    // Part sits on the parent, so this lookup has to miss: it looks at the given object and does
    // not climb.
    EXPECT_EQ(cue::GetComponentSafe<Part>(door), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "Component 'coretest::Part' not found on game object with name 'Door'."));

    EXPECT_EQ(cue::GetComponentInParentsSafe<Part>(door), part);
    EXPECT_EQ(cue::GetComponentInParentsSafe<Other>(door), nullptr);
    EXPECT_TRUE(log.Contains(
        LogType::Error, "Component 'coretest::Other' not found on parents of game object with name 'Door'."));

    EXPECT_EQ(cue::GetComponentInChildrenSafe<Part>(door), nullptr);
    EXPECT_TRUE(log.Contains(
        LogType::Error, "Component 'coretest::Part' not found in children of game object with name 'Door'."));
    // Without the clear, the errors expected above would be counted against the component form.
    log.Clear();
    EXPECT_EQ(cue::GetComponentInChildrenSafe<Other>(part), nullptr);  // the component form does not log
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(LookupTest, ParentsWalkIncludesInactiveAncestors) {
    GameObject* root = Make("root");
    GameObject* child = Make("child", root);
    auto* part = root->AddComponent<Part>();
    // Deactivated after the component was added, so the walk up has to accept an inactive object.
    root->SetActive(false);
    EXPECT_EQ(cue::GetComponentInParents<Part>(child), part);
}

TEST_F(LookupTest, FindByNameIsBreadthFirst) {
    GameObject* root = Make("root");
    Make("target", root);  // the name without the component does not count
    // This match lies three levels down, under the branch "a" that was created first, and the
    // other one two levels down under "b". A depth-first search would return the deeper one.
    GameObject* deep = Make("target", Make("x", Make("a", root)));
    GameObject* shallow = Make("target", Make("b", root));
    deep->AddComponent<Part>();
    auto* nearer = shallow->AddComponent<Part>();
    EXPECT_EQ(cue::FindComponentDeep<Part>(root->transform(), "target"), nearer);
    EXPECT_EQ(cue::FindComponentDeep<Part>(root->transform(), "none"), nullptr);
}

TEST_F(LookupTest, ChildByNameTestsTheMatchsOwnActiveFlag) {
    GameObject* root = Make("root");
    auto* start = root->AddComponent<Other>();
    GameObject* hiddenParent = Make("hidden", root);
    GameObject* child = Make("lamp", hiddenParent);
    auto* lamp = child->AddComponent<Part>();
    hiddenParent->SetActive(false);
    EXPECT_EQ(cue::GetComponentInChildren<Part>(start, "lamp"), lamp);  // active itself, parent inactive

    child->SetActive(false);
    EXPECT_EQ(cue::GetComponentInChildren<Part>(start, "lamp"), nullptr);
    EXPECT_EQ(cue::GetComponentInChildren<Part>(start, "lamp", true), lamp);
    // The cast gives the null pointer a type, which selects the overload for components. A null
    // start gives null.
    EXPECT_EQ(cue::GetComponentInChildren<Part>(static_cast<Component*>(nullptr), "lamp"), nullptr);
}

TEST_F(LookupTest, FullPathAndSafeTagTest) {
    GameObject* city = Make("City");
    GameObject* door = Make("Door", Make("Car", city));
    EXPECT_EQ(cue::GetFullPath(door), "City/Car/Door");
    EXPECT_EQ(cue::GetFullPath(city), "City");

    door->SetTag(game::Tags::Vehicle);
    EXPECT_TRUE(cue::CompareTagSafe(door, game::Tags::Vehicle));
    EXPECT_FALSE(cue::CompareTagSafe(city, game::Tags::Vehicle));
    // The door carried the Vehicle tag a moment ago, so the false below comes from its destruction
    // and not from a different tag.
    Object::DestroyImmediate(door);
    EXPECT_FALSE(cue::CompareTagSafe(door, game::Tags::Vehicle));
    EXPECT_FALSE(cue::CompareTagSafe(nullptr, game::Tags::Vehicle));
}

TEST(CollectionTest, RandomElementNeverPicksThePositionZero) {
    std::vector<std::string> empty;
    EXPECT_EQ(game::CollectionExtensions::GetRandomElement(empty, true), "");
    std::vector<std::string> one{"a"};
    // With a single element there is no other position to choose, so the first one is returned
    // after all.
    EXPECT_EQ(game::CollectionExtensions::GetRandomElement(one, false), "a");
    std::vector<std::string> two{"a", "b"};
    // Passing true leaves the list as it was: if a call removed or moved "b", a later one of the
    // 20 would return "a".
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(game::CollectionExtensions::GetRandomElement(two, true), "b");

    for (int round = 0; round < 50; ++round) {
        std::vector<std::string> three{"a", "b", "c"};
        const std::string first = game::CollectionExtensions::GetRandomElement(three, false);
        // Passing false keeps the next call from returning the same element again. Without that,
        // the two picks would match in about half of the 50 rounds.
        const std::string second = game::CollectionExtensions::GetRandomElement(three, false);
        EXPECT_NE(first, "a");
        EXPECT_NE(first, second);
    }
}

TEST(CollectionTest, ShuffleKeepsTheElements) {
    std::vector<int> empty;
    game::CollectionExtensions::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<int> one{7};
    game::CollectionExtensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
    std::vector<int> many{1, 2, 3, 4, 5, 6};
    game::CollectionExtensions::Shuffle(many);
    // Sorting removes the random order, so the comparison fails just when an element was lost,
    // doubled or changed.
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(ActionTest, SafeInvokeSkipsEmptyCallbacks) {
    int sum = 0;
    std::function<void(int, int)> add = [&](int a, int b) { sum += a + b; };
    game::ActionExtensions::SafeInvoke(add, 2, 3);
    // Calling an empty std::function directly would throw. The sum stays at 2 + 3 = 5 from the
    // first call.
    game::ActionExtensions::SafeInvoke(std::function<void(int, int)>(), 2, 3);
    EXPECT_EQ(sum, 5);
}

TEST(VectorTest, Rotations) {
    using namespace game::Vector3Extensions;
    // Sine and cosine of 90 degrees are not exact in floating point, so the results are compared
    // with a small tolerance.
    auto near = [](const Vector3& a, const Vector3& b) { return (a - b).magnitude() < 1e-5f; };
    EXPECT_TRUE(near(RotateY({1, 0, 0}, 90), {0, 0, -1}));
    EXPECT_TRUE(near(RotateX({0, 0, 1}, 90), {0, -1, 0}));
    EXPECT_TRUE(near(RotateZ({1, 0, 0}, 90), {0, 1, 0}));
    // Relative to the pivot the point is (0, 0, 1). Turning it 90 degrees about Y gives (1, 0, 0),
    // and adding the pivot back gives (2, 0, 0).
    EXPECT_TRUE(near(RotateAround({1, 0, 1}, {1, 0, 0}, {0, 90, 0}), {2, 0, 0}));
    EXPECT_TRUE(near(RemoveVertical({1, 2, 3}), {1, 0, 3}));
}

TEST(MathTest, LineCircleIntersection) {
    using game::MathHelper::LineCircleIntersection;
    EXPECT_TRUE(LineCircleIntersection({0, 0, 0}, 1, {-5, 2, 0}, {5, 2, 0}).empty());
    const auto touch = LineCircleIntersection({0, 0, 0}, 1, {-5, 1, 0}, {5, 1, 0});
    ASSERT_EQ(touch.size(), 1u);
    EXPECT_EQ(touch[0], Vector3(0, 1, 0));
    // The two points define an endless line, not a segment: both lie outside the circle. Going
    // from x = 5 towards x = 4, the line reaches x = 2 at parameter 3 and x = -2 at parameter 7,
    // which sets the order of the results.
    const auto through = LineCircleIntersection({0, 0, 0}, 2, {5, 0, 0}, {4, 0, 0});
    ASSERT_EQ(through.size(), 2u);
    EXPECT_EQ(through[0], Vector3(2, 0, 0));  // smaller line parameter first
    EXPECT_EQ(through[1], Vector3(-2, 0, 0));
}

TEST(MathTest, ParallelIntersection) {
    using game::MathHelper::GetParallelIntersection;
    // The nines are not a valid answer in these cases, so they reveal an output that was not
    // written.
    Vector3 begin{9, 9, 9}, end{9, 9, 9};
    // On the Z axis the segments cover 1 to 3 and 2 to 5, so they share 2 to 3.
    EXPECT_TRUE(GetParallelIntersection({0, 0, 1}, {0, 0, 3}, {0, 0, 2}, {0, 0, 5}, begin, end));
    EXPECT_EQ(begin, Vector3(0, 0, 2));
    EXPECT_EQ(end, Vector3(0, 0, 3));
    // 1 to 2 and 3 to 4 do not meet. Both outputs are then reset to zero and do not keep the
    // result of the previous call.
    EXPECT_FALSE(GetParallelIntersection({0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}, begin, end));
    EXPECT_EQ(begin, Vector3::zero);
    EXPECT_EQ(end, Vector3::zero);
    // Reversed segments overlap the same way.
    EXPECT_TRUE(GetParallelIntersection({0, 0, 5}, {0, 0, 2}, {0, 0, 3}, {0, 0, 1}, begin, end));
    EXPECT_EQ(begin, Vector3(0, 0, 2));
    EXPECT_EQ(end, Vector3(0, 0, 3));
}

TEST(MathTest, HitProbabilityPerMinute) {
    // The rates are extreme on purpose, 3600 and -1, so that the outcome is the same in each run.
    EXPECT_TRUE(game::MathHelper::HitProbabilityPerMinute(60.0f * 60.0f, 1.0f));
    EXPECT_FALSE(game::MathHelper::HitProbabilityPerMinute(-1.0f, 1.0f));
}

}  // namespace coretest
