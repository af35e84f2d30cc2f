/*
 * Prepares a vehicle's body objects for deformation. Update does up to three jobs in a fixed
 * order: adding components on request, removing them on request, then a single tagging pass. Equip
 * does the adding for one object and leaves existing components alone. GetDeformables keeps what
 * it finds on its first call, so the components have to be in place before anyone asks for the
 * list.
 */
#include "game/vehicles/damage/DeformationController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/data/Field.h"
#include "engine/deform/DeformablePart.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "game/core/services/Tags.h"
#include "game/vehicles/damage/DropOff.h"

namespace game {

// The runtime flags and the cached list keep their defaults, so the copy tags its objects and
// builds its list anew. A new editor field belongs here as well as in Describe.
DeformationController::DeformationController(const DeformationController& other)
    : engine::MonoBehaviour(other),
      applyComponents(other.applyComponents),
      hardness(other.hardness),
      mainCabs(other.mainCabs),
      parts(other.parts),
      removeComponents(other.removeComponents),
      impactlayerName(other.impactlayerName) {}

void DeformationController::Describe(engine::TypeBuilder<DeformationController>& t) {
    using Self = DeformationController;
    engine::Field(t, "applyComponents", &Self::applyComponents);
    engine::Field(t, "hardness", &Self::hardness);
    engine::Field(t, "mainCabs", &Self::mainCabs);
    engine::Field(t, "parts", &Self::parts);
    engine::Field(t, "removeComponents", &Self::removeComponents);
    engine::Field(t, "impactlayerName", &Self::impactlayerName);
}

const std::vector<engine::Ref<engine::DeformablePart>>& DeformationController::GetDeformables() {
    // The flag, not an empty list, decides whether to search, so a vehicle without deformable
    // parts is searched only once too.
    if (!deformablesBuilt) {
        deformablesBuilt = true;
        for (const auto* list : {&mainCabs, &parts})
            for (const engine::Ref<engine::GameObject>& o : *list)
                if (o)
                    if (auto* part = o->GetComponent<engine::DeformablePart>())
                        deformables.emplace_back(part);
    }
    return deformables;
}

void DeformationController::Update() {
    if (!componentsApplied) {
        if (applyComponents)
            ApplyComponents();
        applyComponents = false;
    }
    if (removeComponents) {
        RemoveComponents();
        removeComponents = false;
    }
    if (!tagAndLayerApplied) {
        // With a negative layer the objects still get the tag but keep the layer they had.
        const int layer = engine::LayerMask::NameToLayer(impactlayerName);
        for (const auto* list : {&mainCabs, &parts})
            for (const engine::Ref<engine::GameObject>& o : *list)
                if (o) {
                    o->SetTag(Tags::VehicleCollider);
                    if (layer >= 0)
                        o->SetLayer(layer);
                }
        tagAndLayerApplied = true;
    }
}

// Adds only what is missing, so an object that already has a deformable part keeps its own
// hardness.
void DeformationController::Equip(engine::GameObject* part, bool dropOff) {
    if (!part->GetComponent<engine::Collider>())
        part->AddComponent<engine::BoxCollider>();
    if (!part->GetComponent<engine::DeformablePart>()) {
        auto* deformable = part->AddComponent<engine::DeformablePart>();
        deformable->useOwnSettings = true;
        deformable->hardness = hardness;
    }
    // DropOff looks for the deformable part in its Awake and subscribes there, so it has to be
    // added last.
    if (dropOff && !part->GetComponent<DropOff>())
        part->AddComponent<DropOff>();
}

void DeformationController::ApplyComponents() {
    if (parts.empty()) {
        engine::Debug::Log("! exception: " + gameObject()->name() +
                           " ApplyComponents() Fill parts array by childs at first");
        applyComponents = false;
        return;
    }
    for (const engine::Ref<engine::GameObject>& o : mainCabs)
        if (o)
            Equip(o, false);
    for (const engine::Ref<engine::GameObject>& o : parts)
        if (o)
            Equip(o, true);
    componentsApplied = true;
}

// Strips the detachable parts only, and takes every box collider on them, including those Equip
// did not add.
void DeformationController::RemoveComponents() {
    for (const engine::Ref<engine::GameObject>& o : parts) {
        if (!o)
            continue;
        for (auto* box : o->GetComponents<engine::BoxCollider>())
            engine::Object::DestroyImmediate(box);
        // DropOff goes before the deformable part because its OnDisable unsubscribes through that
        // part.
        if (auto* dropOff = o->GetComponent<DropOff>())
            engine::Object::DestroyImmediate(dropOff);
        if (auto* deformable = o->GetComponent<engine::DeformablePart>())
            engine::Object::DestroyImmediate(deformable);
    }
}

}  // namespace game
