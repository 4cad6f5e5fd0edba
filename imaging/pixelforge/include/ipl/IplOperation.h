// Operation records: one kind and its parameter record.
#pragma once

#include "ipl/IplDataStore.h"
#include "ipl/IplTypes.h"

namespace ipl {

// Carries the settings of one profile conversion. Colour space, intent and the two flags have no
// setter; the profile alone can be replaced afterwards. Do that before the record goes into an
// IplOperation, whose accessor hands it back as const.
class IPL_API IplProfileConvertParam {
public:
    IplProfileConvertParam() = default;
    IplProfileConvertParam(IplColorSpace colorSpace, const void* profile, size_t length,
                           IplRenderingIntent intent, bool adjustBlackPoint, bool print);
    // Reads the profile file; throws as IplColorProfile does.
    IplProfileConvertParam(IplColorSpace colorSpace, const std::string& profilePath,
                           IplRenderingIntent intent, bool adjustBlackPoint, bool print);
    // Takes an rvalue, so a caller holding a named profile has to write std::move and give it up
    // knowingly.
    IplProfileConvertParam(IplColorSpace colorSpace, IplColorProfile&& profile,
                           IplRenderingIntent intent, bool adjustBlackPoint, bool print);

    IplColorSpace colorSpace() const { return colorSpace_; }
    const IplColorProfile& colorProfile() const { return profile_; }
    IplRenderingIntent renderingIntent() const { return intent_; }
    bool isAdjustBlackPoint() const { return adjustBlackPoint_; }
    bool isPrint() const { return print_; }
    bool setColorProfile(const void* bytes, size_t length) {
        return profile_.setData(bytes, length);
    }
    bool setColorProfile(const std::string& path) { return profile_.setData(path); }

private:
    IplColorSpace colorSpace_ = kIplRGB8;
    IplColorProfile profile_;
    IplRenderingIntent intent_ = kIplPerceptual;
    bool adjustBlackPoint_ = false;
    bool print_ = false;
};

// Parameters of one HDR-print step, filled in two stages. The constructor takes the print
// settings; for band work the handle, band layout, full size, band rectangle and cut are then
// added through the setters. All of that must happen before the record is moved into an
// IplOperation, because hrpParam() returns it as const.
class IPL_API IplHRPParam {
public:
    IplHRPParam() = default;
    // Reads the printer profile from the path; throws as IplColorProfile
    // does. Handle, band geometry, full size and band rectangle start zeroed.
    IplHRPParam(IplHRPProcessType type, const std::string& profilePath, const void* metaData,
                size_t metaDataLength, const IplBandHdrInfo& hdrInfo, IplLRPEffect luminance,
                double widthPrint_100mm, double heightPrint_100mm, IplPrintColorMode colorMode,
                IplRenderingIntent intent, bool lrp, bool print, bool useBlackCompensation);

    IplHRPProcessType type() const { return type_; }
    const IplColorProfile& colorProfile() const { return profile_; }
    const IplMetaData& metaData() const { return metaData_; }
    // Returns the code, not the luminance itself: 200 is held as 1.
    IplLRPEffect luminanceType() const { return luminance_; }
    double widthPrint_100mm() const { return width_; }
    double heightPrint_100mm() const { return height_; }
    IplPrintColorMode colorMode() const { return colorMode_; }
    IplRenderingIntent renderingIntent() const { return intent_; }
    // Decides whether the operation built from this record becomes kind 8 or kind 6. There is no
    // setter, so it has to be right at construction.
    bool isLRP() const { return lrp_; }
    bool isPrint() const { return print_; }
    bool isUsingBlackCompensation() const { return blackCompensation_; }
    void* analizedHrpHandle() const { return handle_; }
    const IplFilterBandParam& bandParam() const { return bandParam_; }
    IplSize fullImageSize_px() const { return fullSize_; }
    IplRect bandRect_px() const { return bandRect_; }
    const FilterImageCreateParam& filterImageCreateParam() const { return cut_; }
    const IplBandHdrInfo& bandHdrInfo() const { return hdrInfo_; }

    // Stores the bare pointer, as obtained from iplGetHrpHandle. That call gives null for an id
    // without an analysed handle, and null is accepted here without complaint, so check it first.
    void setAnalizedHrpHandle(void* handle) { handle_ = handle; }
    void setBandParam(const IplFilterBandParam& p) { bandParam_ = p; }
    void setFullImageSize_px_(IplSize size) { fullSize_ = size; }
    void setBandRect_px(IplRect rect) { bandRect_ = rect; }
    void setFilterImageCreateParam(const FilterImageCreateParam& p) { cut_ = p; }

private:
    IplHRPProcessType type_ = kIplHRPWholeImage;
    IplColorProfile profile_;
    IplMetaData metaData_;
    IplLRPEffect luminance_ = kIplLuminance100;
    uint32_t reserved_ = 0;
    double width_ = 0;
    double height_ = 0;
    // The enumeration names no values, so the empty braces are what make this start at 0.
    IplPrintColorMode colorMode_{};
    IplRenderingIntent intent_ = kIplPerceptual;
    bool lrp_ = false;
    bool print_ = false;
    bool blackCompensation_ = false;
    // Not owned: the class declares no destructor, and copies of the record share the same
    // pointer. Releasing the id with iplReleaseHandleId while a record still holds the handle
    // leaves that pointer dangling.
    void* handle_ = nullptr;
    IplFilterBandParam bandParam_;
    IplSize fullSize_;
    IplRect bandRect_;
    FilterImageCreateParam cut_;
    IplBandHdrInfo hdrInfo_;
};

// A tagged operation record. Every accessor returns its parameter record,
// whatever the kind (default values for the kinds not built).
class IPL_API IplOperation {
public:
    // The argument's type selects the overload. The constructors are explicit so that a bare
    // parameter record is not silently turned into an operation when passed to iplScenarioAppend.
    explicit IplOperation(const IplTrimParam& p);
    explicit IplOperation(const IplResizeParam& p);
    explicit IplOperation(const IplBitConvertParam& p);
    explicit IplOperation(IplProfileConvertParam&& p);
    explicit IplOperation(const IplColorAdjustmentParam& p);
    explicit IplOperation(const IplCRPParam& p);
    // Kind 8 when the record's LRP flag is set, else 6.
    explicit IplOperation(IplHRPParam&& p);
    explicit IplOperation(const IplDRPParam& p);

    // Check this before choosing an accessor, since a record that was not built still looks
    // plausible: bitConvertParam() of a trim operation reports a depth of 8.
    IplOperationType type() const { return type_; }
    const IplTrimParam& trimParam() const { return trim_; }
    const IplResizeParam& resizeParam() const { return resize_; }
    const IplBitConvertParam& bitConvertParam() const { return bitConvert_; }
    const IplProfileConvertParam& profileConvertParam() const { return profileConvert_; }
    const IplColorAdjustmentParam& colorAdjustmentParam() const { return colorAdjustment_; }
    const IplCRPParam& crpParam() const { return crp_; }
    const IplHRPParam& hrpParam() const { return hrp_; }
    const IplDRPParam& drpParam() const { return drp_; }

private:
    // Has no default value, so each constructor must set it; one that forgot would leave the kind
    // indeterminate.
    IplOperationType type_;
    // The records lie side by side rather than in a union, which keeps every accessor valid for
    // every kind at the cost of a larger object.
    IplTrimParam trim_;
    IplResizeParam resize_;
    IplBitConvertParam bitConvert_;
    IplProfileConvertParam profileConvert_;
    // Copying this record copies only the pointers to the curve anchors, so the anchors must
    // outlive the run.
    IplColorAdjustmentParam colorAdjustment_;
    IplCRPParam crp_;
    IplHRPParam hrp_;
    // The mask image, pre-process block and focus information are likewise held as plain pointers
    // to the caller's data.
    IplDRPParam drp_;
};

} // namespace ipl
