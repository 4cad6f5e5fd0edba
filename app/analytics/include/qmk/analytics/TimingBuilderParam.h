// The fields of one timing report, its label completed from the name.
#pragma once

#include <cstdint>
#include <string>

namespace qmk::common {

struct TimingBuilderParam {
    std::string category;
    std::int64_t value = 0; // milliseconds
    std::string name;
    std::string label;

    // Fills the record. The label follows from the name; for "HRP", which is
    // timed in more than one place, from the category. Empty without a match.
    void create(const std::string& category, const std::string& name, std::int64_t value);
};

} // namespace qmk::common
