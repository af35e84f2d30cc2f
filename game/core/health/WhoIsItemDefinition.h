// WhoIsItemDefinition: one entity kind of the collider classifier: the tag of the entity's root object,
// the tags of collider objects below the root that also stand for it, and whether a collider on the root
// itself counts (always for a kind without child tags). Definitions are compared by identity.
#pragma once

#include <string>
#include <vector>

namespace game {

class WhoIsItemDefinition {
public:
    // An empty childTag means no child tags.
    WhoIsItemDefinition(std::string rootTag, const std::string& childTag, bool hasColliderOnRoot);
    WhoIsItemDefinition(std::string rootTag, std::vector<std::string> childTags, bool hasColliderOnRoot);
    WhoIsItemDefinition(const WhoIsItemDefinition&) = delete;
    WhoIsItemDefinition& operator=(const WhoIsItemDefinition&) = delete;

    std::string rootTag;
    std::vector<std::string> childTags;
    bool hasChild;
    bool hasColliderOnRoot;
};

}  // namespace game
