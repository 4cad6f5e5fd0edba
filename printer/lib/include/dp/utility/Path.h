// Path building of the printer library ("/" separated UTF-8 text).
#pragma once

#include "dp/Export.h"

#include <string>

namespace dp::utility {

class DP_EXPORT Path {
public:
    // The base and the component joined with one "/"; an empty component
    // gives the base itself.
    static std::string AppendPathComponent(const std::string& base, const std::string& component);
    // The part after the last "/", a trailing "/" ignored.
    static std::string GetLastPathComponent(const std::string& path);
    // The user's private on-disk temporary folder, $XDG_CACHE_HOME/marquetta/tmp/
    // (ending with "/"), created 0700 when missing; empty when there is none.
    static std::string GetTemporaryDirectory();
    // <temporary folder>/<program file name>/<name>; creates nothing. Empty
    // when there is no temporary folder.
    static std::string GetTemporarilySavedDirectory(const std::string& name);
    // $XDG_DATA_HOME/marquetta/VuriraZovov/EntryPrinter (default under
    // ~/.local/share); creates nothing.
    static std::string GetEntryPrinterDirectory();
    // GetTemporarilySavedDirectory("GetPrintStatus").
    static std::string GetPrintStatusDirectory();
};

} // namespace dp::utility
