// Whether the current printer's application-filter setting applies to the
// current printer and settings: the one question the print recipes ask of
// the printer library. The print settings, which sit above the recipes,
// install the question; with none installed there is no current printer and
// the answer is false.
#pragma once

#include <cstdint>
#include <functional>

namespace qmk::model {

class PrinterAppFilter {
public:
    static bool isApplied();
    // Installs the question in place of any earlier one; an empty function
    // means no current printer. The answer names this installation for
    // `removeQuery`.
    static std::uint64_t setQuery(std::function<bool()> query);
    // Removes the question only when it is still the one that installation
    // put in place, so a later installer's question stays.
    static void removeQuery(std::uint64_t installation);
};

} // namespace qmk::model
