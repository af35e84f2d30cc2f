#include "game/GameTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/TypeRegistry.h"
#include "engine/nav/NavTypes.h"
#include "engine/orbitcam/OrbitCam.h"
#include "engine/physics/RegisterPhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/touch/TouchTypes.h"
#include "engine/ui/UITypes.h"
#include "game/ai/AIVehicleSpawner.h"
#include "game/ai/BlockRotationManager.h"
#include "game/ai/CarSpawnPoint.h"
#include "game/ai/DestroyGameObject.h"
#include "game/ai/DogAIController.h"
#include "game/ai/EnemyExplosion.h"
#include "game/ai/EnemyGunRaycast.h"
#include "game/ai/EnemyPooler.h"
#include "game/ai/HelicopterAI.h"
#include "game/ai/HelicopterAIConfig.h"
#include "game/ai/HelicopterAim.h"
#include "game/ai/HumanPooler.h"
#include "game/ai/NavmeshWalker.h"
#include "game/ai/Poolable.h"
#include "game/ai/RandomPositionFinder.h"
#include "game/ai/SmartPooler.h"
#include "game/ai/VehicleSpawner.h"
#include "game/ai/VirtualPlayer.h"
#include "game/core/AdNetworkStubs.h"
#include "game/core/AdsManager.h"
#include "game/core/AudioClipsScriptableObject.h"
#include "game/core/Ball.h"
#include "game/core/BasicPanel.h"
#include "game/core/ButtonShop.h"
#include "game/core/CameraSounds.h"
#include "game/core/ConfigContainer.h"
#include "game/core/DisplayFPS.h"
#include "game/core/DogSettings.h"
#include "game/core/ERTutorial.h"
#include "game/core/EffectButtonLoop.h"
#include "game/core/GameConfigScriptableObject.h"
#include "game/core/GameSettings.h"
#include "game/core/GetMemory.h"
#include "game/core/GroupSnapperScript.h"
#include "game/core/HideTrigger.h"
#include "game/core/HideTriggers.h"
#include "game/core/LODGround.h"
#include "game/core/LoadExamples.h"
#include "game/core/Loading.h"
#include "game/core/LoadingSceneWait.h"
#include "game/core/LocalizedText.h"
#include "game/core/LocalizedTextNGUI.h"
#include "game/core/MainMenu.h"
#include "game/core/MaterialType.h"
#include "game/core/MoregameAnim.h"
#include "game/core/MouseLock2.h"
#include "game/core/ObjectSpawner.h"
#include "game/core/OpenURLButton.h"
#include "game/core/PanelsManager.h"
#include "game/core/Pauser.h"
#include "game/core/PhysicsUpdateRate.h"
#include "game/core/PinchMove2.h"
#include "game/core/PinchMove3.h"
#include "game/core/PinchVerticalTranslation.h"
#include "game/core/Poutac.h"
#include "game/core/PrefabsContainer.h"
#include "game/core/QualitySchemeManager.h"
#include "game/core/QualitySchemes.h"
#include "game/core/QuestSettings.h"
#include "game/core/RandomAnim.h"
#include "game/core/RespawnController.h"
#include "game/core/RewardAdsButton.h"
#include "game/core/Rotate.h"
#include "game/core/RotateObject.h"
#include "game/core/RotatingScript.h"
#include "game/core/SaveEntities.h"
#include "game/core/SceneLoadManager.h"
#include "game/core/SearchCustomObjects.h"
#include "game/core/SharedGui.h"
#include "game/core/StaticBatching.h"
#include "game/core/TouchRotate.h"
#include "game/core/TowerRadar.h"
#include "game/core/View.h"
#include "game/core/Waypoint.h"
#include "game/core/autoTarget.h"
#include "game/core/changeScene.h"
#include "game/core/hideDistance.h"
#include "game/core/limitFramerate.h"
#include "game/core/moveButton.h"
#include "game/core/moveLimit.h"
#include "game/core/moveRandom.h"
#include "game/core/poutacID.h"
#include "game/core/qualityTerrain.h"
#include "game/core/quitButton.h"
#include "game/core/resetPosition.h"
#include "game/core/rotateButton.h"
#include "game/core/rotateLimit.h"
#include "game/core/saveHidingScript.h"
#include "game/core/splPageControl.h"
#include "game/core/sunSlider.h"
#include "game/core/takeScreenShot.h"
#include "game/core/toggleControlSingle.h"
#include "game/core/toggleParticleSystem.h"
#include "game/core/vypinanicoiinu.h"
#include "game/gameplay/Dog.h"
#include "game/gameplay/DogManager.h"
#include "game/gameplay/DogSpot.h"
#include "game/gameplay/EffectsManager.h"
#include "game/gameplay/GameplayEffect.h"
#include "game/gameplay/GarageControlZone.h"
#include "game/gameplay/InteractiveObject.h"
#include "game/gameplay/MissionManager.h"
#include "game/gameplay/QuestsManager.h"
#include "game/player/Ability.h"
#include "game/player/AbilityShockWave.h"
#include "game/player/AdvancedFightController.h"
#include "game/player/AirplaneCamera.h"
#include "game/player/AnimationSimulator.h"
#include "game/player/Armor.h"
#include "game/player/CameraManager.h"
#include "game/player/CharacterControl.h"
#include "game/player/CharacterModesHandler.h"
#include "game/player/CharacterRotator.h"
#include "game/player/CharacterSelectorButton.h"
#include "game/player/ClimbCameraFix.h"
#include "game/player/ClimbController.h"
#include "game/player/ClimbRaycasts.h"
#include "game/player/ClimbTrigger.h"
#include "game/player/ClothesShopCamera.h"
#include "game/player/CrimeManager.h"
#include "game/player/DogShopCamera.h"
#include "game/player/ElectrifiedSkeletonEffect.h"
#include "game/player/ExitCharacterSelectorButton.h"
#include "game/player/FightController.h"
#include "game/player/FightMovementDefinitions.h"
#include "game/player/FightSoundsScriptableObject.h"
#include "game/player/FlyController.h"
#include "game/player/GlideController.h"
#include "game/player/GunPrefabsScriptableObject.h"
#include "game/player/GunShopCamera.h"
#include "game/player/HelicopterCamera.h"
#include "game/player/HitResolver.h"
#include "game/player/HumanFireManager.h"
#include "game/player/ItemsCollector.h"
#include "game/player/LaserEyesController.h"
#include "game/player/LightningStormAbility.h"
#include "game/player/MagicShield.h"
#include "game/player/MenuCameraAdjust.h"
#include "game/player/MeshEffect.h"
#include "game/player/ParticlesGroup.h"
#include "game/player/PivraCamera.h"
#include "game/player/PivraInputSource.h"
#include "game/player/PlayerAnimatorHandler.h"
#include "game/player/PlayerColorButton.h"
#include "game/player/PlayerColorManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerCreator.h"
#include "game/player/PlayerEnergyBar.h"
#include "game/player/PlayerExplosion.h"
#include "game/player/PlayerHealthBar.h"
#include "game/player/PlayerLoader.h"
#include "game/player/PlayerSwitch.h"
#include "game/player/PlayerSwitchMoveButton.h"
#include "game/player/ProgressiveExplosion.h"
#include "game/player/RagdollHelper.h"
#include "game/player/RagdollInteractor.h"
#include "game/player/RedSkeletonEffect.h"
#include "game/player/RigidbodyHelper.h"
#include "game/player/RopeController.h"
#include "game/player/RopePullCurve.h"
#include "game/player/SelectCharacterButton.h"
#include "game/player/SimulatedCharacter.h"
#include "game/player/SkateboardCamera.h"
#include "game/player/Skeleton.h"
#include "game/player/SkeletonEmitter.h"
#include "game/player/SkeletonMappingScriptableObject.h"
#include "game/player/WeaponTypes.h"
#include "game/player/WingsAnimationHandler.h"
#include "game/player/WingsController.h"
#include "game/player/laser.h"
#include "game/traffic/AICarBoxSensor.h"
#include "game/traffic/AIVehicleModesHandler.h"
#include "game/traffic/BrakeLight.h"
#include "game/traffic/CarAudio.h"
#include "game/traffic/CarController.h"
#include "game/traffic/CarNavigationRaycasts.h"
#include "game/traffic/CarSounds.h"
#include "game/traffic/CarStopper.h"
#include "game/traffic/Crossroads.h"
#include "game/traffic/PlayerCarControl.h"
#include "game/traffic/Road.h"
#include "game/traffic/RoadSeeker.h"
#include "game/traffic/RoadSegment.h"
#include "game/traffic/RoadsContainer.h"
#include "game/traffic/RouteConnector.h"
#include "game/traffic/TrafficManager.h"
#include "game/traffic/TrafficRoute.h"
#include "game/traffic/TrafficTester.h"
#include "game/traffic/TrafficTesterNode.h"
#include "game/traffic/VehicleAnimatorController.h"
#include "game/traffic/VehicleModesHandler.h"
#include "game/traffic/VehicleStuckManager.h"
#include "game/traffic/VehiclesManager.h"
#include "game/ui/ATMOfferPanel.h"
#include "game/ui/AbstractShopItemView.h"
#include "game/ui/BicyclePanel.h"
#include "game/ui/BuyShopItemButton.h"
#include "game/ui/ClothesItem.h"
#include "game/ui/ClothesManager.h"
#include "game/ui/ClothesPanel.h"
#include "game/ui/ClothesShoppingZone.h"
#include "game/ui/DressStand.h"
#include "game/ui/ExitMapButton.h"
#include "game/ui/FocusedShopItemAnimation.h"
#include "game/ui/GamePanel.h"
#include "game/ui/GunSliderControl.h"
#include "game/ui/HackingItemControl.h"
#include "game/ui/HackingPanel.h"
#include "game/ui/HackingResultPanel.h"
#include "game/ui/HelicopterPanel.h"
#include "game/ui/HitIndicator.h"
#include "game/ui/HitIndicatorScreen.h"
#include "game/ui/LockedShopItemLabel.h"
#include "game/ui/MapPanel.h"
#include "game/ui/MiniMap.h"
#include "game/ui/MissionLabel.h"
#include "game/ui/MissionTimeLabel.h"
#include "game/ui/MoveMap.h"
#include "game/ui/MoveToAnimation.h"
#include "game/ui/QuestInfoControl.h"
#include "game/ui/RespawnPanel.h"
#include "game/ui/RewardItemControl.h"
#include "game/ui/SelectShopItemButton.h"
#include "game/ui/ShopSounds.h"
#include "game/ui/ShoppingZone.h"
#include "game/ui/ShowMapButton.h"
#include "game/ui/SlideGestureController.h"
#include "game/ui/SliderControl.h"
#include "game/ui/SliderController.h"
#include "game/ui/TextEffect.h"
#include "game/ui/TouchDistanceController.h"
#include "game/ui/TouchEventDispatcher.h"
#include "game/ui/UILayerTester.h"
#include "game/ui/VehiclePanel.h"
#include "game/ui/ZoomMapButton.h"
#include "game/vehicles/BreakableItem.h"
#include "game/vehicles/BreakableItemInstantiate.h"
#include "game/vehicles/EmptyCarSpawner.h"
#include "game/vehicles/MotorbikeControl.h"
#include "game/vehicles/SkidEffectControl.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/vehicles/VehiclePrefabId.h"
#include "game/vehicles/VehiclePrefabsScriptableObject.h"
#include "game/vehicles/VehicleSensor.h"
#include "game/vehicles/WheelEffects.h"
#include "game/vehicles/WreckHelper.h"

namespace game {

void RegisterTypes() {
    // The engine modules' own component and asset types.
    engine::RegisterRenderTypes();
    engine::RegisterAudioTypes();
    engine::RegisterUITypes();
    engine::RegisterTouchTypes();
    engine::RegisterAnimTypes();
    engine::RegisterNavTypes();
    engine::RegisterPhysicsTypes();

    // One engine::TypeOf<T>() line for each component and asset type the game's data names.

    // Saves, settings, the edition, quality and texts.
    engine::TypeOf<SaveEntities>();
    engine::TypeOf<ConfigContainer>();
    engine::TypeOf<GameConfigScriptableObject>();
    engine::TypeOf<GameSettings>();
    engine::TypeOf<QuestSettings>();
    engine::TypeOf<DogSettings>();
    engine::TypeOf<QualitySchemeManager>();
    engine::TypeOf<QualitySchemes>();
    engine::TypeOf<PrefabsContainer>();
    engine::TypeOf<GunPrefabsScriptableObject>();
    engine::TypeOf<VehiclePrefabId>();
    engine::TypeOf<VehiclePrefabsScriptableObject>();
    // Skid marks and the motorbike.
    engine::TypeOf<SkidEffectControl>();
    engine::TypeOf<MotorbikeControl>();
    // Parked cars and the spawn services they use.
    engine::TypeOf<EmptyCarSpawner>();
    engine::TypeOf<SpawnPoint>();
    engine::TypeOf<CarSpawnPoint>();
    engine::TypeOf<VehicleSpawner>();
    engine::TypeOf<DestroyGameObject>();
    engine::TypeOf<LODGround>();
    engine::TypeOf<DisplayFPS>();
    engine::TypeOf<PhysicsUpdateRate>();
    engine::TypeOf<limitFramerate>();
    engine::TypeOf<StaticBatching>();
    engine::TypeOf<GetMemory>();
    engine::TypeOf<qualityTerrain>();
    engine::TypeOf<hideDistance>();
    engine::TypeOf<LocalizedText>();
    engine::TypeOf<LocalizedTextNGUI>();
    engine::TypeOf<Dog>();
    engine::TypeOf<DogSpot>();
    engine::TypeOf<DogManager>();
    engine::TypeOf<DogAIController>();
    engine::TypeOf<EffectsManager>();
    engine::TypeOf<GameplayEffect>();
    engine::TypeOf<HelicopterAIConfig>();
    engine::TypeOf<HelicopterAI>();
    engine::TypeOf<HelicopterAim>();
    engine::TypeOf<EnemyGunRaycast>();
    engine::TypeOf<VirtualPlayer>();
    engine::TypeOf<EnemyExplosion>();
    engine::TypeOf<NavmeshWalker>();
    engine::TypeOf<BlockRotationManager>();
    engine::TypeOf<RandomPositionFinder>();

    // Shops.
    engine::TypeOf<game::ShopSounds>();
    engine::TypeOf<game::AbstractShopItemView>();
    engine::TypeOf<game::BuyShopItemButton>();
    engine::TypeOf<game::SelectShopItemButton>();
    engine::TypeOf<game::LockedShopItemLabel>();
    engine::TypeOf<game::TouchEventDispatcher>();
    engine::TypeOf<game::UILayerTester>();
    engine::TypeOf<game::TouchDistanceController>();
    engine::TypeOf<game::SlideGestureController>();
    engine::TypeOf<game::SliderControl>();
    engine::TypeOf<game::SliderController>();
    engine::TypeOf<game::MoveToAnimation>();
    engine::TypeOf<game::FocusedShopItemAnimation>();

    // Start-up, menu and ads.
    engine::TypeOf<splPageControl>();
    engine::TypeOf<Loading>();
    engine::TypeOf<LoadingSceneWait>();
    engine::TypeOf<SceneLoadManager>();
    engine::TypeOf<MainMenu>();
    engine::TypeOf<changeScene>();
    engine::TypeOf<quitButton>();
    engine::TypeOf<AdsManager>();
    engine::TypeOf<MoregameAnim>();
    engine::TypeOf<Poutac>();
    engine::TypeOf<poutacID>();
    engine::TypeOf<RewardAdsButton>();
    engine::TypeOf<OpenURLButton>();
    engine::TypeOf<AdinCubeRek>();
    engine::TypeOf<VideoAdsRek>();
    engine::TypeOf<MobKnowSdk>();

    // The player on foot: creation and the selector, the controller, motor, animator facade, modes and
    // ragdoll; interactive objects.
    engine::TypeOf<PlayerCreator>();
    engine::TypeOf<PlayerSwitch>();
    engine::TypeOf<PlayerColorManager>();
    engine::TypeOf<CharacterSelectorButton>();
    engine::TypeOf<SelectCharacterButton>();
    engine::TypeOf<ExitCharacterSelectorButton>();
    engine::TypeOf<PlayerSwitchMoveButton>();
    engine::TypeOf<PlayerColorButton>();
    engine::TypeOf<PlayerHealthBar>();
    engine::TypeOf<PlayerEnergyBar>();
    engine::TypeOf<PlayerExplosion>();
    engine::TypeOf<PlayerLoader>();
    engine::TypeOf<PlayerController>();
    engine::TypeOf<CharacterControl>();
    engine::TypeOf<PlayerAnimatorHandler>();
    engine::TypeOf<WingsAnimationHandler>();
    engine::TypeOf<WingsController>();
    engine::TypeOf<CharacterModesHandler>();
    engine::TypeOf<CharacterRotator>();
    engine::TypeOf<RagdollHelper>();
    engine::TypeOf<RagdollInteractor>();
    engine::TypeOf<RigidbodyHelper>();
    RegisterWeaponTypes();
    engine::TypeOf<ClimbController>();
    engine::TypeOf<ClimbRaycasts>();
    engine::TypeOf<ClimbTrigger>();
    engine::TypeOf<GlideController>();
    engine::TypeOf<FlyController>();
    engine::TypeOf<RopeController>();
    engine::TypeOf<RopePullCurve>();
    engine::TypeOf<InteractiveObject>();

    // The camera rig and the cameras.
    engine::TypeOf<engine::OrbitCameraRig>();
    engine::TypeOf<engine::YawPitchMotor>();
    engine::TypeOf<engine::OrbitFollowMotor>();
    engine::TypeOf<engine::FirstPersonMotor>();
    engine::TypeOf<engine::KinematicMotor>();
    engine::TypeOf<engine::TransitionMotor>();
    engine::TypeOf<CameraManager>();
    engine::TypeOf<PivraCamera>();
    engine::TypeOf<PivraInputSource>();
    engine::TypeOf<ClimbCameraFix>();
    engine::TypeOf<HelicopterCamera>();
    engine::TypeOf<AirplaneCamera>();
    engine::TypeOf<SkateboardCamera>();
    engine::TypeOf<GunShopCamera>();
    engine::TypeOf<ClothesShopCamera>();
    engine::TypeOf<DogShopCamera>();
    engine::TypeOf<MenuCameraAdjust>();
    engine::TypeOf<AnimationSimulator>();
    engine::TypeOf<SimulatedCharacter>();
    engine::TypeOf<GunSliderControl>();
    engine::TypeOf<DressStand>();
    engine::TypeOf<ClothesPanel>();
    engine::TypeOf<ClothesItem>();
    engine::TypeOf<ClothesManager>();
    engine::TypeOf<VehicleComponents>();
    engine::TypeOf<WreckHelper>();

    // Burning, acid and electric deaths; breakable props.
    engine::TypeOf<AudioClipsScriptableObject>();
    engine::TypeOf<ParticlesGroup>();
    engine::TypeOf<MeshEffect>();
    engine::TypeOf<HumanFireManager>();
    engine::TypeOf<Skeleton>();
    engine::TypeOf<SkeletonEmitter>();
    engine::TypeOf<RedSkeletonEffect>();
    engine::TypeOf<ElectrifiedSkeletonEffect>();
    engine::TypeOf<SkeletonMappingScriptableObject>();
    engine::TypeOf<BreakableItem>();
    engine::TypeOf<BreakableItemInstantiate>();

    // The game scene's services and screen panels.
    engine::TypeOf<Pauser>();
    engine::TypeOf<PanelsManager>();
    engine::TypeOf<SharedGui>();
    engine::TypeOf<BasicPanel>();
    engine::TypeOf<CameraSounds>();

    // The wanted level and the boss spawners it calls.
    engine::TypeOf<CrimeManager>();
    engine::TypeOf<AIMechSpawner>();
    engine::TypeOf<AITankSpawner>();

    // Pick-ups and armor.
    engine::TypeOf<ItemsCollector>();
    engine::TypeOf<Armor>();
    engine::TypeOf<TextEffect>();

    // The player's powers.
    engine::TypeOf<Ability>();
    engine::TypeOf<LightningStormAbility>();
    engine::TypeOf<MagicShield>();
    engine::TypeOf<AbilityShockWave>();
    engine::TypeOf<ProgressiveExplosion>();
    engine::TypeOf<LaserEyesController>();
    engine::TypeOf<laser>();

    // Recorded poses of object groups.
    engine::TypeOf<GroupSnapperScript>();
    engine::TypeOf<SnapScriptableObject>();

    // Small world and showcase scripts.
    engine::TypeOf<Rotate>();
    engine::TypeOf<RotateObject>();
    engine::TypeOf<RotatingScript>();
    engine::TypeOf<TowerRadar>();
    engine::TypeOf<View>();
    engine::TypeOf<autoTarget>();
    engine::TypeOf<moveRandom>();
    engine::TypeOf<moveLimit>();
    engine::TypeOf<rotateLimit>();
    engine::TypeOf<moveButton>();
    engine::TypeOf<rotateButton>();
    engine::TypeOf<resetPosition>();
    engine::TypeOf<RespawnController>();
    engine::TypeOf<TouchRotate>();
    engine::TypeOf<PinchMove2>();
    engine::TypeOf<PinchMove3>();
    engine::TypeOf<PinchVerticalTranslation>();
    engine::TypeOf<HideTrigger>();
    engine::TypeOf<HideTriggers>();
    engine::TypeOf<saveHidingScript>();
    engine::TypeOf<vypinanicoiinu>();
    engine::TypeOf<Waypoint>();
    engine::TypeOf<MouseLock2>();
    engine::TypeOf<sunSlider>();
    engine::TypeOf<takeScreenShot>();
    engine::TypeOf<toggleControlSingle>();
    engine::TypeOf<toggleParticleSystem>();
    engine::TypeOf<EffectButtonLoop>();
    engine::TypeOf<ButtonShop>();
    engine::TypeOf<LoadExamples>();
    engine::TypeOf<SearchCustomObjects>();
    engine::TypeOf<RandomAnim>();
    engine::TypeOf<MaterialType>();
    engine::TypeOf<ERTutorial>();
    engine::TypeOf<Ball>();
    engine::TypeOf<ObjectSpawner>();

    // The HUD panels, the job manager and its displays.
    engine::TypeOf<GamePanel>();
    engine::TypeOf<VehiclePanel>();
    engine::TypeOf<BicyclePanel>();
    engine::TypeOf<HelicopterPanel>();
    engine::TypeOf<RespawnPanel>();
    engine::TypeOf<ShoppingZone>();
    engine::TypeOf<ClothesShoppingZone>();
    engine::TypeOf<GarageControlZone>();
    engine::TypeOf<VehicleSensor>();
    engine::TypeOf<MissionManager>();
    engine::TypeOf<MiniMap>();
    engine::TypeOf<MapPanel>();
    engine::TypeOf<MoveMap>();
    engine::TypeOf<ZoomMapButton>();
    engine::TypeOf<ShowMapButton>();
    engine::TypeOf<ExitMapButton>();
    engine::TypeOf<MissionLabel>();
    engine::TypeOf<MissionTimeLabel>();
    engine::TypeOf<QuestInfoControl>();
    engine::TypeOf<RewardItemControl>();

    // Melee: the fight catalogues, the hit resolver and the fighters.
    engine::TypeOf<FightMovementDefinitions>();
    engine::TypeOf<FightSoundsScriptableObject>();
    engine::TypeOf<HitResolver>();
    engine::TypeOf<AdvancedFightController>();
    engine::TypeOf<FightController>();

    // The road network.
    engine::TypeOf<RoadSegment>();
    engine::TypeOf<Road>();
    engine::TypeOf<TrafficRoute>();
    engine::TypeOf<RouteConnector>();
    engine::TypeOf<Crossroads>();
    engine::TypeOf<RoadsContainer>();
    engine::TypeOf<RoadSeeker>();
    engine::TypeOf<TrafficManager>();
    engine::TypeOf<TrafficTester>();
    engine::TypeOf<TrafficTesterNode>();
    engine::TypeOf<VehiclesManager>();

    // Pools, level goals, hit indicators and the ATM dialogs.
    engine::TypeOf<HumanPooler>();
    engine::TypeOf<EnemyPooler>();
    engine::TypeOf<SmartPooler>();
    engine::TypeOf<Poolable>();
    engine::TypeOf<QuestsManager>();
    engine::TypeOf<HitIndicator>();
    engine::TypeOf<HitIndicatorScreen>();
    engine::TypeOf<ATMOfferPanel>();
    engine::TypeOf<HackingItemControl>();
    engine::TypeOf<HackingPanel>();
    engine::TypeOf<HackingResultPanel>();

    // Cars and their control modes.
    engine::TypeOf<CarController>();
    engine::TypeOf<WheelEffects>();
    engine::TypeOf<PlayerCarControl>();
    engine::TypeOf<VehicleModesHandler>();
    engine::TypeOf<CarAudio>();
    engine::TypeOf<AIVehicleModesHandler>();
    engine::TypeOf<CurveVehicleController>();
    engine::TypeOf<TargettingVehicleController>();
    engine::TypeOf<ManualVehicleController>();
    engine::TypeOf<SkidBrake>();
    engine::TypeOf<AICarBoxSensor>();
    engine::TypeOf<VehicleStuckManager>();
    engine::TypeOf<CarNavigationRaycasts>();
    engine::TypeOf<CarStopper>();
    engine::TypeOf<CarSounds>();
    engine::TypeOf<BrakeLight>();
    engine::TypeOf<VehicleAnimatorController>();
}

}  // namespace game
