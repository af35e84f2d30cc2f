// Stand-ins for the drivers and modules that later parts of the game fill in: they run when told to and
// count the calls the player's parts make on them.
#pragma once

#include "game/player/character/PlayerNavigator.h"
#include "game/player/melee/AdvancedFightController.h"
#include "game/player/modules/ClimbController.h"
#include "game/player/modules/FlyController.h"
#include "game/player/modules/GlideController.h"
#include "game/player/modules/RopeController.h"
#include "game/player/powers/MagicController.h"
#include "game/player/weapons/GrenadeThrowController.h"
#include "game/player/weapons/ShotController.h"
#include "game/vehicles/drivers/AirplaneDriver.h"
#include "game/vehicles/drivers/BicycleDriver.h"
#include "game/vehicles/drivers/BikeDriver.h"
#include "game/vehicles/drivers/CarDriver.h"
#include "game/vehicles/drivers/GyroboardDriver.h"
#include "game/vehicles/drivers/HelicopterDriver.h"
#include "game/vehicles/drivers/MechDriver.h"
#include "game/vehicles/drivers/SkateboardDriver.h"
#include "game/vehicles/drivers/TankDriver.h"

namespace playertest {

// A module that runs from Run to Stop; `runnable` answers the modules' Runnable.
template <typename Base>
class FakeModule : public Base {
public:
    bool on = false;
    bool runnable = false;
    int runs = 0;
    int stops = 0;
    void Run() override {
        ++runs;
        on = true;
    }
    bool Running() override { return on; }
    void Stop() override {
        ++stops;
        on = false;
    }
};

class FakeGlide : public FakeModule<game::GlideController> {
public:
    bool Runnable() override { return runnable; }
    void Control(const engine::Vector3&) override {}
};
class FakeFly : public FakeModule<game::FlyController> {
public:
    bool Runnable() override { return runnable; }
};
class FakeClimb : public FakeModule<game::ClimbController> {
public:
    bool wall = false;
    bool Runnable() override { return runnable; }
    bool HittingWall() override { return wall; }
    void Control(float, float) override {}
};
class FakeGrenade : public FakeModule<game::GrenadeThrowController> {
public:
    bool Runnable() override { return runnable; }
};
using FakeFight = FakeModule<game::AdvancedFightController>;
using FakeShot = FakeModule<game::ShotController>;
using FakeRope = FakeModule<game::RopeController>;

// A driver that can start when `runnable` (at once, with no vehicle), and stops at once.
template <typename Base>
class FakeDriver : public Base {
public:
    bool runnable = false;
    int stops = 0;
    bool Runnable(bool) override { return runnable; }
    void Run(bool, bool, bool) override {
        if (!runnable)
            return;
        this->BeforeRun.Raise();
        this->running = true;
    }
    // No phases to walk.
    void Update() override {}
    void Stop() override {
        ++stops;
        this->running = false;
    }
    void SetRunning(bool value) { this->running = value; }
    // Running as set, whatever kind of vehicle the driver checks for.
    bool Running() override { return this->running; }
};

class FakeMagic : public game::MagicController {
public:
    int runs = 0;
    void Run() override { ++runs; }
};

class FakeNavigator : public game::PlayerNavigator {
public:
    int navigations = 0;
    int interrupts = 0;
    void NavigateToVehicle() override { ++navigations; }
    void Interrupt(bool) override { ++interrupts; }
};

}  // namespace playertest
