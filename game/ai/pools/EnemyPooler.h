// EnemyPooler: the scene service over the pools of civil, police and rescuer humans, with one
// reservation that keeps the last human of a kind for a traffic vehicle whose spawn is pending.
#pragma once

#include "engine/core/Behaviour.h"
#include "game/ai/pools/EnemyType.h"
#include "game/ai/pools/HumanPooler.h"

namespace game {

class EnemyPooler : public engine::MonoBehaviour {
public:
    engine::Ref<HumanPooler> civilPooler;
    engine::Ref<HumanPooler> policePooler;
    engine::Ref<HumanPooler> rescuerPooler;

    // The pool of that type; an unsupported value logs "Not Supported EnemyType {0}" and gives nothing.
    HumanPooler* GetPooler(EnemyType type) const;
    // A reset human of that type, ignoring the reservation; nothing when unsupported or empty.
    Resetor* Pop(EnemyType type) const;
    // To the police pool when it owns the human, else the rescuer pool when it owns it, else the civil
    // pool. Not reset on the way in.
    void Push(Resetor* human) const;

    // One reservation at most; a new one replaces the old.
    void ReserveItem(EnemyType type);
    void ClearReservation() { reserved = false; }
    bool Reserved() const { return reserved; }
    EnemyType ReservedType() const { return reservedType; }

    // More than one resting: yes; none: no; exactly one: yes when includeReserved, else only when no
    // reservation is held for this type.
    bool HasAvailableItem(bool includeReserved, EnemyType type, const HumanPooler* pooler) const;
    bool HasCiviles(bool includeReserved) const;
    bool HasPolices(bool includeReserved) const;
    bool HasRescuers(bool includeReserved) const;

    static void Describe(engine::TypeBuilder<EnemyPooler>& t);

private:
    // Runtime state
    bool reserved = false;
    EnemyType reservedType = EnemyType::Civil;
};

}  // namespace game
