// NpcBuilder: the NPC human templates the pools hold, each the pedestrian's body with a navigation agent, a
// handle sensor and the distance despawner, and an "AI" child with the brain, the walker, the scanner, the
// aggression tracker and the behaviour modules:
//   - "Characters/Casual": a civilian (temperament rolled at each pool reset, no gun);
//   - "Characters/Gangster": a brave gang member with a pistol or a rifle and the gangster's fight level;
//   - "Characters/Police": a policeman with a pistol and the police duty;
//   - "Characters/Paramedic": a fearful paramedic with the rescue duty.
// Every one also has the burning, taxi-passenger and street-vehicle modules.
#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace citygen {

class CharacterBuilder;

class NpcBuilder {
public:
    static constexpr const char* Casual = "Characters/Casual";
    static constexpr const char* Gangster = "Characters/Gangster";
    static constexpr const char* Police = "Characters/Police";
    static constexpr const char* Paramedic = "Characters/Paramedic";
    // The perception zones every NPC scans with.
    static constexpr const char* ScannerZones = "AI/ScannerZones";

    explicit NpcBuilder(CharacterBuilder& characters) : characters_(characters) {}

    void Build();

private:
    enum class Duty { None, Police, Rescue };
    struct Kind {
        const char* name;    // the template's name
        const char* outfit;  // how it is dressed (tools/lookgen Outfits)
        int temperament;     // AITemperament
        bool civil;
        bool gangster;
        Duty duty;
        std::vector<std::string> guns;
    };

    engine::GameObject* BuildNpc(const Kind& kind);

    CharacterBuilder& characters_;
};

}  // namespace citygen
