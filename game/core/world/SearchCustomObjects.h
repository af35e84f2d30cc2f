// SearchCustomObjects: at its first frame, appends the active scene object of each name in `Find` to
// FindObjects (an empty entry where none has that name).
#pragma once

#include <string>
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/data/Field.h"

namespace game {

class SearchCustomObjects : public engine::MonoBehaviour {
public:
    std::vector<std::string> Find;
    std::vector<engine::Ref<engine::GameObject>> FindObjects;

    void Start() override {
        for (const std::string& name : Find)
            FindObjects.emplace_back(engine::GameObject::Find(name));
    }

    static void Describe(engine::TypeBuilder<SearchCustomObjects>& t) {
        engine::Field(t, "Find", &SearchCustomObjects::Find);
        engine::Field(t, "FindObjects", &SearchCustomObjects::FindObjects);
    }
};

}  // namespace game
