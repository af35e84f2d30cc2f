// The game's logical buttons and axes by the names input scripts use: the buttons by their names in
// InputUtils ("Jump", "RunFast", ...), the axes "HorizontalJoystick", "VerticalJoystick" (walking and
// driving) and "HorizontalLook", "VerticalLook" (the camera).
#pragma once

#include <string>
#include <vector>

namespace game {
class InputButton;
}

namespace city {

const game::InputButton* FindLogicalButton(const std::string& name);
const std::vector<std::string>& LogicalButtonNames();
const std::vector<std::string>& LogicalAxisNames();
bool IsLogicalAxis(const std::string& name);

}  // namespace city
