// The look's content: the generator makes the same files every time and the shipped ones are current; the
// human controller poses the figure in every state with clips that load and loop without a jump; the
// figure mesh is skinned to the rig's bones; the vehicle looks carry their wheels, doors, rotors, turret,
// legs, fork arm and tipping body as pivots where the vehicles need them, the dumpster its lids.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/anim/Anim.h"
#include "engine/core/Log.h"
#include "engine/data/ContentRoot.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Mesh.h"
#include "tools/lookgen/FigureMesh.h"
#include "tools/lookgen/LookGenerator.h"
#include "tools/lookgen/Looks.h"

namespace {

using lookgen::LookGenerator;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LookGenerator, TheSameFilesEveryTimeAndTheShippedContentIsCurrent) {
    const auto first = LookGenerator::Generate();
    const auto second = LookGenerator::Generate();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].path, second[i].path);
        EXPECT_TRUE(first[i].text == second[i].text) << first[i].path << " differs between two runs";
        EXPECT_TRUE(ReadFile(engine::ContentRoot() / first[i].path) == first[i].text)
            << "content/" << first[i].path << " is not what the generator makes now; run "
            << "build/release/tools/lookgen/lookgen to make it again";
    }
}

// Every state's motion and every child of its blend trees.
template <typename F>
void EachMotion(const engine::Motion& motion, const std::string& where, F&& visit) {
    visit(motion, where);
    for (size_t i = 0; i < motion.children.size(); ++i)
        EachMotion(motion.children[i].motion, where + " child " + std::to_string(i), visit);
}

TEST(HumanClips, EveryStatePosesTheFigureAndLoopingClipsEndWhereTheyStart) {
    engine::LogCapture log;
    auto controller = engine::AnimatorController::LoadResource(engine::ContentRoot(), "Animators/Human");
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(log.Messages(engine::LogType::Error).empty());
    for (const auto& layer : controller->layers()) {
        for (const auto& state : layer.states) {
            // The rest pose, arms out sideways, is the one state without a clip.
            EXPECT_EQ(state.motion.HasClip(), state.name != "tpose") << state.fullPath;
            if (!state.loop)
                continue;
            EachMotion(state.motion, state.fullPath, [](const engine::Motion& m, const std::string& where) {
                if (!m.clip)
                    return;
                engine::Pose start, end;
                m.clip->Sample(0.0f, start);
                m.clip->Sample(1.0f, end);
                for (int b = 0; b < engine::Pose::kBones; ++b)
                    EXPECT_TRUE(start.rotations[b] == end.rotations[b])
                        << where << ": "
                        << engine::HumanBodyBonesName(static_cast<engine::HumanBodyBones>(b));
                EXPECT_LT(engine::Vector3::Distance(start.hipsOffset, end.hipsOffset), 1e-4f) << where;
            });
        }
    }
}

TEST(FigureMesh, EveryVertexFollowsOneBoneOfTheRigInOneOfFourMaterials) {
    for (const auto& style : lookgen::FigureStyles()) {
        auto mesh = lookgen::BuildFigureMesh(style);
        SCOPED_TRACE(style.name);
        ASSERT_TRUE(mesh->isSkinned());
        EXPECT_EQ(mesh->subMeshCount(), 4);
        EXPECT_EQ(mesh->bindposes().size(), lookgen::FigureBonePaths().size());
        std::vector<int> verticesPerBone(lookgen::FigureBonePaths().size());
        for (const auto& w : mesh->boneWeights()) {
            ASSERT_GE(w.boneIndex0, 0);
            ASSERT_LT(w.boneIndex0, static_cast<int>(verticesPerBone.size()));
            EXPECT_FLOAT_EQ(w.weight0, 1.0f);
            ++verticesPerBone[static_cast<size_t>(w.boneIndex0)];
        }
        // A limb for every bone: nothing of the rig goes undrawn.
        for (size_t b = 0; b < verticesPerBone.size(); ++b)
            EXPECT_GT(verticesPerBone[b], 0) << lookgen::FigureBonePaths()[b];
    }
}

// A node of a look by its path ("Wheels/FrontLeft").
const lookgen::LookNode* Find(const lookgen::LookNode& root, const std::string& path) {
    const lookgen::LookNode* node = &root;
    std::stringstream parts(path);
    std::string part;
    while (node && std::getline(parts, part, '/')) {
        const lookgen::LookNode* next = nullptr;
        for (const auto& child : node->children)
            if (child.name == part)
                next = &child;
        node = next;
    }
    return node;
}

// The path names a part the game can turn: a pivot, unscaled, its shapes hanging below it.
void ExpectPivot(const lookgen::LookNode& root, const std::string& path) {
    const lookgen::LookNode* pivot = Find(root, path);
    ASSERT_NE(pivot, nullptr) << path;
    EXPECT_TRUE(pivot->shape.empty()) << path;
    EXPECT_EQ(pivot->scale, engine::Vector3::one) << path;
    EXPECT_FALSE(pivot->children.empty()) << path;
}

TEST(CarLooks, EveryCarHasTurningWheelsAndDoorsAsPivots) {
    int cars = 0;
    for (const auto& [name, root] : lookgen::CarLooks()) {
        ++cars;
        SCOPED_TRACE(name);
        for (const char* path : {"Wheels/FrontLeft", "Wheels/FrontRight", "Wheels/RearLeft",
                                 "Wheels/RearRight", "LeftDoor", "RightDoor"})
            ExpectPivot(root, path);
        // The right side mirrors the left.
        EXPECT_EQ(Find(root, "Wheels/FrontRight")->position.x, -Find(root, "Wheels/FrontLeft")->position.x);
        // The car driver opens the driver's (left) door to +45 degrees of yaw and the passenger's to -45:
        // both swing out from the body.
        struct Opening {
            const char* door;
            float yaw, side;
        };
        for (const Opening& o : {Opening{"LeftDoor/Panel", 45, -1}, Opening{"RightDoor/Panel", -45, 1}}) {
            const lookgen::LookNode* panel = Find(root, o.door);
            ASSERT_NE(panel, nullptr) << o.door;
            const engine::Vector3 open = engine::Quaternion::Euler(0, o.yaw, 0) * panel->position;
            EXPECT_GT(o.side * open.x, o.side * panel->position.x + 0.2f) << o.door;
        }
    }
    EXPECT_GE(cars, 4);
}

// The other vehicles' moving parts are where their drivers' code will look for them (docs/looks.md).
TEST(VehicleLooks, EveryOtherKindHasItsMovingPartsAsPivots) {
    const std::map<std::string, std::vector<std::string>> pivots = {
        {"Vehicles/Motorbike", {"Wheels/Front", "Wheels/Rear", "Handlebar"}},
        {"Vehicles/Bicycle", {"Wheels/Front", "Wheels/Rear", "Handlebar", "Crank"}},
        {"Vehicles/Skateboard",
         {"Wheels/FrontLeft", "Wheels/FrontRight", "Wheels/RearLeft", "Wheels/RearRight"}},
        {"Vehicles/Gyroboard", {"Wheels/Left", "Wheels/Right"}},
        {"Vehicles/Helicopter", {"Rotor", "TailRotor"}},
        {"Vehicles/Gunship", {"Rotor", "TailRotor"}},
        {"Vehicles/Airplane", {"Propeller", "Wheels/Left", "Wheels/Right", "Wheels/Tail"}},
        {"Vehicles/Tank", {"Turret", "Wheels/L1", "Wheels/R5"}},
        {"Vehicles/Mech", {"Body/LeftArm", "Body/RightArm", "LeftLeg/Knee", "RightLeg/Knee"}},
    };
    int kinds = 0;
    for (const auto& [name, root] : lookgen::OtherVehicleLooks()) {
        if (name.ends_with("Wreck"))
            continue;
        ++kinds;
        SCOPED_TRACE(name);
        const auto expected = pivots.find(name);
        ASSERT_NE(expected, pivots.end());
        for (const std::string& path : expected->second)
            ExpectPivot(root, path);
    }
    EXPECT_EQ(kinds, static_cast<int>(pivots.size()));
}

// The garbage truck's fork arm and tipping body, and the dumpster's lids and flashing panel, are pivots for
// their animators; the panel hides inside the bin at rest (else every dumpster would show it).
TEST(VehicleLooks, TheGarbageTruckAndTheDumpsterHaveTheirAnimatedPartsAsPivots) {
    std::map<std::string, lookgen::LookNode> looks;
    for (auto& [name, root] : lookgen::Looks())
        looks.emplace(name, root);
    ASSERT_TRUE(looks.count("Vehicles/GarbageTruck") && looks.count("Props/Dumpster"));
    for (const char* path : {"Arm", "Arm/Forks", "Cargo"})
        ExpectPivot(looks.at("Vehicles/GarbageTruck"), path);
    const lookgen::LookNode& dumpster = looks.at("Props/Dumpster");
    for (const char* path : {"LeftLid", "RightLid", "Glow"})
        ExpectPivot(dumpster, path);
    const lookgen::LookNode* body = Find(dumpster, "Body");
    const lookgen::LookNode* panel = Find(dumpster, "Glow/Panel");
    ASSERT_TRUE(body && panel);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_LT(panel->position[axis] + panel->scale[axis] / 2,
                  body->position[axis] + body->scale[axis] / 2);
        EXPECT_GT(panel->position[axis] - panel->scale[axis] / 2,
                  body->position[axis] - body->scale[axis] / 2);
    }
}

// The paths of a look's pivots, and every paint its shapes use.
void Collect(const lookgen::LookNode& node, const std::string& path, std::set<std::string>& pivots,
             std::set<std::string>& paints) {
    if (node.shape.empty())
        pivots.insert(path);
    else
        paints.insert(node.paint);
    for (const auto& child : node.children)
        Collect(child, path + "/" + child.name, pivots, paints);
}

// A wreck is its kind burned out: only charred and sooty paints, the kind's moving parts where they were
// (the explosion hands a tank's turret turn to its wreck).
TEST(VehicleLooks, EveryWreckIsItsKindDarkenedWithTheSamePivots) {
    std::map<std::string, lookgen::LookNode> looks;
    for (auto& [name, root] : lookgen::Looks())
        looks.emplace(name, root);
    int wrecks = 0;
    for (const auto& [name, wreck] : looks) {
        if (!name.ends_with("Wreck"))
            continue;
        ++wrecks;
        SCOPED_TRACE(name);
        const auto kind = looks.find(name.substr(0, name.size() - 5));
        ASSERT_NE(kind, looks.end());
        std::set<std::string> wreckPivots, wreckPaints, kindPivots, kindPaints;
        Collect(wreck, "", wreckPivots, wreckPaints);
        Collect(kind->second, "", kindPivots, kindPaints);
        EXPECT_EQ(wreckPivots, kindPivots);
        for (const std::string& paint : wreckPaints)
            EXPECT_TRUE(paint == "Charred" || paint == "Soot") << paint;
    }
    EXPECT_GE(wrecks, 10);
}

}  // namespace
