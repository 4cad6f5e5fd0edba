// The progress callback of a printer registration.
#include "dp/discovery/PrinterAddProgress.h"

namespace dp::discovery {

PrinterAddProgress::PrinterAddProgress(Callback callback)
    : callback_(std::move(callback)) {}

} // namespace dp::discovery
