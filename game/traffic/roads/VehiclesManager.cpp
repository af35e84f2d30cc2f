#include "game/traffic/roads/VehiclesManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/traffic/roads/Road.h"
#include "game/traffic/roads/RoadSeeker.h"

namespace game {

namespace {

engine::Vector3 RootPosition(RoadSeeker& seeker) {
    engine::GameObject* root = seeker.ComponentsRoot();
    return (root ? root : seeker.gameObject())->transform()->position();
}

}  // namespace

void VehiclesManager::Describe(engine::TypeBuilder<VehiclesManager>&) {}

void VehiclesManager::Register(RoadSeeker* seeker) {
    if (!seeker)
        return;
    for (const auto& s : seekers)
        if (s.get() == seeker)
            return;
    seekers.emplace_back(seeker);
}

void VehiclesManager::Unregister(RoadSeeker* seeker) {
    std::erase_if(seekers, [seeker](const engine::Ref<RoadSeeker>& s) { return !s || s.get() == seeker; });
}

RoadSeeker* VehiclesManager::GetNext(RoadSeeker* seeker, float maxDistance) const {
    if (!seeker || !seeker->Route())
        return nullptr;
    const float own = seeker->GetSeekPosition();
    const engine::Vector3 position = RootPosition(*seeker);
    RoadSeeker* best = nullptr;
    float limit = maxDistance;
    for (const auto& ref : seekers) {
        RoadSeeker* other = ref.get();
        if (!other || other == seeker || other->Route() != seeker->Route())
            continue;
        if (engine::Vector3::Distance(RootPosition(*other), position) > maxDistance)
            continue;
        const float lead = other->GetSeekPosition() - own;
        if (lead >= 0.0f && lead <= limit) {
            best = other;
            limit = lead;
        }
    }
    if (best)
        return best;

    TrafficRoute* next = seeker->NextRoute();
    const float rest = seeker->Road() ? seeker->Road()->Length - own : 0.0f;
    if (!next || rest > maxDistance)
        return nullptr;
    float remaining = maxDistance - rest;
    for (const auto& ref : seekers) {
        RoadSeeker* other = ref.get();
        if (!other || other == seeker || other->Route() != next)
            continue;
        if (other->GetSeekPosition() <= remaining) {
            best = other;
            remaining = other->GetSeekPosition();
        }
    }
    return best;
}

}  // namespace game
