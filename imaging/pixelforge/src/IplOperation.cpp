// Operation records and the parameter records with buffers of their own.
#include "ipl/IplOperation.h"

#include <utility>

namespace ipl {

// Builds the parameter records that carry buffers, and wraps one record of any kind in an
// IplOperation together with its type. Records with profile or metadata buffers are moved in,
// while the others are taken by const reference. Each IplOperation constructor sets only the
// record that belongs to its type, so a reader has to look at the type before picking a record.
IplProfileConvertParam::IplProfileConvertParam(IplColorSpace colorSpace, const void* profile,
                                               size_t length, IplRenderingIntent intent,
                                               bool adjustBlackPoint, bool print)
    : colorSpace_(colorSpace)
    , profile_(profile, length)
    , intent_(intent)
    , adjustBlackPoint_(adjustBlackPoint)
    , print_(print) {}

// The profile file is read during construction, so a file that cannot be read throws here and no
// record comes into being.
IplProfileConvertParam::IplProfileConvertParam(IplColorSpace colorSpace,
                                               const std::string& profilePath,
                                               IplRenderingIntent intent, bool adjustBlackPoint,
                                               bool print)
    : colorSpace_(colorSpace)
    , profile_(profilePath)
    , intent_(intent)
    , adjustBlackPoint_(adjustBlackPoint)
    , print_(print) {}

// The profile is handed over with std::move; the caller should not count on its contents
// afterwards.
IplProfileConvertParam::IplProfileConvertParam(IplColorSpace colorSpace, IplColorProfile&& profile,
                                               IplRenderingIntent intent, bool adjustBlackPoint,
                                               bool print)
    : colorSpace_(colorSpace)
    , profile_(std::move(profile))
    , intent_(intent)
    , adjustBlackPoint_(adjustBlackPoint)
    , print_(print) {}

// Nothing is checked for range or consistency here: the print sizes, the type and the flags are
// stored as given.
IplHRPParam::IplHRPParam(IplHRPProcessType type, const std::string& profilePath,
                         const void* metaData, size_t metaDataLength, const IplBandHdrInfo& hdrInfo,
                         IplLRPEffect luminance, double widthPrint_100mm, double heightPrint_100mm,
                         IplPrintColorMode colorMode, IplRenderingIntent intent, bool lrp,
                         bool print, bool useBlackCompensation)
    : type_(type)
    , profile_(profilePath)
    , metaData_(metaData, metaDataLength)
    , luminance_(luminance)
    , width_(widthPrint_100mm)
    , height_(heightPrint_100mm)
    , colorMode_(colorMode)
    , intent_(intent)
    , lrp_(lrp)
    , print_(print)
    , blackCompensation_(useBlackCompensation)
    , hdrInfo_(hdrInfo) {}

IplOperation::IplOperation(const IplTrimParam& p)
    : type_(kIplTrim)
    , trim_(p) {}
IplOperation::IplOperation(const IplResizeParam& p)
    : type_(kIplResize)
    , resize_(p) {}
IplOperation::IplOperation(const IplBitConvertParam& p)
    : type_(kIplBitConvert)
    , bitConvert_(p) {}
IplOperation::IplOperation(IplProfileConvertParam&& p)
    : type_(kIplProfileConvert)
    , profileConvert_(std::move(p)) {}
IplOperation::IplOperation(const IplColorAdjustmentParam& p)
    : type_(kIplColorAdjustment)
    , colorAdjustment_(p) {}
IplOperation::IplOperation(const IplCRPParam& p)
    : type_(kIplCRP)
    , crp_(p) {}
// One record serves two operation types, and its isLRP picks which. That question must be asked
// before the record is moved from; members are initialised in the order the class declares them,
// not the order of this list, so type_ has to stay declared ahead of hrp_.
IplOperation::IplOperation(IplHRPParam&& p)
    : type_(p.isLRP() ? kIplHRPLowRange : kIplHRP)
    , hrp_(std::move(p)) {}
IplOperation::IplOperation(const IplDRPParam& p)
    : type_(kIplDRP)
    , drp_(p) {}

} // namespace ipl
