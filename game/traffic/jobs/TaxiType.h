// TaxiType: what a passenger vehicle carries: taxi fares, patients to the hospital, or bus passengers.
#pragma once

#include "engine/data/EnumCodec.h"

namespace game {

enum class TaxiType { Taxi = 0, Ambulance = 1, Bus = 2 };

inline engine::EnumNames<TaxiType> DescribeEnum(TaxiType) {
    return {{TaxiType::Taxi, "Taxi"}, {TaxiType::Ambulance, "Ambulance"}, {TaxiType::Bus, "Bus"}};
}

}  // namespace game
