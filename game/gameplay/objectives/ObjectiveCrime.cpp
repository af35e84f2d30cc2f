/*
 * Works out a crime value from the star count once at initialization, then sets it and finishes
 * within the activation itself.
 */
#include "game/gameplay/objectives/ObjectiveCrime.h"

#include <algorithm>

#include "engine/data/Field.h"
#include "game/core/services/ServiceLocator.h"
#include "game/player/status/CrimeManager.h"

namespace game {

void ObjectiveCrime::Describe(engine::TypeBuilder<ObjectiveCrime>& t) {
    t.Base<GameplayObjective>();
    engine::Field(t, "numberOfStars", &ObjectiveCrime::numberOfStars);
}

void ObjectiveCrime::OnInitialized() {
    crimeManager = ServiceLocator::Get<CrimeManager>();
    crime = 0.0f;
    if (numberOfStars > 0 && crimeManager && !crimeManager->criminalityTresholds.empty()) {
        const auto& thresholds = crimeManager->criminalityTresholds;
        // Star n uses threshold n - 1, and counts above the table use its last entry. With
        // thresholds 10, 20, 30, two stars give 20, which activation raises to 24.
        crime =
            thresholds[std::clamp<size_t>(static_cast<size_t>(numberOfStars - 1), 0, thresholds.size() - 1)];
    }
}

void ObjectiveCrime::OnActivated() {
    if (crimeManager)
        crimeManager->SetCrime(1.2f * crime);
    Finish();
}

}  // namespace game
