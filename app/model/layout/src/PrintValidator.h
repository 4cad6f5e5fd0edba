// Decides whether a printable document has anything to print. A delegate may
// answer first; otherwise the document itself is asked.
//
// The least the layout model needs of the print job's validator; the print
// job model extends it when it is built.
#pragma once

#include "qmk/layout/IPrintable.h"

namespace qmk::model {

class PrintValidator;

class IPrintValidatorDelegate {
public:
    virtual ~IPrintValidatorDelegate() = default;
    // True when the delegate decides; the answer then goes to printable.
    virtual bool printValidatorIsAnyPrintablePage(const PrintValidator& validator,
                                                  bool* printable) const = 0;
};

class PrintValidator {
public:
    // Neither is owned; both may be null.
    explicit PrintValidator(const IPrintable* printable,
                            const IPrintValidatorDelegate* delegate = nullptr)
        : printable_(printable)
        , delegate_(delegate) {}
    virtual ~PrintValidator() = default;

    const IPrintable* getPrintable() const { return printable_; }
    void setDelegate(const IPrintValidatorDelegate* delegate) { delegate_ = delegate; }

    // False without a document.
    virtual bool isAnyPrintablePage() const {
        bool printable = false;
        if (delegate_ && delegate_->printValidatorIsAnyPrintablePage(*this, &printable)) {
            return printable;
        }
        return printable_ && printable_->isPrintable();
    }

private:
    const IPrintable* printable_ = nullptr;
    const IPrintValidatorDelegate* delegate_ = nullptr;
};

} // namespace qmk::model
