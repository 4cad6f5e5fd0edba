// One framework scenario: an ordered list of operations run once over an
// image, with the framework's results turned into the pipeline's (0
// success, 1 stopped by the progress callback, 2 out of memory, 3 any other
// failure).
#pragma once

#include "ipl/PixelforgeApi.h"

namespace qmk::model {

class ImageProcessScenario {
public:
    // Creates the scenario; when that fails, every later call reports 3.
    explicit ImageProcessScenario(void* library);
    ~ImageProcessScenario();
    ImageProcessScenario(const ImageProcessScenario&) = delete;
    ImageProcessScenario& operator=(const ImageProcessScenario&) = delete;

    int setCallbackFunction(const ipl::IplOperationCallback& before,
                            const ipl::IplOperationCallback& after);
    // The framework keeps a copy.
    int addOperation(const ipl::IplOperation& operation);
    // in must not be null; out is written only when every operation succeeds.
    int executeScenario(const ipl::IplImage* in, ipl::IplImage* out,
                        const ipl::IplProgressCallback& progress);

    // 0 -> 0, 1 -> 1, 5 -> 2, everything else -> 3.
    static int convertResult(int32_t result);

private:
    void* library_;
    void* scenario_ = nullptr;
};

} // namespace qmk::model
