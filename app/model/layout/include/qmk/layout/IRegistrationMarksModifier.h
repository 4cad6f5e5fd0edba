// Changes of the registration marks the layout prints.
#pragma once

#include <memory>

namespace qmk::model {

class RegistrationMarks;

class IRegistrationMarksModifier {
public:
    virtual ~IRegistrationMarksModifier() = default;

    virtual void updateRegistrationMarks(const std::shared_ptr<RegistrationMarks>& marks) = 0;
    virtual void updateIsUsingRegistrationMarks(bool isUsing) = 0;
};

} // namespace qmk::model
