// TouchControl: the base of the on-screen controls. A control is addressed by its object's name and takes a
// finger that goes down inside its rectangle (the topmost control under the finger wins); it is held until
// that finger lifts, wherever it moves. It raises onTouchStarted when it takes a finger and onTouchEnded
// when it lets it go. Hidden controls still work; disabled or inactive ones do not.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

class RectTransform;

class TouchControl : public Behaviour {
public:
    bool visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    bool held() const { return finger_ >= 0; }
    // Whether the control went down or up in the current input frame.
    bool down() const;
    bool up() const;
    // The axis value this control gives for an axis name, if it has that axis.
    virtual bool ReadAxis(const std::string& axisName, float& value) const;

    Event<> onTouchStarted;
    Event<> onTouchEnded;

    bool Contains(const Vector2& screenPoint) const;

    // Called by the touch control system with the frame's touches.
    void Take(const Touch& touch);
    void Follow(const Touch& touch);
    void Release();
    int finger() const { return finger_; }
    // The start of a frame: per-frame values (pad motion) are cleared.
    virtual void BeginFrame() {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<TouchControl>& t);

protected:
    // Reads a two-axis control: the horizontal name gives axes.x, the vertical name axes.y.
    static bool ReadAxisPair(const std::string& axisName, const std::string& horizontalName,
                             const std::string& verticalName, const Vector2& axes, float& value);
    virtual void OnFingerDown(const Touch& touch) { (void)touch; }
    virtual void OnFingerMove(const Touch& touch) { (void)touch; }
    virtual void OnFingerUp() {}

private:
    long long InputFrame() const;

    bool visible_ = true;

    // Runtime state
    int finger_ = -1;
    long long downFrame_ = -1;
    long long upFrame_ = -1;
};

}  // namespace engine
