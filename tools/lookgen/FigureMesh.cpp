#include "tools/lookgen/FigureMesh.h"

#include "engine/render/Mesh.h"
#include "tools/lookgen/Blocks.h"

namespace lookgen {
namespace {

using engine::Vector3;

enum Bone {
    Hips,
    Spine,
    Chest,
    Head,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot
};

struct Block {
    Bone bone;
    Vector3 center;  // in the bone's space
    Vector3 size;
    FigureMaterial material;
};

// The blocks, sized to the human rig: the spine starts 0.12 m above the hips, the chest 0.3 m above the
// spine and the head 0.25 m above the chest; an upper arm is 0.28 m long from the shoulder, a forearm
// 0.28 m to the wrist; a thigh 0.43 m, a shin 0.42 m down to the ankle, 0.1 m above the ground.
std::vector<Block> Blocks(const FigureStyle& style) {
    using M = FigureMaterial;
    std::vector<Block> blocks = {
        {Hips, {0, -0.01f, 0}, {0.34f, 0.22f, 0.22f}, M::Trousers},
        {Spine, {0, 0.16f, 0}, {0.35f, 0.34f, 0.21f}, M::Clothes},
        {Chest, {0, 0.11f, 0}, {0.42f, 0.26f, 0.24f}, M::Clothes},
        {Head, {0, 0.03f, 0}, {0.11f, 0.1f, 0.11f}, M::Skin},
        {Head, {0, 0.16f, 0.01f}, {0.21f, 0.24f, 0.23f}, M::Skin},
        {Head, {0, 0.285f, -0.01f}, {0.23f, 0.05f, 0.25f}, M::HairAndShoes},
        {Head, {0, 0.19f, -0.115f}, {0.23f, 0.19f, 0.04f}, M::HairAndShoes},
        // Eyes and a nose, so a figure shows which way it faces.
        {Head, {-0.05f, 0.18f, 0.126f}, {0.04f, 0.025f, 0.01f}, M::HairAndShoes},
        {Head, {0.05f, 0.18f, 0.126f}, {0.04f, 0.025f, 0.01f}, M::HairAndShoes},
        {Head, {0, 0.14f, 0.135f}, {0.03f, 0.05f, 0.03f}, M::Skin},
    };
    if (style.longHair)
        blocks.push_back({Head, {0, 0.05f, -0.12f}, {0.24f, 0.3f, 0.06f}, M::HairAndShoes});
    for (float side : {-1.0f, 1.0f}) {
        const bool left = side < 0;
        blocks.push_back(
            {left ? LeftUpperArm : RightUpperArm, {side * 0.14f, 0, 0}, {0.3f, 0.11f, 0.11f}, M::Clothes});
        blocks.push_back(
            {left ? LeftLowerArm : RightLowerArm, {side * 0.135f, 0, 0}, {0.27f, 0.09f, 0.09f}, M::Skin});
        blocks.push_back({left ? LeftHand : RightHand, {side * 0.06f, 0, 0}, {0.11f, 0.05f, 0.09f}, M::Skin});
        blocks.push_back(
            {left ? LeftUpperLeg : RightUpperLeg, {0, -0.215f, 0}, {0.15f, 0.45f, 0.15f}, M::Trousers});
        blocks.push_back(
            {left ? LeftLowerLeg : RightLowerLeg, {0, -0.21f, 0}, {0.12f, 0.43f, 0.12f}, M::Trousers});
        blocks.push_back(
            {left ? LeftFoot : RightFoot, {0, -0.045f, 0.05f}, {0.11f, 0.11f, 0.25f}, M::HairAndShoes});
    }
    return blocks;
}

}  // namespace

const std::vector<std::string>& FigureBonePaths() {
    static const std::vector<std::string> paths = {
        "Armature/Hips",
        "Armature/Hips/Spine",
        "Armature/Hips/Spine/Chest",
        "Armature/Hips/Spine/Chest/Head",
        "Armature/Hips/Spine/Chest/LeftUpperArm",
        "Armature/Hips/Spine/Chest/LeftUpperArm/LeftLowerArm",
        "Armature/Hips/Spine/Chest/LeftUpperArm/LeftLowerArm/LeftHand",
        "Armature/Hips/Spine/Chest/RightUpperArm",
        "Armature/Hips/Spine/Chest/RightUpperArm/RightLowerArm",
        "Armature/Hips/Spine/Chest/RightUpperArm/RightLowerArm/RightHand",
        "Armature/Hips/LeftUpperLeg",
        "Armature/Hips/LeftUpperLeg/LeftLowerLeg",
        "Armature/Hips/LeftUpperLeg/LeftLowerLeg/LeftFoot",
        "Armature/Hips/RightUpperLeg",
        "Armature/Hips/RightUpperLeg/RightLowerLeg",
        "Armature/Hips/RightUpperLeg/RightLowerLeg/RightFoot",
    };
    return paths;
}

std::shared_ptr<engine::Mesh> BuildFigureMesh(const FigureStyle& style) {
    BlockMesh mesh(4);
    for (const Block& b : Blocks(style))
        mesh.Add(b.center, b.size, static_cast<int>(b.material), static_cast<int>(b.bone));
    auto made = mesh.Finish(static_cast<int>(FigureBonePaths().size()));
    made->SetName(style.name);
    // Bounds in the hips' space (the renderer's root bone) around the whole standing figure.
    made->SetBounds(engine::Bounds({0, -0.1f, 0}, {1.4f, 2.0f, 0.8f}));
    return made;
}

std::vector<FigureStyle> FigureStyles() {
    return {{"Human", false}, {"HumanLongHair", true}};
}

}  // namespace lookgen
