// ERTutorial: the links of a showcase's tutorial text; no behaviour.
#pragma once

#include <string>
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/data/Field.h"

namespace game {

class ERTutorial : public engine::MonoBehaviour {
public:
    std::vector<std::string> linkText;
    std::vector<std::string> links;

    static void Describe(engine::TypeBuilder<ERTutorial>& t) {
        engine::Field(t, "linkText", &ERTutorial::linkText);
        engine::Field(t, "links", &ERTutorial::links);
    }
};

}  // namespace game
