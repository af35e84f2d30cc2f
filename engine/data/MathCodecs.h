// Codecs of the math types: vectors as lists of numbers ([x, y, z]), rectangles as [x, y, width, height],
// rotations as Euler angles in degrees
// ([x, y, z]), boxes as {"center": [x, y, z], "size": [x, y, z]}, colours as [r, g, b] or [r, g, b, a],
// curves as {"keys": [[time, value], [time, value, inTangent, outTangent]], "preWrapMode": "Clamp",
// "postWrapMode": "Loop"}, and layer masks as a whole number or a list of layer names.
#pragma once

#include "engine/core/ProjectSettings.h"
#include "engine/data/EnumCodec.h"
#include "engine/data/ValueCodec.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// The names of the curve wrap modes in data ("Once" reads as "Clamp").
EnumNames<WrapMode> DescribeEnum(WrapMode);

class Vector2Codec : public TypedCodec<Vector2> {
public:
    std::string Expected() const override { return "a list of 2 numbers"; }
    void ReadValue(const Json& data, Vector2& value, ReadContext& context) const override;
    Json WriteValue(const Vector2& value, WriteContext& context) const override;
};

class Vector3Codec : public TypedCodec<Vector3> {
public:
    std::string Expected() const override { return "a list of 3 numbers"; }
    void ReadValue(const Json& data, Vector3& value, ReadContext& context) const override;
    Json WriteValue(const Vector3& value, WriteContext& context) const override;
};

class Vector4Codec : public TypedCodec<Vector4> {
public:
    std::string Expected() const override { return "a list of 4 numbers"; }
    void ReadValue(const Json& data, Vector4& value, ReadContext& context) const override;
    Json WriteValue(const Vector4& value, WriteContext& context) const override;
};

class RectCodec : public TypedCodec<Rect> {
public:
    std::string Expected() const override { return "a list of 4 numbers (x, y, width, height)"; }
    void ReadValue(const Json& data, Rect& value, ReadContext& context) const override;
    Json WriteValue(const Rect& value, WriteContext& context) const override;
};

class BoundsCodec : public TypedCodec<Bounds> {
public:
    std::string Expected() const override { return "a box {\"center\": [x, y, z], \"size\": [x, y, z]}"; }
    void ReadValue(const Json& data, Bounds& value, ReadContext& context) const override;
    Json WriteValue(const Bounds& value, WriteContext& context) const override;
};

class QuaternionCodec : public TypedCodec<Quaternion> {
public:
    std::string Expected() const override { return "a list of 3 Euler angles in degrees"; }
    void ReadValue(const Json& data, Quaternion& value, ReadContext& context) const override;
    Json WriteValue(const Quaternion& value, WriteContext& context) const override;
};

class ColorCodec : public TypedCodec<Color> {
public:
    std::string Expected() const override { return "a list of 3 or 4 numbers (r, g, b, a)"; }
    void ReadValue(const Json& data, Color& value, ReadContext& context) const override;
    Json WriteValue(const Color& value, WriteContext& context) const override;
};

class AnimationCurveCodec : public TypedCodec<AnimationCurve> {
public:
    std::string Expected() const override {
        return "a curve {\"keys\": [[time, value, inTangent, outTangent]]}";
    }
    void ReadValue(const Json& data, AnimationCurve& value, ReadContext& context) const override;
    Json WriteValue(const AnimationCurve& value, WriteContext& context) const override;
};

class LayerMaskCodec : public TypedCodec<LayerMask> {
public:
    std::string Expected() const override { return "a whole number or a list of layer names"; }
    void ReadValue(const Json& data, LayerMask& value, ReadContext& context) const override;
    Json WriteValue(const LayerMask& value, WriteContext& context) const override;
};

}  // namespace engine
