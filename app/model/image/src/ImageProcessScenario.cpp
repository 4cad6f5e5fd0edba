// One framework scenario and the mapping of its results.
#include "qmk/image/ImageProcessScenario.h"

namespace qmk::model {

// Owns one framework scenario from construction to destruction and folds the framework's result
// codes into 0 to 3. Callbacks and operations have to be added before executeScenario, which runs
// them over one input image.
ImageProcessScenario::ImageProcessScenario(void* library)
    : library_(library) {
    // A scenario that could not be made stays null: the later calls report it.
    static_cast<void>(ipl::iplScenarioInitialize(library_, &scenario_));
}

ImageProcessScenario::~ImageProcessScenario() {
    ipl::iplScenarioTerminate(library_, scenario_);
}

int ImageProcessScenario::setCallbackFunction(const ipl::IplOperationCallback& before,
                                              const ipl::IplOperationCallback& after) {
    return convertResult(ipl::iplSetCallbackFunction(library_, scenario_, before, after));
}

int ImageProcessScenario::addOperation(const ipl::IplOperation& operation) {
    return convertResult(ipl::iplScenarioAppend(library_, scenario_, operation));
}

int ImageProcessScenario::executeScenario(const ipl::IplImage* in, ipl::IplImage* out,
                                          const ipl::IplProgressCallback& progress) {
    // Refused here because the input is dereferenced in the call below; the output pointer is
    // passed on as it is.
    if (!in) {
        return 3;
    }
    return convertResult(ipl::iplScenarioExecute(library_, scenario_, *in, out, progress));
}

int ImageProcessScenario::convertResult(int32_t result) {
    switch (result) {
    case ipl::kIplSuccess:
        return 0;
    case ipl::kIplStopped:
        return 1;
    case ipl::kIplNoMemory:
        return 2;
    // Any code not named above becomes 3, the same answer as for a null input.
    default:
        return 3;
    }
}

} // namespace qmk::model
