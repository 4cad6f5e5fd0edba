// The processor of each operation kind.
#include "CRPProcessor.h"
#include "ColorAdjustmentProcessor.h"
#include "DRPProcessor.h"
#include "HRPProcessor.h"
#include "ImageProcessing.h"
#include "ProfileConvertProcessor.h"
#include "SimpleProcessors.h"

#include <new>

namespace ipl {

// Each case reads the parameter record that belongs to its type. Null stands both for a type
// without a case and for exhausted memory, so a caller cannot tell the two apart.
std::unique_ptr<ImageProcessing>
ImageProcessingFactor::createImageProcessing(const IplOperation& op) {
    try {
        switch (op.type()) {
        case kIplTrim:
            return std::make_unique<TrimProcessor>(op.trimParam());
        case kIplResize:
            return std::make_unique<ResizeProcessor>(op.resizeParam());
        case kIplBitConvert:
            return std::make_unique<BitConvertProcessor>(op.bitConvertParam());
        case kIplProfileConvert:
            return std::make_unique<ProfileConvertProcessor>(op.profileConvertParam());
        case kIplColorAdjustment:
            return std::make_unique<ColorAdjustmentProcessor>(op.colorAdjustmentParam());
        case kIplDRP:
            return std::make_unique<DRPProcessor>(op.drpParam());
        case kIplCRP:
            return std::make_unique<CRPProcessor>(op.crpParam());
        // Both kinds share one processor and one record; the type itself is not passed on, so any
        // difference between them has to come from the record.
        case kIplHRP:
        case kIplHRPLowRange:
            return std::make_unique<HRPProcessor>(op.hrpParam());
        }
        return nullptr;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace ipl
