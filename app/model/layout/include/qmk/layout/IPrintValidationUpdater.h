// Lets the print validation tell a document whether any of its pages can be
// printed, so that the document can publish it.
#pragma once

namespace qmk::model {

class PrintValidator;

class IPrintValidationUpdater {
public:
    virtual ~IPrintValidationUpdater() = default;
    virtual void updateIsExistEffectivePage(const PrintValidator& validator) = 0;
};

} // namespace qmk::model
