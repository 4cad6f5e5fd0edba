// A scenario: operations run in order over one input image, each output
// becoming the next input.
#pragma once

#include "ImageProcessing.h"
#include "ipl/PixelforgeApi.h"

#include <memory>
#include <mutex>
#include <vector>

namespace ipl {

// One appended operation: its kind and the processor made for it.
class Operation {
public:
    Operation(IplOperationType type, std::unique_ptr<ImageProcessing> processing)
        : type_(type)
        , processing_(std::move(processing)) {}
    IplOperationType type() const { return type_; }
    ImageProcessing& imageProcessing() const { return *processing_; }

private:
    IplOperationType type_;
    std::unique_ptr<ImageProcessing> processing_;
};

class Scenario {
public:
    // Empties the operation list; the callbacks stay.
    void initialize() { operations_.clear(); }
    void setCallbackFunction(IplOperationCallback before, IplOperationCallback after);
    // 0; 4 for a kind without a processor; 5 when memory runs out.
    int32_t appendOperation(const IplOperation& operation);
    // Runs every operation in turn, the first over the caller's input, the
    // next ones over the result before them (in place where the operation
    // allows). The output is written only when all succeed; the first
    // failing code is returned unchanged.
    int32_t execute(const IplImage& input, IplImage* output, const IplProgressCallback& progress);
    int32_t executeOperation(const Operation& operation, const IplImage& input, IplImage* output,
                             IplProgressCallback progress);
    // The operation over an image the scenario owns, written in place.
    int32_t executeOperationInPlace(const Operation& operation, IplImage& image,
                                    const IplProgressCallback& progress);

private:
    void callbacks(IplOperationCallback& before, IplOperationCallback& after) const;

    std::vector<std::unique_ptr<Operation>> operations_;
    // Callbacks may be replaced from one thread while another runs the
    // scenario; they are read and written under this lock.
    mutable std::mutex callbackMutex_;
    IplOperationCallback before_;
    IplOperationCallback after_;
};

} // namespace ipl
