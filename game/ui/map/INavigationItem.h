// INavigationItem: something the maps can mark: its world position and whether it shows on the map.
#pragma once

#include "engine/math/Vector3.h"

namespace game {

class INavigationItem {
public:
    virtual ~INavigationItem() = default;
    virtual engine::Vector3 Position() const = 0;
    virtual bool ShowOnMap() const = 0;
};

}  // namespace game
