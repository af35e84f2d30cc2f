/*
 * Holds the table of character outfits and dresses a character's bone hierarchy in one of them.
 * FindOutfit looks up a row by name, and DressFigure finds the bones under the root, loads the
 * figure mesh and materials, and adds a skinned model bound to those bones. A cap, where the
 * outfit has one, is built from two cubes under the head bone, so it follows the head.
 */
#include "tools/lookgen/Outfits.h"

#include <memory>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/data/ContentLibrary.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tools/lookgen/FigureMesh.h"
#include "tools/lookgen/Palette.h"

namespace lookgen {

// The table is built once and lives until the program ends, so the pointers FindOutfit gives out
// stay valid.
const std::vector<Outfit>& Outfits() {
    static const std::vector<Outfit> outfits = {
        {"Hero", "Human", "Red", "Skin", "Denim", "Hair", ""},
        {"Heroine", "HumanLongHair", "Green", "Skin", "Black", "Hair", ""},
        {"Pedestrian", "Human", "Grey", "SkinDark", "Brown", "Hair", ""},
        {"Police", "Human", "PoliceBlue", "Skin", "NavyBlue", "Black", "NavyBlue"},
        {"Paramedic", "Human", "White", "Skin", "Green", "Hair", ""},
        {"Gang", "Human", "Black", "SkinDark", "Black", "Hair", "Red"},
        {"QuestGiver", "Human", "Orange", "Skin", "Brown", "Hair", "Orange"},
        {"QuestFriend", "HumanLongHair", "Yellow", "SkinDark", "Denim", "Hair", ""},
    };
    return outfits;
}

// The match is exact and case-sensitive; an unknown name gives null, which callers must check
// before using the result.
const Outfit* FindOutfit(const std::string& name) {
    for (const Outfit& outfit : Outfits())
        if (outfit.name == name)
            return &outfit;
    return nullptr;
}

namespace {

// The new object joins the parent's scene and copies its layer as it is now; a later change of the
// parent's layer is not passed on by this code.
engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* o = engine::GameObject::Create(name, parent->scene());
    o->transform()->SetParent(parent->transform(), false);
    o->SetLayer(parent->layer());
    return o;
}

}  // namespace

// Returns the new Model object, or null with error set. The error string must be empty on entry,
// because the material step below reads it as its failure flag. Bones, mesh and the four main
// materials are all looked up before Model is created, so a failure among them adds nothing to the
// root.
engine::GameObject* DressFigure(engine::GameObject* root, const Outfit& outfit,
                                engine::ContentLibrary& library, std::string& error) {
    std::vector<engine::Ref<engine::Transform>> bones;
    // The order of the paths matters: the first bone becomes the renderer's root bone, and index 3
    // is the one the cap hangs on.
    for (const std::string& path : FigureBonePaths()) {
        engine::Transform* bone = root->transform()->Find(path);
        if (!bone) {
            error = "character '" + root->name() + "' has no bone '" + path + "' for its figure";
            return nullptr;
        }
        bones.emplace_back(bone);
    }
    auto mesh =
        std::dynamic_pointer_cast<engine::Mesh>(library.LoadSharedAsset("Meshes/Figures/" + outfit.figure));
    if (!mesh) {
        error = "the figure mesh 'Meshes/Figures/" + outfit.figure + "' cannot be loaded";
        return nullptr;
    }
    // Keeps the first failure only: if two materials are missing, all four are still tried but
    // error names the earlier one.
    auto paint = [&](const std::string& name) {
        auto material =
            std::dynamic_pointer_cast<engine::Material>(library.LoadSharedAsset(PaintAsset(name)));
        if (!material && error.empty())
            error = "the material '" + PaintAsset(name) + "' cannot be loaded";
        return material;
    };
    std::vector<std::shared_ptr<engine::Material>> materials = {paint(outfit.clothes), paint(outfit.skin),
                                                                paint(outfit.trousers), paint(outfit.hair)};
    if (!error.empty())
        return nullptr;
    engine::GameObject* model = Child(root, "Model");
    auto* skin = model->AddComponent<engine::SkinnedMeshRenderer>();
    skin->SetSharedMesh(mesh);
    skin->SetBones(bones);
    skin->SetRootBone(bones.front().get());
    skin->SetSharedMaterials(materials);
    if (!outfit.cap.empty()) {
        auto capPaint = paint(outfit.cap);
        if (!capPaint)
            return nullptr;
        // This path was already found in the bone loop above, so the result needs no null check.
        engine::Transform* head = root->transform()->Find(FigureBonePaths()[3]);
        engine::GameObject* cap = Child(head->gameObject(), "Cap");
        cap->transform()->SetLocalPosition({0, 0.3f, 0.0f});
        // Positions and sizes are in the cap's own space. With a unit cube, the crown reaches
        // forward to z 0.12 (-0.01 + 0.13) and the peak starts at z 0.10 (0.15 - 0.05), so they
        // overlap by 0.02 and show no gap. Moving or resizing one means checking this again.
        for (const auto& [name, position, size] :
             {std::tuple{"Crown", engine::Vector3(0, 0, -0.01f), engine::Vector3(0.25f, 0.07f, 0.26f)},
              std::tuple{"Peak", engine::Vector3(0, -0.03f, 0.15f), engine::Vector3(0.23f, 0.02f, 0.1f)}}) {
            engine::GameObject* part = Child(cap, name);
            part->transform()->SetLocalPosition(position);
            part->transform()->SetLocalScale(size);
            part->AddComponent<engine::MeshFilter>()->SetSharedMesh(library.Builtin<engine::Mesh>("Cube"));
            part->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(capPaint);
        }
    }
    return model;
}

}  // namespace lookgen
