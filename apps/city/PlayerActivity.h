// What the end summary says of the player and the world: the player's activity in a word or two ("on
// foot", "gliding", "climbing", "driving", "dead", ...), the HUD panel shown, and how many NPC humans and
// vehicles are alive.
#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace city {

// The activity of the player object (its running mode, or "dead" / "knocked down").
std::string PlayerActivity(engine::GameObject* player);
// The name of the vehicle the player sits in ("none" on foot, "n/a" without a player).
std::string PlayerVehicle(engine::GameObject* player);
// The type of the panel the scene's panel switcher shows; "none" when it shows none, "n/a" without one.
std::string ActiveHudPanel();
// Active NPC humans (characters without the player's controller) that are not dead.
int LiveNpcHumans();
// Of those, the ones that have lost hit points.
int HurtNpcHumans();
// Active vehicles that are not wrecked.
int LiveVehicles();

}  // namespace city
