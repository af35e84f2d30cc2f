#include "game/ui/clothes/ClothesPanel.h"

namespace game {

void ClothesPanel::Describe(engine::TypeBuilder<ClothesPanel>& t) {
    t.Base<AbstractPanel>();
}

}  // namespace game
