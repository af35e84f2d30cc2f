/*
 * Turns the tags of one entity kind into its matching rules. The single-tag constructor delegates
 * to the list constructor, which derives both flags.
 */
#include "game/core/health/WhoIsItemDefinition.h"

namespace game {

WhoIsItemDefinition::WhoIsItemDefinition(std::string rootTag, const std::string& childTag,
                                         bool hasColliderOnRoot)
    : WhoIsItemDefinition(std::move(rootTag),
                          childTag.empty() ? std::vector<std::string>{} : std::vector<std::string>{childTag},
                          hasColliderOnRoot) {}

// The flags read this->childTags because the parameter has been moved from by then, so childTags
// must stay declared before them. With no child tags, a false hasColliderOnRoot still becomes
// true.
WhoIsItemDefinition::WhoIsItemDefinition(std::string rootTag, std::vector<std::string> childTags,
                                         bool hasColliderOnRoot)
    : rootTag(std::move(rootTag)),
      childTags(std::move(childTags)),
      hasChild(!this->childTags.empty()),
      hasColliderOnRoot(hasColliderOnRoot || this->childTags.empty()) {}

}  // namespace game
