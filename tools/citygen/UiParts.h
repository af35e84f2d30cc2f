// UiParts: the dialogs' pieces, over the generator's scene parts: anchored elements, labels, buttons with a
// caption and dialog windows.
#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace citygen::ui {

inline const engine::Color kButton(0.1f, 0.1f, 0.12f, 0.85f);
inline const engine::Color kWindow(0.04f, 0.05f, 0.08f, 0.9f);

// A UI element anchored at a point of its parent's rectangle.
engine::GameObject* Element(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                            engine::Vector2 size, engine::Vector2 position);
engine::Text* Label(engine::GameObject* o, const std::string& text, int size);
// A clickable button with its caption on a child text.
engine::Button* Button(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                       const std::string& caption, engine::Vector2 size = {240, 64});
// A hidden panel over the screen with a centred window of the size; returns the window.
engine::GameObject* Window(engine::GameObject* panel, engine::Vector2 size);

}  // namespace citygen::ui
