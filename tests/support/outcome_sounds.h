// The effect names a rule's outcome asks the view to play, in their order.
#pragma once

#include <string>
#include <vector>

#include "game/rule_outcome.h"

namespace testsupport {

inline std::vector<std::string> soundNames(game::RuleOutcome const& outcome) {
    std::vector<std::string> names;
    for (char const* s : outcome.sounds)
        if (s) names.emplace_back(s);
    return names;
}

}  // namespace testsupport
