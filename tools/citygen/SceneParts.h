// SceneParts: the small object-building steps every builder of the generator uses.
#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace citygen {

// A new object under `parent` (a root when null), keeping its local placement.
engine::GameObject* MakeChild(const std::string& name, engine::GameObject* parent);

// Anchors a UI element at a point of its parent's rectangle, with its size and offset from that point.
engine::RectTransform* Place(engine::GameObject* o, engine::Vector2 anchor, engine::Vector2 size,
                             engine::Vector2 position = engine::Vector2::zero);

// Spreads a UI element over the whole of its parent.
void Stretch(engine::GameObject* o);

}  // namespace citygen
