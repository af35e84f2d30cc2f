/*
 * Relies on a copy that is created below an inactive parent staying inactive in the hierarchy, so
 * its hooks wait until the caller activates it.
 */
#include "game/core/services/InactiveInstantiate.h"

#include "engine/core/Instantiate.h"
#include "game/core/services/TemplateCopy.h"

namespace game {

void InactiveInstantiate::Awake() {
    InitIfNeeded();
}

void InactiveInstantiate::InitIfNeeded() {
    if (initialized && inactiveParent)
        return;
    initialized = true;
    engine::GameObject* holder = engine::GameObject::Create("~InactiveParent~");
    holder->SetActive(false);
    inactiveParent = holder->transform();
}

engine::GameObject* InactiveInstantiate::InstantiateInactive(const engine::GameObject* prefab) {
    InitIfNeeded();
    if (!TemplateIsSet(prefab, *this, "prefab"))
        return nullptr;
    engine::GameObject* copy = engine::Instantiate(prefab, inactiveParent.get());
    // Must come before the detach, since at the root only the copy's own flag keeps it inactive.
    copy->SetActive(false);
    copy->transform()->SetParent(nullptr);
    return copy;
}

}  // namespace game
