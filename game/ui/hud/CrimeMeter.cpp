/*
 * Polls the wanted level and sets each star from it, so no message is needed when the level
 * changes.
 */
#include "game/ui/hud/CrimeMeter.h"

#include "engine/data/Field.h"
#include "game/core/services/ServiceLocator.h"
#include "game/player/status/CrimeManager.h"

namespace game {

void CrimeMeter::Describe(engine::TypeBuilder<CrimeMeter>& t) {
    engine::Field(t, "stars", &CrimeMeter::stars);
}

void CrimeMeter::Awake() {
    crimeManager = ServiceLocator::Get<CrimeManager>();
}

void CrimeMeter::Update() {
    // Without a manager the count is 0 and the stars all go dark. With a count of 2, stars 0 and 1
    // are on and star 2 and above are off.
    const int count = crimeManager ? crimeManager->StarCount() : 0;
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i])
            stars[i]->SetActive(static_cast<int>(i) < count);
}

}  // namespace game
