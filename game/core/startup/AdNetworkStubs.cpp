/*
 * Describes the one setting of each holder as a named field, so scene data can supply its value.
 */
#include "game/core/startup/AdNetworkStubs.h"

#include "engine/data/Field.h"

namespace game {

void AdinCubeRek::Describe(engine::TypeBuilder<AdinCubeRek>& t) {
    engine::Field(t, "appKey", &AdinCubeRek::appKey);
}

void VideoAdsRek::Describe(engine::TypeBuilder<VideoAdsRek>& t) {
    engine::Field(t, "gameId", &VideoAdsRek::gameId);
}

}  // namespace game
