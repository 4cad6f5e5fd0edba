// Scenario execution.
#include "Scenario.h"

#include <mutex>
#include <new>
#include <utility>

namespace ipl {

// Keeps a list of processors and runs an image through them in the order they were appended. Each
// run copies the callbacks under the lock, then passes the result of one operation to the next
// through a work image. The caller's output is assigned only after the last operation succeeds.
// Only the callbacks are locked; the operation list is not, so it must not change during a run.
void Scenario::setCallbackFunction(IplOperationCallback before, IplOperationCallback after) {
    std::lock_guard<std::mutex> lock(callbackMutex_);
    before_ = std::move(before);
    after_ = std::move(after);
}

void Scenario::callbacks(IplOperationCallback& before, IplOperationCallback& after) const {
    std::lock_guard<std::mutex> lock(callbackMutex_);
    before = before_;
    after = after_;
}

int32_t Scenario::appendOperation(const IplOperation& operation) {
    try {
        // Kinds above 8 have no processor and would never run.
        if (operation.type() > kIplHRPLowRange)
            return kIplInvalid;
        std::unique_ptr<ImageProcessing> processing =
            ImageProcessingFactor::createImageProcessing(operation);
        if (!processing)
            return kIplNoMemory;
        // If the list cannot grow, the new Operation is freed with its processor and the list
        // stays as it was.
        operations_.push_back(std::make_unique<Operation>(operation.type(), std::move(processing)));
        return kIplSuccess;
    } catch (const std::bad_alloc&) {
        return kIplNoMemory;
    }
}

int32_t Scenario::execute(const IplImage& input, IplImage* output,
                          const IplProgressCallback& progress) {
    if (input.data() == nullptr || output == nullptr || input.dataSize() == 0)
        return kIplInvalid;
    try {
        // The caller's image is read in place by the first operation; each
        // result moves on to the next one, which writes over it where it can.
        const IplImage* current = &input;
        IplImage work;
        IplImage intermediate;
        // A run keeps the callbacks it started with, so that callbacks set
        // meanwhile from another thread never change under it.
        IplOperationCallback before, after;
        callbacks(before, after);
        for (const auto& op : operations_) {
            if (before)
                before(op->type());
            // The first operation never runs in place, because current still points at the
            // caller's const input. With A, B and C where only B works in place, A fills work, B
            // rewrites it, and C reads it into intermediate, which then replaces work.
            const bool inPlace = current == &work && op->imageProcessing().worksInPlace(work);
            const int32_t rc = inPlace ? executeOperationInPlace(*op, work, progress)
                                       : executeOperation(*op, *current, &intermediate, progress);
            // Runs before the result is tested, so a failed or stopped operation still gets its
            // closing callback.
            if (after)
                after(op->type());
            if (rc != kIplSuccess)
                return rc;
            if (!inPlace) {
                work = std::move(intermediate);
                intermediate.reset();
                current = &work;
            }
        }
        // With no operations appended, the output becomes a copy of the input.
        if (current == &input) {
            *output = input;
            return kIplSuccess;
        }
        *output = std::move(work);
        return kIplSuccess;
    } catch (const std::bad_alloc&) {
        return kIplNoMemory;
    }
}

int32_t Scenario::executeOperation(const Operation& operation, const IplImage& input,
                                   IplImage* output, IplProgressCallback progress) {
    ImageProcessing& p = operation.imageProcessing();
    int32_t rc = p.initialize();
    if (rc != kIplSuccess)
        return rc;
    // The output needs its format and buffer before execute can write pixels into it.
    rc = p.dstImageFormat(input, output);
    if (rc != kIplSuccess)
        return rc;
    rc = p.execute(input, output);
    if (rc != kIplSuccess)
        return rc;
    // A progress callback that returns false ends the run with kIplStopped, even after the last
    // operation.
    if (progress && !progress(operation.type(), *output))
        return kIplStopped;
    return kIplSuccess;
}

int32_t Scenario::executeOperationInPlace(const Operation& operation, IplImage& image,
                                          const IplProgressCallback& progress) {
    ImageProcessing& p = operation.imageProcessing();
    int32_t rc = p.initialize();
    if (rc != kIplSuccess)
        return rc;
    rc = p.executeInPlace(image);
    if (rc != kIplSuccess)
        return rc;
    if (progress && !progress(operation.type(), image))
        return kIplStopped;
    return kIplSuccess;
}

} // namespace ipl
