// The field types data can hold, and CodecFor<V>() that picks their codec:
//   bool, every integer type, float, double, std::string, enums (by name or number, EnumCodec.h),
//   Vector2/3/4, Rect, Bounds, Quaternion (Euler angles), Color, AnimationCurve, LayerMask,
//   std::vector<V>, std::map<K, V>, records (plain structs with Describe), Ref<T> references, and
//   std::shared_ptr<T> of asset objects (SharedAssetCodec.h).
// A type of another module may name its own codec, default-constructible, in its class:
//     using DataCodec = UIEventCodec<Args...>;
#pragma once

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/data/CodecFor.h"
#include "engine/data/ContainerCodecs.h"
#include "engine/data/EnumCodec.h"
#include "engine/data/MathCodecs.h"
#include "engine/data/RecordCodec.h"
#include "engine/data/ReferenceCodec.h"
#include "engine/data/ScalarCodecs.h"
#include "engine/data/SharedAssetCodec.h"

namespace engine {
namespace detail {

template <typename V>
struct ListTraits : std::false_type {};
template <typename E>
struct ListTraits<std::vector<E>> : std::true_type {
    using Element = E;
};

template <typename V>
struct MapTraits : std::false_type {};
template <typename K, typename E, typename C>
struct MapTraits<std::map<K, E, C>> : std::true_type {
    using Key = K;
    using Element = E;
    using Compare = C;
};

template <typename V>
struct RefTraits : std::false_type {};
template <typename T>
struct RefTraits<Ref<T>> : std::true_type {
    using Target = T;
};

template <typename V>
struct SharedTraits : std::false_type {};
template <typename T>
struct SharedTraits<std::shared_ptr<T>> : std::is_base_of<Object, T> {
    using Target = T;
};

template <typename V>
inline constexpr bool kNoCodec = false;

template <typename V>
std::shared_ptr<const ValueCodec> MakeCodec() {
    if constexpr (requires { typename V::DataCodec; }) {
        return std::make_shared<typename V::DataCodec>();
    } else if constexpr (std::is_same_v<V, bool>) {
        return std::make_shared<BoolCodec>();
    } else if constexpr (std::is_integral_v<V>) {
        return std::make_shared<IntegerCodec<V>>();
    } else if constexpr (std::is_floating_point_v<V>) {
        return std::make_shared<FloatCodec<V>>();
    } else if constexpr (std::is_same_v<V, std::string>) {
        return std::make_shared<StringCodec>();
    } else if constexpr (std::is_enum_v<V>) {
        return std::make_shared<EnumCodec<V>>();
    } else if constexpr (std::is_same_v<V, Vector2>) {
        return std::make_shared<Vector2Codec>();
    } else if constexpr (std::is_same_v<V, Vector3>) {
        return std::make_shared<Vector3Codec>();
    } else if constexpr (std::is_same_v<V, Vector4>) {
        return std::make_shared<Vector4Codec>();
    } else if constexpr (std::is_same_v<V, Rect>) {
        return std::make_shared<RectCodec>();
    } else if constexpr (std::is_same_v<V, Bounds>) {
        return std::make_shared<BoundsCodec>();
    } else if constexpr (std::is_same_v<V, Quaternion>) {
        return std::make_shared<QuaternionCodec>();
    } else if constexpr (std::is_same_v<V, Color>) {
        return std::make_shared<ColorCodec>();
    } else if constexpr (std::is_same_v<V, AnimationCurve>) {
        return std::make_shared<AnimationCurveCodec>();
    } else if constexpr (std::is_same_v<V, LayerMask>) {
        return std::make_shared<LayerMaskCodec>();
    } else if constexpr (ListTraits<V>::value) {
        return std::make_shared<ListCodec<typename ListTraits<V>::Element>>();
    } else if constexpr (MapTraits<V>::value) {
        return std::make_shared<MapCodec<typename MapTraits<V>::Key, typename MapTraits<V>::Element,
                                         typename MapTraits<V>::Compare>>();
    } else if constexpr (RefTraits<V>::value) {
        return std::make_shared<ReferenceCodec<typename RefTraits<V>::Target>>();
    } else if constexpr (SharedTraits<V>::value) {
        return std::make_shared<SharedAssetCodec<typename SharedTraits<V>::Target>>();
    } else if constexpr (Describable<V> && !std::is_base_of_v<Object, V>) {
        return std::make_shared<RecordCodec<V>>();
    } else {
        static_assert(kNoCodec<V>, "no data codec for this field type");
        return nullptr;
    }
}

}  // namespace detail

template <typename V>
const std::shared_ptr<const ValueCodec>& CodecFor() {
    // Codecs are immutable and shared by every field of the type.
    static const std::shared_ptr<const ValueCodec> codec = detail::MakeCodec<V>();
    return codec;
}

}  // namespace engine
