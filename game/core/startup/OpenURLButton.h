// OpenURLButton: opens its link (the maker's page unless set in the editor).
#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

class OpenURLButton : public engine::MonoBehaviour {
public:
    std::string link = "https://example.com/kestra7";

    void url();

    static void Describe(engine::TypeBuilder<OpenURLButton>& t);
};

}  // namespace game
