/*
 * Converts between a thumb's horizontal position and a fraction of the way between two markers,
 * and applies that fraction to the one setting chosen by _idFuncion. Init applies a stored volume
 * or sight distance without touching the thumb or the bar. OnEnable also places the thumb and bar
 * for those settings. A press or drag goes through DragTo, which moves the thumb first and then
 * reads the fraction back from it, so the setting follows what is shown.
 */
#include "game/ui/options/TouchScroll.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Field.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/ui/options/PlayerCamera.h"

namespace game {

namespace {

// A volume nobody set yet is full: a first run must not open the options to a muted game.
constexpr float UnsetVolume = 1.0f;

}  // namespace

void TouchScroll::Describe(engine::TypeBuilder<TouchScroll>& t) {
    engine::Field(t, "MusicPlayer", &TouchScroll::MusicPlayer);
    engine::Field(t, "_cam", &TouchScroll::_cam);
    engine::Field(t, "_playerCamera", &TouchScroll::_playerCamera);
    engine::Field(t, "_thumb", &TouchScroll::_thumb);
    engine::Field(t, "_ratioImage", &TouchScroll::_ratioImage);
    engine::Field(t, "_limitMin", &TouchScroll::_limitMin);
    engine::Field(t, "_limitMax", &TouchScroll::_limitMax);
    engine::Field(t, "_idFuncion", &TouchScroll::_idFuncion);
    t.Method("Init", &TouchScroll::Init);
    t.Method("SoundVolume", &TouchScroll::SoundVolume);
    t.Method("MusicVolume", &TouchScroll::MusicVolume);
    t.Method("SightofviewEvent", &TouchScroll::SightofviewEvent);
}

// With markers at 100 and 300, a thumb at 150 gives 0.25. Missing parts, or markers at the same
// position, give 0 and avoid a division by zero. The result is not clamped.
float TouchScroll::Fraction() const {
    if (!_thumb || !_limitMin || !_limitMax)
        return 0.0f;
    const float min = _limitMin->position().x, max = _limitMax->position().x;
    return max != min ? (_thumb->position().x - min) / (max - min) : 0.0f;
}

// The inverse of Fraction: 0.25 between 100 and 300 puts the thumb at 150. Height and depth are
// kept.
void TouchScroll::MoveThumb(float fraction) {
    if (!_thumb || !_limitMin || !_limitMax)
        return;
    const float min = _limitMin->position().x, max = _limitMax->position().x;
    engine::Vector3 p = _thumb->position();
    p.x = min + fraction * (max - min);
    _thumb->SetPosition(p);
}

void TouchScroll::SetFill(float fraction) {
    if (_ratioImage)
        _ratioImage->SetFillAmount(fraction);
}

void TouchScroll::SetFarClip(float metres) {
    if (_cam)
        _cam->SetFarClipPlane(metres);
}

// A source set from data wins over the tagged object. The sound slider sets the listener's volume,
// which scales every source that does not ignore it, so this flag keeps music independent of that
// slider.
void TouchScroll::TakeMusicPlayer() {
    if (!MusicPlayer)
        if (engine::GameObject* o = ServiceLocator::GetGameObject(Tags::MusicPlayer, false))
            MusicPlayer = o->GetComponent<engine::AudioSource>();
    if (MusicPlayer)
        MusicPlayer->SetIgnoreListenerVolume(true);
}

void TouchScroll::Init() {
    // The selector is a plain int that data can set, so a number outside the enum has to fall
    // through to doing nothing. The two sensitivities have nothing to apply here either.
    switch (_idFuncion) {
        case Sight:
            _value[Sight] = engine::PlayerPrefs::GetFloat("Sight", 0.0f);
            SetFarClip(_value[Sight] * SightMetres);
            break;
        case Music:
            TakeMusicPlayer();
            _value[Music] = engine::PlayerPrefs::GetFloat("musicVolume", UnsetVolume);
            if (MusicPlayer)
                MusicPlayer->SetVolume(_value[Music]);
            break;
        case Sound:
            _value[Sound] = engine::PlayerPrefs::GetFloat("soundVolume", UnsetVolume);
            engine::AudioListener::SetVolume(_value[Sound]);
            break;
        default:
            break;
    }
}

void TouchScroll::OnEnable() {
    switch (_idFuncion) {
        case SensitivityX:
        case SensitivityY:
            // The bar follows the thumb's present position but shows at least 0.15 of its length,
            // even with the thumb at the lower marker.
            SetFill(std::clamp(Fraction(), MinSensitivity, 1.0f));
            if (_playerCamera) {
                if (_idFuncion == SensitivityX)
                    _playerCamera->TouchpadX(_value[SensitivityX]);
                else
                    _playerCamera->TouchpadY(_value[SensitivityY]);
            }
            break;
        case Sound:
            _value[Sound] = engine::PlayerPrefs::GetFloat("soundVolume", UnsetVolume);
            engine::AudioListener::SetVolume(_value[Sound]);
            MoveThumb(_value[Sound]);
            SetFill(_value[Sound]);
            // This also writes the value back to the preferences, so enabling the slider for the
            // first time stores the full volume of 1.
            SoundVolume(_value[Sound]);
            break;
        case Music:
            TakeMusicPlayer();
            _value[Music] = engine::PlayerPrefs::GetFloat("musicVolume", UnsetVolume);
            if (MusicPlayer)
                MusicPlayer->SetVolume(_value[Music]);
            MoveThumb(_value[Music]);
            SetFill(_value[Music]);
            MusicVolume(_value[Music]);
            break;
        case Sight:
            _value[Sight] = engine::PlayerPrefs::GetFloat("Sight", 0.0f);
            SetFarClip(_value[Sight] * SightMetres);
            if (_value[Sight] < MinSight) {
                _value[Sight] = 0.3f;
                SetFarClip(MinSight * SightMetres);
            }
            MoveThumb(_value[Sight]);
            SetFill(_value[Sight]);
            break;
        default:
            break;
    }
}

void TouchScroll::OnPointerDown(engine::PointerEventData& eventData) {
    DragTo(eventData.position.x);
}

void TouchScroll::OnDrag(engine::PointerEventData& eventData) {
    DragTo(eventData.position.x);
}

// Shared by press and drag, so a tap on the track jumps the thumb just as a drag does.
void TouchScroll::DragTo(float x) {
    if (!_thumb || !_limitMin || !_limitMax)
        return;
    const float min = _limitMin->position().x, max = _limitMax->position().x;
    // std::clamp needs its lower bound first, so the markers are ordered here; a track whose
    // minimum lies on the right still works.
    const float clamped = std::clamp(x, std::min(min, max), std::max(min, max));
    // The fill is read from the thumb after it has moved, and the callers below read Fraction
    // again for the setting. Calling place later would hand them the old position.
    auto place = [&] {
        engine::Vector3 p = _thumb->position();
        p.x = clamped;
        _thumb->SetPosition(p);
        SetFill(Fraction());
    };
    switch (_idFuncion) {
        case SensitivityX:
        case SensitivityY:
            // A pointer at or below the minimum is ignored before anything moves, so the thumb
            // stays at its last accepted place. With markers at 100 and 300, x = 120 gives 0.1 and
            // is dropped, while x = 400 gives 1.5, passes and is clamped to 300. Equal markers are
            // caught first because the division needs a nonzero span.
            if (max == min || (x - min) / (max - min) <= MinSensitivity)
                return;
            place();
            if (_playerCamera) {
                if (_idFuncion == SensitivityX)
                    _playerCamera->TouchpadX(Fraction());
                else
                    _playerCamera->TouchpadY(Fraction());
            }
            break;
        case Sound:
            place();
            SoundVolume(Fraction());
            break;
        case Music:
            place();
            MusicVolume(Fraction());
            break;
        case Sight:
            if (_value[Sight] < MinSight) {
                _value[Sight] = MinSight;
                SetFarClip(MinSight * SightMetres);
            }
            place();
            SightofviewEvent(Fraction());
            break;
        default:
            break;
    }
}

void TouchScroll::SoundVolume(float i) {
    engine::AudioListener::SetVolume(i);
    engine::PlayerPrefs::SetFloat("soundVolume", i);
}

// The volume is stored even when no music source was found, so a later Init or OnEnable can apply
// it.
void TouchScroll::MusicVolume(float i) {
    if (MusicPlayer)
        MusicPlayer->SetVolume(i);
    engine::PlayerPrefs::SetFloat("musicVolume", i);
}

// The floor applies to the camera and the preference but not to the thumb: a drag to 0.04 stores
// 0.1 and sets 50 m, while the thumb stays at 0.04.
void TouchScroll::SightofviewEvent(float i) {
    i = std::max(i, MinSight);
    SetFarClip(i * SightMetres);
    engine::PlayerPrefs::SetFloat("Sight", i);
}

}  // namespace game
