// Lets a print mode answer the print validator's questions in place of the
// document. Each operation returns true when the delegate answers (and then
// fills its output), false to leave the answer to the document.
#pragma once

#include <cstdint>
#include <vector>

namespace qmk::model {

class PrintValidator;

class IPrintValidatorDelegate {
public:
    virtual ~IPrintValidatorDelegate() = default;

    // 1-based document page numbers.
    virtual bool printValidatorGetEffectivePages(const PrintValidator& validator,
                                                 std::vector<uint32_t>& pages) const = 0;
    virtual bool printValidatorEffectivePageExists(const PrintValidator& validator,
                                                   bool& exists) const = 0;
    virtual bool printValidatorShuldPrintOnlyCurrentPage(const PrintValidator& validator,
                                                         bool& onlyCurrent) const = 0;
};

} // namespace qmk::model
