// poutacID: the store id of a teaser page, for teasers that collect their pages from their children.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

class poutacID : public engine::MonoBehaviour {
public:
    std::string ID_hry;

    static void Describe(engine::TypeBuilder<poutacID>& t);
};

}  // namespace game
