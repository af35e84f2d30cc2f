// Lists (std::vector) as data lists, and maps (std::map keyed by strings, whole numbers or enums) as data
// objects whose keys are the map's keys as text. Data replaces the whole list or map.
#pragma once

#include <charconv>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/data/CodecFor.h"
#include "engine/data/EnumCodec.h"
#include "engine/data/ReadContext.h"
#include "engine/data/ValueCodec.h"

namespace engine {

template <typename E>
class ListCodec : public TypedCodec<std::vector<E>> {
public:
    std::string Expected() const override { return "a list"; }
    void ReadValue(const Json& data, std::vector<E>& value, ReadContext& context) const override {
        if (!data.is_array())
            return context.Expected(Expected(), data);
        const ValueCodec& codec = *CodecFor<E>();
        std::vector<E> list;
        list.reserve(data.size());
        for (size_t i = 0; i < data.size() && !context.Stopped(); ++i) {
            auto at = context.EnterIndex(i);
            E item{};
            codec.Read(data[i], &item, context);
            list.push_back(std::move(item));
        }
        value = std::move(list);
    }
    Json WriteValue(const std::vector<E>& value, WriteContext& context) const override {
        const ValueCodec& codec = *CodecFor<E>();
        Json list = Json::array();
        for (size_t i = 0; i < value.size(); ++i) {
            if constexpr (std::is_same_v<E, bool>) {
                bool item = value[i];
                list.push_back(codec.Write(&item, context));
            } else {
                list.push_back(codec.Write(&value[i], context));
            }
        }
        return list;
    }
    void RemapValue(std::vector<E>& value, const ObjectRemap& remap) const override {
        if constexpr (!std::is_same_v<E, bool>) {
            const ValueCodec& codec = *CodecFor<E>();
            for (auto& item : value)
                codec.Remap(&item, remap);
        }
    }
};

// Maps with any key order (std::less<> for lookups by string_view) read alike.
template <typename K, typename V, typename Compare = std::less<K>>
class MapCodec : public TypedCodec<std::map<K, V, Compare>> {
    static_assert(std::is_same_v<K, std::string> || std::is_integral_v<K> || std::is_enum_v<K>,
                  "map keys in data are strings, whole numbers or enums");

public:
    std::string Expected() const override { return "an object (a map)"; }
    void ReadValue(const Json& data, std::map<K, V, Compare>& value, ReadContext& context) const override {
        if (!data.is_object())
            return context.Expected(Expected(), data);
        const ValueCodec& codec = *CodecFor<V>();
        std::map<K, V, Compare> map;
        for (const auto& [text, item] : data.items()) {
            if (context.Stopped())
                break;
            auto at = context.EnterKey(text);
            K key{};
            if (!ReadKey(text, key, context))
                continue;
            V v{};
            codec.Read(item, &v, context);
            map.insert_or_assign(std::move(key), std::move(v));
        }
        value = std::move(map);
    }
    Json WriteValue(const std::map<K, V, Compare>& value, WriteContext& context) const override {
        const ValueCodec& codec = *CodecFor<V>();
        Json out = Json::object();
        for (const auto& [key, item] : value)
            out[KeyText(key, context)] = codec.Write(&item, context);
        return out;
    }
    void RemapValue(std::map<K, V, Compare>& value, const ObjectRemap& remap) const override {
        const ValueCodec& codec = *CodecFor<V>();
        for (auto& [key, item] : value)
            codec.Remap(&item, remap);
    }

private:
    static bool ReadKey(const std::string& text, K& key, ReadContext& context) {
        if constexpr (std::is_same_v<K, std::string>) {
            key = text;
            return true;
        } else if constexpr (std::is_enum_v<K>) {
            long long n;
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
            Json data = (error == std::errc() && end == text.data() + text.size()) ? Json(n) : Json(text);
            const int before = context.report().problemCount();
            EnumCodec<K>().ReadValue(data, key, context);
            return context.report().problemCount() == before;
        } else {
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
            if (error != std::errc() || end != text.data() + text.size()) {
                context.Error("the key '" + text + "' is not a whole number");
                return false;
            }
            return true;
        }
    }
    static std::string KeyText(const K& key, WriteContext& context) {
        if constexpr (std::is_same_v<K, std::string>) {
            return key;
        } else if constexpr (std::is_enum_v<K>) {
            Json j = EnumCodec<K>().WriteValue(key, context);
            return j.is_string() ? j.get<std::string>() : j.dump();
        } else {
            return std::to_string(key);
        }
    }
};

}  // namespace engine
