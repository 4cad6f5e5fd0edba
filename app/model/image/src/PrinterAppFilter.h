// Whether the current printer's application-filter setting applies to the
// current printer and settings: the one question the print recipes ask of
// the printer library. Until the printer library's printer manager answers
// it, there is no current printer and the answer is false.
#pragma once

#include <functional>

namespace qmk::model {

class PrinterAppFilter {
public:
    static bool isApplied();
    // Stands in for the printer library; an empty function means no current printer.
    static void setQueryForTesting(std::function<bool()> query);
};

} // namespace qmk::model
