#include "engine/data/MathCodecs.h"

#include "engine/data/ReadContext.h"
#include "engine/data/ScalarCodecs.h"

namespace engine {
namespace {

// Reads a list of count numbers (or of minCount..count, the rest left as they are).
bool ReadNumbers(const Json& data, float* out, size_t minCount, size_t count, const std::string& expected,
                 ReadContext& context) {
    if (!data.is_array() || data.size() < minCount || data.size() > count) {
        if (data.is_array()) {
            context.Error("expected " + expected + ", found a list of " + std::to_string(data.size()));
        } else {
            context.Expected(expected, data);
        }
        return false;
    }
    float values[4];
    for (size_t i = 0; i < data.size(); ++i) {
        double d;
        if (!ReadNumber(data[i], d)) {
            auto at = context.EnterIndex(i);
            context.Expected("a number", data[i]);
            return false;
        }
        if (!FitsFloat(d)) {
            auto at = context.EnterIndex(i);
            FloatOutOfRange(d, context);
            return false;
        }
        values[i] = static_cast<float>(d);
    }
    for (size_t i = 0; i < data.size(); ++i)
        out[i] = values[i];
    return true;
}

Json Numbers(std::initializer_list<float> values) {
    Json list = Json::array();
    for (float v : values)
        list.push_back(WriteNumber(v));
    return list;
}

}  // namespace

EnumNames<WrapMode> DescribeEnum(WrapMode) {
    return {{WrapMode::Default, "Default"},   {WrapMode::Clamp, "Clamp"},
            {WrapMode::Once, "Once"},         {WrapMode::Loop, "Loop"},
            {WrapMode::PingPong, "PingPong"}, {WrapMode::ClampForever, "ClampForever"}};
}

void Vector2Codec::ReadValue(const Json& data, Vector2& value, ReadContext& context) const {
    float v[2];
    if (ReadNumbers(data, v, 2, 2, Expected(), context))
        value = Vector2(v[0], v[1]);
}
Json Vector2Codec::WriteValue(const Vector2& value, WriteContext&) const {
    return Numbers({value.x, value.y});
}

void Vector3Codec::ReadValue(const Json& data, Vector3& value, ReadContext& context) const {
    float v[3];
    if (ReadNumbers(data, v, 3, 3, Expected(), context))
        value = Vector3(v[0], v[1], v[2]);
}
Json Vector3Codec::WriteValue(const Vector3& value, WriteContext&) const {
    return Numbers({value.x, value.y, value.z});
}

void Vector4Codec::ReadValue(const Json& data, Vector4& value, ReadContext& context) const {
    float v[4];
    if (ReadNumbers(data, v, 4, 4, Expected(), context))
        value = Vector4(v[0], v[1], v[2], v[3]);
}
Json Vector4Codec::WriteValue(const Vector4& value, WriteContext&) const {
    return Numbers({value.x, value.y, value.z, value.w});
}

void RectCodec::ReadValue(const Json& data, Rect& value, ReadContext& context) const {
    float v[4];
    if (ReadNumbers(data, v, 4, 4, Expected(), context))
        value = Rect(v[0], v[1], v[2], v[3]);
}
Json RectCodec::WriteValue(const Rect& value, WriteContext&) const {
    return Numbers({value.x, value.y, value.width, value.height});
}

void BoundsCodec::ReadValue(const Json& data, Bounds& value, ReadContext& context) const {
    if (!data.is_object() || !data.contains("center") || !data.contains("size") || data.size() != 2)
        return context.Expected(Expected(), data);
    float center[3], size[3];
    for (auto [key, out] : {std::pair{"center", center}, std::pair{"size", size}}) {
        auto at = context.Enter(key);
        if (!ReadNumbers(data[key], out, 3, 3, "a list of 3 numbers", context))
            return;
    }
    value = Bounds(Vector3(center[0], center[1], center[2]), Vector3(size[0], size[1], size[2]));
}
Json BoundsCodec::WriteValue(const Bounds& value, WriteContext&) const {
    const Vector3 size = value.size();
    return Json{{"center", Numbers({value.center.x, value.center.y, value.center.z})},
                {"size", Numbers({size.x, size.y, size.z})}};
}

void QuaternionCodec::ReadValue(const Json& data, Quaternion& value, ReadContext& context) const {
    float v[3];
    if (ReadNumbers(data, v, 3, 3, Expected(), context))
        value = Quaternion::Euler(v[0], v[1], v[2]);
}
Json QuaternionCodec::WriteValue(const Quaternion& value, WriteContext&) const {
    Vector3 e = value.eulerAngles();
    return Numbers({e.x, e.y, e.z});
}

void ColorCodec::ReadValue(const Json& data, Color& value, ReadContext& context) const {
    float v[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    if (ReadNumbers(data, v, 3, 4, Expected(), context))
        value = Color(v[0], v[1], v[2], v[3]);
}
Json ColorCodec::WriteValue(const Color& value, WriteContext&) const {
    return Numbers({value.r, value.g, value.b, value.a});
}

void AnimationCurveCodec::ReadValue(const Json& data, AnimationCurve& value, ReadContext& context) const {
    if (!data.is_object())
        return context.Expected(Expected(), data);
    AnimationCurve curve;
    std::vector<Keyframe> keys;
    EnumCodec<WrapMode> wrap;
    bool ok = true;
    for (const auto& [key, item] : data.items()) {
        auto at = context.Enter(key);
        if (key == "keys") {
            if (!item.is_array()) {
                context.Expected("a list of keys", item);
                ok = false;
                continue;
            }
            for (size_t i = 0; i < item.size() && !context.Stopped(); ++i) {
                auto index = context.EnterIndex(i);
                float k[4] = {0.0f, 0.0f, 0.0f, 0.0f};
                if (!ReadNumbers(item[i], k, 2, 4,
                                 "a key [time, value] or [time, value, inTangent, outTangent]", context)) {
                    ok = false;
                    continue;
                }
                keys.emplace_back(k[0], k[1], k[2], k[3]);
            }
        } else if (key == "preWrapMode") {
            wrap.ReadValue(item, curve.preWrapMode, context);
        } else if (key == "postWrapMode") {
            wrap.ReadValue(item, curve.postWrapMode, context);
        } else {
            context.Warning("unknown key of a curve");
        }
    }
    if (!ok)
        return;
    curve.SetKeys(std::move(keys));
    value = std::move(curve);
}

Json AnimationCurveCodec::WriteValue(const AnimationCurve& value, WriteContext& context) const {
    Json keys = Json::array();
    for (const Keyframe& k : value.keys()) {
        if (k.inTangent == 0.0f && k.outTangent == 0.0f) {
            keys.push_back(Numbers({k.time, k.value}));
        } else {
            keys.push_back(Numbers({k.time, k.value, k.inTangent, k.outTangent}));
        }
    }
    Json out = {{"keys", std::move(keys)}};
    EnumCodec<WrapMode> wrap;
    if (value.preWrapMode != WrapMode::Clamp)
        out["preWrapMode"] = wrap.WriteValue(value.preWrapMode, context);
    if (value.postWrapMode != WrapMode::Clamp)
        out["postWrapMode"] = wrap.WriteValue(value.postWrapMode, context);
    return out;
}

void LayerMaskCodec::ReadValue(const Json& data, LayerMask& value, ReadContext& context) const {
    if (data.is_number()) {
        unsigned int bits = value.value;
        IntegerCodec<unsigned int>().ReadValue(data, bits, context);
        value = LayerMask(bits);
        return;
    }
    if (!data.is_array())
        return context.Expected(Expected(), data);
    unsigned int bits = 0;
    for (size_t i = 0; i < data.size(); ++i) {
        auto at = context.EnterIndex(i);
        if (!data[i].is_string())
            return context.Expected("a layer name", data[i]);
        int layer = LayerMask::NameToLayer(data[i].get<std::string>());
        if (layer < 0)
            return context.Error("'" + data[i].get<std::string>() + "' is not a layer of the project");
        bits |= 1u << layer;
    }
    value = LayerMask(bits);
}

Json LayerMaskCodec::WriteValue(const LayerMask& value, WriteContext&) const {
    if (value.value == 0)
        return 0;
    Json names = Json::array();
    for (int layer = 0; layer < 32; ++layer) {
        if (!(value.value & (1u << layer)))
            continue;
        std::string name = LayerMask::LayerToName(layer);
        if (name.empty())
            return value.value;
        names.push_back(name);
    }
    return names;
}

}  // namespace engine
