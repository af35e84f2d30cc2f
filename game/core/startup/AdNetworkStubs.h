// Inert holders of ad-network settings, kept for scenes that carry them: they do nothing when created.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

// The application key of one ad network.
class AdinCubeRek : public engine::MonoBehaviour {
public:
    std::string appKey = "5c0f9a7e21d4b3866fa1";
    static void Describe(engine::TypeBuilder<AdinCubeRek>& t);
};

// The game id of another ad network.
class VideoAdsRek : public engine::MonoBehaviour {
public:
    std::string gameId = "3084217";
    static void Describe(engine::TypeBuilder<VideoAdsRek>& t);
};

class MobKnowSdk : public engine::MonoBehaviour {};

}  // namespace game
