// What the application gives a print: its callbacks and the page count.
// Every callback runs on the thread that called PrintOperation::startPrint.
#pragma once

#include "dp/Result.h"
#include "dp/geometry/Margin.h"
#include "dp/geometry/Rect.h"
#include "dp/geometry/Size.h"
#include "dp/print/Context.h"

#include <cstdint>
#include <functional>

namespace dp::print {

struct PrintOperationParams {
    // Once per print, before the first job: canvas size and margins (left,
    // top, right, bottom) in points.
    std::function<void(const geometry::Size<double>& canvasSize,
                       const geometry::Margin<double>& margin)>
        startPrintCallback;
    // Before each page, with its 1-based number.
    std::function<void(int pageNumber)> startPagePrintCallback;
    // Once per band: draw the page into the context (valid during the call
    // only); bandRect is the band's strip of the canvas in points. 100006
    // cancels the print; any other non-zero result stops it with that result.
    std::function<Result(unsigned int pageNumber, Context& context,
                         const geometry::Rect<double>& bandRect)>
        requestCanvasRenderingCallback;
    // After the page's last band.
    std::function<void()> endPagePrintCallback;
    // After each job's command data was built: how long that took; 100006
    // cancels the print.
    std::function<Result(unsigned long long elapsedMilliseconds)> notifyJobCreateCallback;
    // After each band was stored: the progress of the whole print, 0 to 100.
    std::function<void(unsigned char percent)> progressCallback;
    std::uint32_t totalPageCount = 0;
};

} // namespace dp::print
