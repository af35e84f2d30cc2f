// TouchScroll: a hand-made slider (a thumb dragged between two end markers over a filled bar) for one
// setting: camera sensitivity x or y, sound volume, music volume or sight distance. Its values live in
// plain preference keys ("soundVolume", "musicVolume", "Sight"); a volume never set plays at full volume.
// A press on the track or a drag moves the thumb to the pointer.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class AudioSource;
class Camera;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class PlayerCamera;

class TouchScroll : public engine::MonoBehaviour,
                    public engine::IPointerDownHandler,
                    public engine::IDragHandler {
public:
    enum Function { SensitivityX = 0, SensitivityY = 1, Sound = 2, Music = 3, Sight = 4 };
    static constexpr float MinSensitivity = 0.15f;
    static constexpr float MinSight = 0.1f;
    static constexpr float SightMetres = 500.0f;

    engine::Ref<engine::AudioSource> MusicPlayer;
    engine::Ref<engine::Camera> _cam;
    engine::Ref<PlayerCamera> _playerCamera;
    engine::Ref<engine::RectTransform> _thumb;
    engine::Ref<engine::Image> _ratioImage;
    engine::Ref<engine::RectTransform> _limitMin;
    engine::Ref<engine::RectTransform> _limitMax;
    int _idFuncion = Sound;

    void OnEnable() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

    void Init();
    // Moves the thumb to the pointer's horizontal screen position.
    void DragTo(float x);
    void SoundVolume(float i);
    void MusicVolume(float i);
    void SightofviewEvent(float i);

    float value(int function) const { return _value[function]; }

    static void Describe(engine::TypeBuilder<TouchScroll>& t);

private:
    float Fraction() const;
    void MoveThumb(float fraction);
    void SetFill(float fraction);
    void SetFarClip(float metres);
    void TakeMusicPlayer();

    // Runtime state
    std::array<float, 5> _value{};
};

}  // namespace game
