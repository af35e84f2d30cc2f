// Described types the data and scene tests load: a component with a field of every kind, records, assets.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/data/Data.h"

namespace data_test {

enum class Mode { Simple = 1, Touch = 2, Keyboard = 3 };
inline engine::EnumNames<Mode> DescribeEnum(Mode) {
    return {{Mode::Simple, "Simple"}, {Mode::Touch, "Touch"}, {Mode::Keyboard, "Keyboard"}};
}
enum class Plain : short { Zero = 0, Five = 5 };

struct Reward {
    int money = 0;
    std::string item;
    engine::Ref<engine::GameObject> target;
    static void Describe(engine::TypeBuilder<Reward>& t) {
        engine::Field(t, "money", &Reward::money);
        engine::Field(t, "item", &Reward::item);
        engine::Field(t, "target", &Reward::target);
    }
};

struct BonusReward : Reward {
    float factor = 1.0f;
    static void Describe(engine::TypeBuilder<BonusReward>& t) {
        t.Base<Reward>();
        engine::Field(t, "factor", &BonusReward::factor);
    }
};

class Settings : public engine::ScriptableObject {
public:
    // An enum inside a class names its values with a friend.
    enum class Kind { Small = 0, Large = 1 };
    friend engine::EnumNames<Kind> DescribeEnum(Kind) {
        return {{Kind::Small, "Small"}, {Kind::Large, "Large"}};
    }

    Kind kind = Kind::Small;
    int level = 1;
    std::vector<int> expTable;
    engine::Ref<engine::GameObject> prefab;
    engine::Ref<Settings> next;
    static void Describe(engine::TypeBuilder<Settings>& t) {
        t.Base<engine::ScriptableObject>();
        engine::Field(t, "kind", &Settings::kind);
        engine::Field(t, "level", &Settings::level);
        engine::Field(t, "expTable", &Settings::expTable);
        engine::Field(t, "prefab", &Settings::prefab);
        engine::Field(t, "next", &Settings::next);
    }
};

class OtherSettings : public engine::ScriptableObject {};

// A component with a field of every kind data can hold.
class Everything : public engine::MonoBehaviour {
public:
    bool flag = false;
    int count = 0;
    unsigned char small = 0;
    long long big = 0;
    float speed = 0.0f;
    double precise = 0.0;
    std::string label;
    Mode mode = Mode::Touch;
    Plain plain = Plain::Zero;
    engine::Vector2 v2;
    engine::Vector3 v3;
    engine::Vector4 v4;
    engine::Quaternion rotation;
    engine::Color color;
    engine::AnimationCurve curve;
    engine::LayerMask mask;
    engine::Bounds box;
    std::vector<int> numbers;
    std::vector<std::string> names;
    std::vector<bool> flags;
    std::map<std::string, float> table;
    std::map<Mode, int> byMode;
    std::map<int, std::string> byNumber;
    Reward reward;
    BonusReward bonus;
    std::vector<Reward> rewards;
    engine::Ref<engine::GameObject> other;
    engine::Ref<engine::Transform> otherTransform;
    engine::Ref<Everything> peer;
    engine::Ref<engine::GameObject> prefab;
    engine::Ref<Settings> settings;
    std::vector<engine::Ref<engine::GameObject>> targets;

    static void Describe(engine::TypeBuilder<Everything>& t) {
        using engine::Field;
        Field(t, "flag", &Everything::flag);
        Field(t, "count", &Everything::count);
        Field(t, "small", &Everything::small);
        Field(t, "big", &Everything::big);
        Field(t, "speed", &Everything::speed);
        Field(t, "precise", &Everything::precise);
        Field(t, "label", &Everything::label);
        Field(t, "mode", &Everything::mode);
        Field(t, "plain", &Everything::plain);
        Field(t, "v2", &Everything::v2);
        Field(t, "v3", &Everything::v3);
        Field(t, "v4", &Everything::v4);
        Field(t, "rotation", &Everything::rotation);
        Field(t, "color", &Everything::color);
        Field(t, "curve", &Everything::curve);
        Field(t, "mask", &Everything::mask);
        Field(t, "box", &Everything::box);
        Field(t, "numbers", &Everything::numbers);
        Field(t, "names", &Everything::names);
        Field(t, "flags", &Everything::flags);
        Field(t, "table", &Everything::table);
        Field(t, "byMode", &Everything::byMode);
        Field(t, "byNumber", &Everything::byNumber);
        Field(t, "reward", &Everything::reward);
        Field(t, "bonus", &Everything::bonus);
        Field(t, "rewards", &Everything::rewards);
        Field(t, "other", &Everything::other);
        Field(t, "otherTransform", &Everything::otherTransform);
        Field(t, "peer", &Everything::peer);
        Field(t, "prefab", &Everything::prefab);
        Field(t, "settings", &Everything::settings);
        Field(t, "targets", &Everything::targets);
    }
};

// A small part of templates.
class Part : public engine::MonoBehaviour {
public:
    int size = 1;
    engine::Ref<engine::GameObject> link;
    static void Describe(engine::TypeBuilder<Part>& t) {
        engine::Field(t, "size", &Part::size);
        engine::Field(t, "link", &Part::link);
    }
};

// Registers the test types by name (the game registers its own types the same way).
inline void RegisterTestTypes() {
    engine::TypeOf<Everything>();
    engine::TypeOf<Part>();
    engine::TypeOf<Settings>();
    engine::TypeOf<OtherSettings>();
}

}  // namespace data_test
