// Answers which pages of a printable document are printed, whether any page
// can be printed and whether only the current page is printed. A print mode's
// delegate may answer each question first; otherwise the document answers.
//
// It owns nothing: made on the stack for each set of questions.
#pragma once

#include <cstdint>
#include <vector>

#include "qmk/layout/IPrintable.h"
#include "qmk/printjob/IPrintValidatorDelegate.h"

namespace qmk::model {

class PrintValidator {
public:
    // The delegate may be null.
    explicit PrintValidator(const IPrintable& printable,
                            const IPrintValidatorDelegate* delegate = nullptr);

    const IPrintable& getPrintable() const { return printable_; }

    // 1-based page numbers; the document's list already holds only the
    // current page when only that page is printed.
    std::vector<uint32_t> getPrintablePageNumbers() const;
    bool isAnyPrintablePage() const;
    bool isPrintOnlyCurrentPageSetting() const;

private:
    const IPrintable& printable_;
    const IPrintValidatorDelegate* delegate_ = nullptr;
};

} // namespace qmk::model
