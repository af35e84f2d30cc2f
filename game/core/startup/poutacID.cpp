/*
 * Exposes the store id that Poutac::OnEnable copies into its page's slot.
 */
#include "game/core/startup/poutacID.h"

#include "engine/data/Field.h"

namespace game {

void poutacID::Describe(engine::TypeBuilder<poutacID>& t) {
    engine::Field(t, "ID_hry", &poutacID::ID_hry);
}

}  // namespace game
