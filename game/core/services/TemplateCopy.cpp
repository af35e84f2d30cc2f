/*
 * Guards the copying of templates: the check runs first and logs a failure, so a copy is made just
 * from a live object.
 */
#include "game/core/services/TemplateCopy.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"

namespace game {

bool TemplateIsSet(const engine::GameObject* prefab, const engine::Component& owner, const char* field) {
    if (engine::IsAlive(prefab))
        return true;
    engine::Debug::LogErrorFormat("Template '{0}' of '{1}' on game object with name '{2}' is not set.", field,
                                  owner.GetTypeInfo().fullName, owner.name());
    return false;
}

engine::GameObject* CopyTemplate(const engine::GameObject* prefab, const engine::Component& owner,
                                 const char* field) {
    // The error is already logged when null comes back, so a caller needs only to test the result.
    return TemplateIsSet(prefab, owner, field) ? engine::Instantiate(prefab) : nullptr;
}

}  // namespace game
