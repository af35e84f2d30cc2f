// A fixture for traffic code: the game's tags, a preference store with the save entities, a quality
// scheme (spawn circle 20 to 60 m) and the AI cars' manager, and roads built in code whose segments carry
// trigger boxes on the traffic node layer, as the editor lays them out.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/Layers.h"
#include "game/core/settings/ConfigContainer.h"
#include "game/core/settings/QualitySchemeManager.h"
#include "game/traffic/roads/Road.h"
#include "game/traffic/roads/RoadSegment.h"
#include "game/traffic/roads/TrafficRoute.h"
#include "game/traffic/roads/VehiclesManager.h"
#include "tests/game/core/GameTest.h"

namespace traffictest {

class TrafficScene : public coretest::GameTest {
protected:
    TrafficScene() {
        engine::PlayerPrefs::SetStore(&store);
        schemes = std::make_unique<game::QualitySchemes>();
        schemes->schemes.resize(2);
        // The first launch's quality is 1.
        schemes->schemes[1].vehicleSpawn.minDistance = 20.0f;
        schemes->schemes[1].vehicleSpawn.maxDistance = 60.0f;
        config = std::make_unique<game::GameConfigScriptableObject>();
        engine::GameObject* services = Make("Services");
        services->AddComponent<game::ConfigContainer>()->gameConfig = config.get();
        services->AddComponent<game::SaveEntities>();
        services->AddComponent<game::QualitySchemeManager>()->schemes = schemes.get();
        vehicles = services->AddComponent<game::VehiclesManager>();
    }
    ~TrafficScene() override { engine::PlayerPrefs::SetStore(nullptr); }

    // A road through the points (its last segment ends at the last point), built at once so that every
    // object exists before the first Awake, as in a loaded scene.
    game::Road* MakeRoad(const std::vector<engine::Vector3>& points, engine::GameObject* parent = nullptr) {
        runtime.BeginConstruction();
        engine::GameObject* object = Make("Road", parent);
        auto* road = object->AddComponent<game::Road>();
        std::vector<game::RoadSegment*> segments;
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            engine::GameObject* s = Make("Segment " + std::to_string(i), object);
            s->SetLayer(game::Layers::TrafficNode);
            s->transform()->SetPosition(points[i]);
            s->transform()->LookAt(points[i + 1]);
            const float length = engine::Vector3::Distance(points[i], points[i + 1]);
            auto* box = s->AddComponent<engine::BoxCollider>();
            box->SetIsTrigger(true);
            box->SetCenter(engine::Vector3(0, -2, length / 2));
            box->SetSize(engine::Vector3(8, 1, length));
            segments.push_back(s->AddComponent<game::RoadSegment>());
            segments.back()->road = road;
        }
        for (size_t i = 0; i < segments.size(); ++i) {
            if (i > 0)
                segments[i]->previousSegment = segments[i - 1];
            if (i + 1 < segments.size())
                segments[i]->nextSegment = segments[i + 1];
        }
        segments.back()->endPoint =
            engine::Vector3(0, 0, engine::Vector3::Distance(points[points.size() - 2], points.back()));
        road->firstRoadSegment = segments.front();
        road->lastRoadSegment = segments.back();
        runtime.EndConstruction();
        return road;
    }
    game::TrafficRoute* AddLane(game::Road* road, game::TrafficRoutePolarity polarity, float offset) {
        auto* lane = Make("Lane", road->gameObject())->AddComponent<game::TrafficRoute>();
        lane->road = road;
        lane->polarity = polarity;
        lane->offset = offset;
        road->routes.emplace_back(lane);
        return lane;
    }
    // Solid ground on its layer, its top at y = 0.
    engine::GameObject* MakeGround() {
        engine::GameObject* ground = Make("Ground");
        ground->SetLayer(game::Layers::Ground);
        auto* box = ground->AddComponent<engine::BoxCollider>();
        box->SetCenter(engine::Vector3(0, -0.5f, 0));
        box->SetSize(engine::Vector3(1000, 1, 1000));
        return ground;
    }
    // A body without gravity: a car (root tagged "Vehicle") or another obstacle, on a layer, with a velocity.
    engine::GameObject* MakeBody(const std::string& name, const engine::Vector3& position,
                                 const engine::Vector3& size, int layer, bool vehicle,
                                 const engine::Vector3& velocity = engine::Vector3::zero) {
        engine::GameObject* body = Make(name);
        if (vehicle)
            body->SetTag(game::Tags::Vehicle);
        body->SetLayer(layer);
        body->transform()->SetPosition(position);
        body->AddComponent<engine::BoxCollider>()->SetSize(size);
        auto* rigidbody = body->AddComponent<engine::Rigidbody>();
        rigidbody->SetUseGravity(false);
        rigidbody->SetVelocity(velocity);
        return body;
    }

    engine::PreferenceStore store;
    std::unique_ptr<game::QualitySchemes> schemes;
    std::unique_ptr<game::GameConfigScriptableObject> config;
    game::VehiclesManager* vehicles = nullptr;
};

}  // namespace traffictest
