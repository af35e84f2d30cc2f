// SnappedObject: one object of a snapper's group with the id its poses are kept under.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"

namespace game {

struct SnappedObject {
    std::string tid;
    engine::Ref<engine::GameObject> gameObject;

    // The hash of tid, computed on first use and kept.
    size_t GetTidHash();

    static void Describe(engine::TypeBuilder<SnappedObject>& t);

private:
    std::optional<size_t> tidHash;
};

}  // namespace game
