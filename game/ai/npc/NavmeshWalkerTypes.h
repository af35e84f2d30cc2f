// The walker's command kinds, speeds and steering modes.
#pragma once

namespace game {

// GoToPosition is given by no command; it steers like RandomWalk but never asks for a new path.
enum class NavmeshWalkerState : int {
    Stay = 0,
    GoToPosition = 1,
    RandomWalk = 2,
    FollowTarget = 3,
    Flee = 4
};

enum class NavmeshWalkerSpeed : int { Stand = 0, Walk = 1, Run = 2, RunFast = 3 };

// Navmesh: steer along the agent's path; Free: steer straight at the goal.
enum class NavmeshWalkerMode : int { Navmesh = 0, Free = 1 };

}  // namespace game
