// Editor-set templates of the drop factories: a template that is not set is logged with the component's
// type and object and gives nothing.
#pragma once

#include "engine/core/GameObject.h"

namespace game {

// False (with an error naming the field, the component and its object) when the template is not set.
bool TemplateIsSet(const engine::GameObject* prefab, const engine::Component& owner, const char* field);
// A copy of the template, or nothing (logged) when it is not set.
engine::GameObject* CopyTemplate(const engine::GameObject* prefab, const engine::Component& owner,
                                 const char* field);

}  // namespace game
