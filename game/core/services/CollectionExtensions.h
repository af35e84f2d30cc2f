// Random picks from lists and an in-place shuffle, on the shared random numbers.
#pragma once

#include <utility>
#include <vector>

#include "engine/math/Random.h"

namespace game::CollectionExtensions {

// Nothing (a default value) for an empty list, the element of a list of one; otherwise an element at
// positions 1 to count - 1 (position 0 is never picked). Without allowRepeat the pick is swapped to
// position 0, so that the next call cannot return it again.
template <typename T>
T GetRandomElement(std::vector<T>& list, bool allowRepeat) {
    if (list.empty())
        return T{};
    if (list.size() == 1)
        return list[0];
    const auto index = static_cast<size_t>(engine::Random::Range(1, static_cast<int>(list.size())));
    T picked = list[index];
    if (!allowRepeat)
        std::swap(list[index], list[0]);
    return picked;
}

// Fisher-Yates from the end.
template <typename T>
void Shuffle(std::vector<T>& list) {
    engine::Random::Shuffle(list);
}

}  // namespace game::CollectionExtensions
