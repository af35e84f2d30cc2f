// Outfits: how each kind of person is dressed (the figure, the colours of its four materials and a cap),
// and DressFigure, which gives a character with the human rig its drawn body: a skinned renderer of the
// figure mesh over the rig's bones, with the outfit's materials, and the cap on the head. The first
// material is the clothes' colour: the character's colour manager and wardrobe swap it.
#pragma once

#include <string>
#include <vector>

namespace engine {
class ContentLibrary;
class GameObject;
}  // namespace engine

namespace lookgen {

struct Outfit {
    std::string name;
    std::string figure = "Human";  // Meshes/Figures/<figure>
    // Clothes, skin, trousers, hair and shoes (palette colours).
    std::string clothes = "Grey", skin = "Skin", trousers = "Denim", hair = "Hair";
    std::string cap;  // a cap's colour; none when empty
};

// The outfits by name: "Hero", "Heroine", "Pedestrian", "Police", "Paramedic", "Gang", "QuestGiver",
// "QuestFriend".
const std::vector<Outfit>& Outfits();
const Outfit* FindOutfit(const std::string& name);

// Adds the body under the character's root as the child "Model" and returns it; nothing, with `error`,
// when a bone of the rig, the figure mesh or a material cannot be found.
engine::GameObject* DressFigure(engine::GameObject* root, const Outfit& outfit,
                                engine::ContentLibrary& library, std::string& error);

}  // namespace lookgen
