#include "game/player/cameras/CameraManager.h"

#include "game/core/services/CustomUnityExtensions.h"
#include "game/player/cameras/AirplaneCamera.h"
#include "game/player/cameras/ClothesShopCamera.h"
#include "game/player/cameras/DogShopCamera.h"
#include "game/player/cameras/GunShopCamera.h"
#include "game/player/cameras/HelicopterCamera.h"
#include "game/player/cameras/PivraCamera.h"
#include "game/player/cameras/SkateboardCamera.h"

namespace game {

using CustomUnityExtensions::GetComponentSafe;

void CameraManager::EnableCamera(engine::Behaviour* toEnable) {
    for (const engine::Ref<engine::Behaviour>& camera : cameras)
        if (engine::Behaviour* c = camera.get())
            c->SetEnabled(c == toEnable);
}

void CameraManager::SetPivraCamera() {
    EnableCamera(pivraCamera.get());
}

void CameraManager::SetPlayerCamera() {
    EnableCamera(pivraCamera.get());
    if (PivraCamera* c = pivraCamera.get())
        c->ClearVehicle();
}

void CameraManager::SetVehicleCamera(VehicleComponents* vehicle) {
    EnableCamera(pivraCamera.get());
    if (PivraCamera* c = pivraCamera.get())
        c->SetVehicle(vehicle);
}

void CameraManager::SetHelicopterCamera(engine::Transform* target) {
    if (HelicopterCamera* c = helicopterCamera.get())
        c->targetPosition = target;
    EnableCamera(helicopterCamera.get());
}

void CameraManager::SetAircraftCamera(engine::Transform* target) {
    if (AirplaneCamera* c = airplaneCamera.get())
        c->Target = target;
    EnableCamera(airplaneCamera.get());
}

void CameraManager::SetSkateboardCamera(engine::GameObject* skateboard) {
    if (SkateboardCamera* c = skateboardCamera.get())
        c->ConnectSkateboard(skateboard);
    EnableCamera(skateboardCamera.get());
}

void CameraManager::SetWreckCamera(WreckHelper* wreck) {
    if (PivraCamera* c = pivraCamera.get())
        c->SetWreck(wreck);
}

bool CameraManager::RunningWreckCamera() const {
    const PivraCamera* c = pivraCamera.get();
    return c && c->TargetingWreck();
}

void CameraManager::SetGunShopCamera() {
    EnableCamera(gunShopCamera.get());
}

void CameraManager::SetClothesShopCamera() {
    EnableCamera(clothesShopCamera.get());
}

void CameraManager::SetDogShopCamera() {
    EnableCamera(dogShopCamera.get());
}

void CameraManager::SetMenuCamera() {
    EnableCamera(nullptr);
    transform()->SetPositionAndRotation(initialPosition, initialRotation);
}

void CameraManager::Awake() {
    gunShopCamera = GetComponentSafe<GunShopCamera>(this);
    clothesShopCamera = GetComponentSafe<ClothesShopCamera>(this);
    helicopterCamera = GetComponentSafe<HelicopterCamera>(this);
    skateboardCamera = GetComponentSafe<SkateboardCamera>(this);
    airplaneCamera = GetComponentSafe<AirplaneCamera>(this);
    pivraCamera = GetComponentSafe<PivraCamera>(this);
    dogShopCamera = GetComponent<DogShopCamera>();
    cameras = {gunShopCamera.get(),  clothesShopCamera.get(), helicopterCamera.get(), skateboardCamera.get(),
               airplaneCamera.get(), pivraCamera.get(),       dogShopCamera.get()};
    initialPosition = transform()->position();
    initialRotation = transform()->rotation();
}

}  // namespace game
