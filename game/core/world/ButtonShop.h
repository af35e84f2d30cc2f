// ButtonShop: opens the shop popup (with an interstitial) and closes it again.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/data/Field.h"

namespace game {

class ButtonShop : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> _popupShop;

    void ClickMe();
    void ClickBack() {
        if (_popupShop)
            _popupShop->SetActive(false);
    }

    static void Describe(engine::TypeBuilder<ButtonShop>& t) {
        engine::Field(t, "_popupShop", &ButtonShop::_popupShop);
        t.Method("ClickMe", &ButtonShop::ClickMe);
        t.Method("ClickBack", &ButtonShop::ClickBack);
    }
};

}  // namespace game
