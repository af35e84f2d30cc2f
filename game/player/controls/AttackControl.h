// AttackControl: a desktop binding of an action that may sit on a keyboard key or on a mouse button, with
// the name of the on-screen button it stands for.
#pragma once

#include <string>

#include "engine/data/EnumCodec.h"
#include "engine/input/KeyCode.h"

namespace engine {
template <typename T>
class TypeBuilder;
}

namespace game {

enum class ControlType { Keys = 0, Mouse = 1 };
enum class MouseButtonType { Left = 0, Right = 1, Middle = 2 };

inline engine::EnumNames<ControlType> DescribeEnum(ControlType) {
    return {{ControlType::Keys, "Keys"}, {ControlType::Mouse, "Mouse"}};
}
inline engine::EnumNames<MouseButtonType> DescribeEnum(MouseButtonType) {
    return {{MouseButtonType::Left, "Left"},
            {MouseButtonType::Right, "Right"},
            {MouseButtonType::Middle, "Middle"}};
}

struct AttackControl {
    ControlType controlType = ControlType::Keys;
    engine::KeyCode keyCode = engine::KeyCode::None;
    MouseButtonType mouseButtonType = MouseButtonType::Left;
    std::string alternativeButtonName;

    // Pressed in this frame / held now, by the control type; false for any other type.
    bool Down() const;
    bool Held() const;

    static void Describe(engine::TypeBuilder<AttackControl>& t);
};

}  // namespace game
