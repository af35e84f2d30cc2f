/*
 * Routes requests for humans to one of three pools: by type when one is taken out, by ownership
 * when one is put back. The reservation binds only the Has queries. Pop neither looks at it nor
 * clears it, so a caller has to ask first and clear the reservation itself.
 */
#include "game/ai/pools/EnemyPooler.h"

#include "engine/core/Log.h"
#include "engine/data/Field.h"

namespace game {

HumanPooler* EnemyPooler::GetPooler(EnemyType type) const {
    switch (type) {
        case EnemyType::Civil:
            return civilPooler.get();
        case EnemyType::Police:
            return policePooler.get();
        case EnemyType::Rescuer:
            return rescuerPooler.get();
    }
    // Reached only by a value outside the three enumerators, such as a number cast to the type.
    engine::Debug::LogErrorFormat("Not Supported EnemyType {0}", static_cast<int>(type));
    return nullptr;
}

Resetor* EnemyPooler::Pop(EnemyType type) const {
    HumanPooler* pooler = GetPooler(type);
    return pooler ? pooler->Pop() : nullptr;
}

void EnemyPooler::Push(Resetor* human) const {
    // The civil pool comes last because it is not asked about ownership: a human that no pool owns
    // ends up there.
    if (policePooler && policePooler->OwningItem(human))
        policePooler->Push(human);
    else if (rescuerPooler && rescuerPooler->OwningItem(human))
        rescuerPooler->Push(human);
    else if (civilPooler)
        civilPooler->Push(human);
}

void EnemyPooler::ReserveItem(EnemyType type) {
    reserved = true;
    reservedType = type;
}

bool EnemyPooler::HasAvailableItem(bool includeReserved, EnemyType type, const HumanPooler* pooler) const {
    const int count = pooler ? pooler->Count() : 0;
    if (count > 1)
        return true;
    // Exactly one is left below this point. With one officer resting and Police reserved,
    // HasPolices(false) is false and HasPolices(true) is true.
    if (count == 0)
        return false;
    return includeReserved || !reserved || reservedType != type;
}

bool EnemyPooler::HasCiviles(bool includeReserved) const {
    return HasAvailableItem(includeReserved, EnemyType::Civil, civilPooler.get());
}

bool EnemyPooler::HasPolices(bool includeReserved) const {
    return HasAvailableItem(includeReserved, EnemyType::Police, policePooler.get());
}

bool EnemyPooler::HasRescuers(bool includeReserved) const {
    return HasAvailableItem(includeReserved, EnemyType::Rescuer, rescuerPooler.get());
}

void EnemyPooler::Describe(engine::TypeBuilder<EnemyPooler>& t) {
    engine::Field(t, "civilPooler", &EnemyPooler::civilPooler);
    engine::Field(t, "policePooler", &EnemyPooler::policePooler);
    engine::Field(t, "rescuerPooler", &EnemyPooler::rescuerPooler);
}

}  // namespace game
