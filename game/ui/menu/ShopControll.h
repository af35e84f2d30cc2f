// ShopControll: the money dialog's buttons: a rewarded video pays its value into the player's money (saved
// at once) and closes the dialog; without a video ready nothing is paid.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class SaveEntities;

class ShopControll : public engine::MonoBehaviour {
public:
    void Awake() override;
    void WatchVideo(int value);
    void Close();

    static void Describe(engine::TypeBuilder<ShopControll>& t);

private:
    // Runtime state
    engine::Ref<SaveEntities> saves;
};

}  // namespace game
