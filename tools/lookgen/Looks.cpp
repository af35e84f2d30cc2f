/*
 * Joins the four look lists into one, cars first, moving each look out of the temporary list that
 * holds it.
 */
#include "tools/lookgen/Looks.h"

namespace lookgen {

std::vector<NamedLook> Looks() {
    std::vector<NamedLook> looks = CarLooks();
    for (auto* more : {&OtherVehicleLooks, &PropLooks, &PickupAndMarkerLooks})
        for (NamedLook& look : (*more)())
            looks.push_back(std::move(look));
    return looks;
}

}  // namespace lookgen
