// FigureMesh: the human figure as one skinned mesh of flat-coloured blocks, one or more per bone of the
// human rig (pelvis, belly, chest, neck and head, arms, hands, legs, feet), each block moving rigidly with
// its bone. Vertices are written in their bone's own space (every bind pose is the identity), so the figure
// fits any rig that names these bones with the rest pose the human rig has: standing, the arms stretched
// out sideways. Four sub-meshes take the renderer's four materials: clothes (the colour a character is
// painted in), skin, trousers, and hair and shoes.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Mesh;
}

namespace lookgen {

enum class FigureMaterial { Clothes = 0, Skin = 1, Trousers = 2, HairAndShoes = 3 };

struct FigureStyle {
    std::string name;  // the mesh asset's name, "Meshes/Figures/<name>"
    bool longHair = false;
};

// The bones a figure mesh is skinned to, in the order of the renderer's bone list: paths below the
// character's root.
const std::vector<std::string>& FigureBonePaths();

std::shared_ptr<engine::Mesh> BuildFigureMesh(const FigureStyle& style);
std::vector<FigureStyle> FigureStyles();

}  // namespace lookgen
