// What the end summary says of the player and the world: the player's activity in a word or two ("on
// foot", "gliding", "climbing", "driving", "dead", ...), and how many NPC humans and vehicles are alive.
#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace city {

// The activity of the player object (its running mode, or "dead" / "knocked down").
std::string PlayerActivity(engine::GameObject* player);
// Active NPC humans (characters without the player's controller) that are not dead.
int LiveNpcHumans();
// Active vehicles that are not wrecked.
int LiveVehicles();

}  // namespace city
