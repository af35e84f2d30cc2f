// UIRoot: the root of a widget tree laid out in the world in front of its camera (the widget toolkit that
// the HUD's labels, bars and shop screens use). Its scale turns screen pixels into world units around its
// position; the widgets that take touches carry colliders on the UI layer (5).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class UIRoot : public MonoBehaviour {
public:
    static constexpr int kLayer = 5;

    static void Describe(TypeBuilder<UIRoot>&) {}
};

}  // namespace engine
