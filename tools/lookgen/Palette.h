// Palette: the flat colours every look is painted in, one material asset each
// (content/Resources/Materials/Looks/<Name>.json), and the wreck's burned material.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace lookgen {

struct Paint {
    std::string name;
    engine::Color color;
};

const std::vector<Paint>& Palette();
// "Materials/Looks/<name>": the asset a paint is drawn with.
std::string PaintAsset(const std::string& paint);
// The material asset's file text.
std::string MaterialText(const engine::Color& color);

// The material a squashed vehicle's renderers take ("BurnedMaterial"), charred black-brown.
constexpr const char* kBurnedMaterial = "BurnedMaterial";
engine::Color BurnedColor();

}  // namespace lookgen
