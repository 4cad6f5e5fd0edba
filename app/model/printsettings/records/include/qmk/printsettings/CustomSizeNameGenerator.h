// Proposed names of custom sizes: the width's text, "x" and the height's text
// as the lengths show themselves; when the name test refuses that, the first
// it accepts of "_001", "_002"... appended.
#pragma once

#include "qmk/common/Length100mm.h"

#include <functional>
#include <string>

namespace qmk::model {

class CustomSizeNameGenerator {
public:
    // True when the candidate name may be used.
    using NameTest = std::function<bool(const std::string&)>;

    explicit CustomSizeNameGenerator(NameTest test = {})
        : test_(std::move(test)) {}
    virtual ~CustomSizeNameGenerator() = default;

    // Empty when the test accepts no candidate.
    std::string generate(const Length100mm& width, const Length100mm& height) const;

private:
    NameTest test_;
};

} // namespace qmk::model
