/*
 * Puts each question to the delegate first, if there is one, and falls back to the document when
 * the delegate declines by returning false. Nothing is cached, so every call asks again. The
 * document and the delegate must both outlive the validator.
 */
#include "qmk/printjob/PrintValidator.h"

namespace qmk::model {

PrintValidator::PrintValidator(const IPrintable& printable, const IPrintValidatorDelegate* delegate)
    : printable_(printable)
    , delegate_(delegate) {}

std::vector<uint32_t> PrintValidator::getPrintablePageNumbers() const {
    if (delegate_) {
        // A declined answer's entries are dropped.
        std::vector<uint32_t> pages;
        // An accepted empty list stands: no pages, and the document is not asked.
        if (delegate_->printValidatorGetEffectivePages(*this, pages)) {
            return pages;
        }
    }
    return printable_.printablePageNumbers();
}

bool PrintValidator::isAnyPrintablePage() const {
    if (delegate_) {
        bool exists = false;
        if (delegate_->printValidatorEffectivePageExists(*this, exists)) {
            return exists;
        }
    }
    return printable_.isPrintable();
}

bool PrintValidator::isPrintOnlyCurrentPageSetting() const {
    if (delegate_) {
        bool onlyCurrent = false;
        if (delegate_->printValidatorShuldPrintOnlyCurrentPage(*this, onlyCurrent)) {
            return onlyCurrent;
        }
    }
    return printable_.isPrintOnlyCurrentPageSetting();
}

} // namespace qmk::model
