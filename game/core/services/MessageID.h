// The ids of the message hub: groups with a root, each id the root followed by its suffix. The three
// player ids of the weapon and the vehicle have no dot between root and suffix ("playervehicle.enter").
#pragma once

#include <string>

namespace game {

struct MessageID {
    struct Player {
        inline static const std::string Root = "player";
        inline static const std::string Died = Root + ".died";
        inline static const std::string Respawned = Root + ".respawned";
        inline static const std::string WeaponChanged = Root + "weapon.changed";
        inline static const std::string VehicleEnter = Root + "vehicle.enter";
        inline static const std::string VehicleLeave = Root + "vehicle.leave";
    };
    struct Dog {
        inline static const std::string Root = "dog";
        inline static const std::string Died = Root + ".died";
    };
    struct Shop {
        inline static const std::string Root = "shop";
        inline static const std::string ItemBought = Root + ".item.bought";
    };
    struct Vehicle {
        inline static const std::string Root = "vehicle";
        inline static const std::string Enter = Root + ".enter";
        inline static const std::string Leave = Root + ".leave";
    };
    struct Airplane {
        inline static const std::string Root = "airplane";
        inline static const std::string Enter = Root + ".enter";
        inline static const std::string Leave = Root + ".leave";
        inline static const std::string BorderLeave = Root + ".border.leave";
        inline static const std::string BorderEnter = Root + ".border.enter";
    };
    struct Health {
        inline static const std::string Root = "health";
        inline static const std::string Changed = Root + ".changed";
        inline static const std::string Dead = Root + ".dead";
    };
};

}  // namespace game
