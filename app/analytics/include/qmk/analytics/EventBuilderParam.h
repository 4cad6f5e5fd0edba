// The fields of one event report, completed from the action.
#pragma once

#include <cstdint>
#include <string>

namespace qmk::common {

struct EventBuilderParam {
    std::string category;
    std::string action;
    std::string label;
    std::int64_t value = 0;

    // Fills the record: the category of the action (empty for an action no
    // table knows), the action's own label when it has one (else `label`),
    // the action's own value when it has one (else `value`).
    void create(const std::string& action, const std::string& label, std::int64_t value);
};

} // namespace qmk::common
