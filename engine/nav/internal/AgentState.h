// The moving parts of a NavMeshAgent: its corridor of polygons and the simulation state.
#pragma once

#include <recastnavigation/DetourPathCorridor.h>

#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshPath.h"

namespace engine::nav_internal {

struct AgentState {
    AgentState();
    // Off the mesh, with no path; the settings made by code (updatePosition, destination) stay.
    void Clear();

    dtPathCorridor corridor;
    dtQueryFilter filter;
    // The mesh the agent is placed on (0: none) and the carving version its corridor was checked against.
    unsigned long long worldSerial = 0;
    unsigned long long worldVersion = 0;
    bool onMesh = false;

    Vector3 destination = Vector3::zero;
    // A path asked for and not planned yet; the request's number in its system's queue.
    bool pathPending = false;
    unsigned long long pathRequest = 0;
    const void* requestedIn = nullptr;
    bool hasPath = false;
    bool arrived = false;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    float remaining = 0.0f;
    bool stopped = false;

    Vector3 velocity = Vector3::zero;
    Vector3 desiredVelocity = Vector3::zero;
    bool updatePosition = true;
    // The transform's pose version after the agent last wrote it: another value means code moved it.
    unsigned long long poseVersion = ~0ull;
    // Seconds until the corridor is next straightened.
    float optimizeTimer = 0.0f;
    // The direction the object was last turned to in full (zero: not facing the path yet).
    Vector3 facing = Vector3::zero;
    // What the filter was last set up from: the mask, the project's cost version, the agent's own costs.
    int filterMask = 0;
    unsigned long long filterCostVersion = ~0ull;
};

}  // namespace engine::nav_internal
