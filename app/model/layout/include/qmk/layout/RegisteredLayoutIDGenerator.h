// Makes identifiers for newly registered layouts.
#pragma once

#include <string>

namespace qmk::model {

class RegisteredLayoutIDGenerator {
public:
    RegisteredLayoutIDGenerator() = default;
    virtual ~RegisteredLayoutIDGenerator() = default;
    // A new identifier on every call.
    virtual std::string generate();
};

} // namespace qmk::model
