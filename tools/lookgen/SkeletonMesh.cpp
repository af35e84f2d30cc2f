/*
 * Builds the skeleton as blocks, each tied to one bone and placed in that bone's own space, so the
 * joints' positions come from the rig and not from here. The enum gives each block its bone number
 * and SkeletonBonePaths gives the path for that number; the two lists must keep the same order.
 */
#include "tools/lookgen/SkeletonMesh.h"

#include "engine/render/Mesh.h"
#include "tools/lookgen/Blocks.h"

namespace lookgen {
namespace {

using engine::Vector3;

// Each value is an index into SkeletonBonePaths: Head is 3, and entry 3 there is the path ending
// in Head. Inserting a bone in one list alone would tie the later blocks to the wrong bones.
enum Bone {
    Hips,
    Spine,
    Chest,
    Head,
    LeftUpperArm,
    LeftLowerArm,
    RightUpperArm,
    RightLowerArm,
    LeftUpperLeg,
    LeftLowerLeg,
    RightUpperLeg,
    RightLowerLeg
};

}  // namespace

const std::vector<std::string>& SkeletonBonePaths() {
    static const std::vector<std::string> paths = {
        "Armature/Hips",
        "Armature/Hips/Spine",
        "Armature/Hips/Spine/Chest",
        "Armature/Hips/Spine/Chest/Head",
        "Armature/Hips/Spine/Chest/LeftUpperArm",
        "Armature/Hips/Spine/Chest/LeftUpperArm/LeftLowerArm",
        "Armature/Hips/Spine/Chest/RightUpperArm",
        "Armature/Hips/Spine/Chest/RightUpperArm/RightLowerArm",
        "Armature/Hips/LeftUpperLeg",
        "Armature/Hips/LeftUpperLeg/LeftLowerLeg",
        "Armature/Hips/RightUpperLeg",
        "Armature/Hips/RightUpperLeg/RightLowerLeg",
    };
    return paths;
}

// Sized to the same rig as the figure (FigureMesh.cpp).
std::shared_ptr<engine::Mesh> BuildSkeletonMesh() {
    BlockMesh mesh(1);
    auto add = [&](Bone bone, const Vector3& center, const Vector3& size) {
        mesh.Add(center, size, 0, bone);
    };
    add(Hips, {0, -0.02f, 0}, {0.3f, 0.12f, 0.14f});
    add(Spine, {0, 0.15f, -0.06f}, {0.05f, 0.34f, 0.05f});
    add(Chest, {0, 0.12f, -0.06f}, {0.05f, 0.28f, 0.05f});
    // Four ribs rise from y 0.04 to 0.205 in steps of 0.055 and narrow from 0.3 to 0.24 wide.
    for (int rib = 0; rib < 4; ++rib)
        add(Chest, {0, 0.04f + 0.055f * static_cast<float>(rib), 0},
            {0.3f - 0.02f * static_cast<float>(rib), 0.025f, 0.17f});
    add(Chest, {0, 0.21f, 0}, {0.4f, 0.035f, 0.06f});  // the collar bones to the shoulders
    add(Head, {0, 0.17f, 0.01f}, {0.19f, 0.2f, 0.21f});
    add(Head, {0, 0.05f, 0.05f}, {0.13f, 0.05f, 0.11f});   // the jaw
    add(Head, {0, 0.02f, -0.06f}, {0.04f, 0.08f, 0.04f});  // the neck
    // The arms lie along x, away from the body, so their offsets take the side's sign; the legs
    // hang down y and need no sign.
    for (float side : {-1.0f, 1.0f}) {
        const bool left = side < 0;
        add(left ? LeftUpperArm : RightUpperArm, {side * 0.14f, 0, 0}, {0.27f, 0.04f, 0.04f});
        // The two forearm bones lie 0.03 apart and are 0.025 thick, which leaves a gap of 0.005
        // between them.
        add(left ? LeftLowerArm : RightLowerArm, {side * 0.13f, 0, 0.015f}, {0.25f, 0.025f, 0.025f});
        add(left ? LeftLowerArm : RightLowerArm, {side * 0.13f, 0, -0.015f}, {0.25f, 0.025f, 0.025f});
        add(left ? LeftLowerArm : RightLowerArm, {side * 0.32f, 0, 0}, {0.1f, 0.03f, 0.08f});  // the hand
        add(left ? LeftUpperLeg : RightUpperLeg, {0, -0.215f, 0}, {0.05f, 0.43f, 0.05f});
        add(left ? LeftLowerLeg : RightLowerLeg, {0, -0.21f, 0}, {0.04f, 0.42f, 0.04f});
        add(left ? LeftLowerLeg : RightLowerLeg, {0, -0.43f, 0.06f}, {0.08f, 0.04f, 0.22f});  // the foot
    }
    // The bone count comes from the path list, 12 here, so it follows when a bone is added.
    auto made = mesh.Finish(static_cast<int>(SkeletonBonePaths().size()));
    made->SetName("Skeleton");
    // Bounds in the hips' space (the renderer's root bone) around the whole standing skeleton.
    made->SetBounds(engine::Bounds({0, -0.1f, 0}, {1.4f, 2.0f, 0.8f}));
    return made;
}

}  // namespace lookgen
