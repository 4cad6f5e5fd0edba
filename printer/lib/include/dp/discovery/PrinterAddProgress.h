// The callback the printer manager calls while it receives a new printer's
// media files: the progress so far and the total.
#pragma once

#include "dp/Export.h"

#include <functional>

namespace dp::discovery {

class DP_EXPORT PrinterAddProgress {
public:
    using Callback = std::function<void(unsigned char progress, unsigned char total)>;

    explicit PrinterAddProgress(Callback callback);

    Callback printerAddProgressCallBackFunc() const { return callback_; }

private:
    Callback callback_;
};

} // namespace dp::discovery
