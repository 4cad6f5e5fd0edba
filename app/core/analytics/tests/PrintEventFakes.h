// Doubles for the print recorders' tests: a layout, gallery wrap, frame
// setting, printable and pattern-print delegate with plain fields for what the
// recorders read, the current printer's settings, and a manager that keeps
// the reports it is given.
#pragma once

#include "qmk/analytics/GAManager.h"
#include "qmk/common/Margin.h"
#include "qmk/common/Size100mm.h"
#include "qmk/common/SizeRange.h"
#include "qmk/gallerywrap/IGWFrameSettingAccessor.h"
#include "qmk/gallerywrap/IGalleryWrapAccessor.h"
#include "qmk/layout/CenterAlignment.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/IPrintable.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/LayoutInfo.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/layout/LayoutTypeInfo.h"
#include "qmk/layout/MarginAlignment.h"
#include "qmk/printjob/IPrintDelegate.h"
#include "qmk/printjob/RegistrationMarks.h"
#include "qmk/serviceanalytics/IGAPrinterSettingsSource.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qmk::service::testing {

using namespace qmk::model;

// Only the two fields can be varied by a test; the other getters return fixed neutral values such
// as null, false, zero or an empty list. Both fields start null, so a test that needs a layout
// type or an alignment has to assign it first.
struct StubLayout : ILayoutAccessor {
    std::shared_ptr<LayoutTypeInfo> typeInfo;
    std::shared_ptr<CenterAlignment> centerAlignment;

    // Fixed, so it does not follow typeInfo: a test that assigns another layout type still sees
    // the standard category here.
    TypeID layoutCategoryType() const override { return kCategoryStandard; }
    std::vector<std::shared_ptr<LayoutTypeInfo>> cloneRegisteredCustomLayoutTypes() const override {
        return {};
    }
    bool isApplyBorderlessPrint() const override { return false; }
    bool isSelectMultiCurrentImageSlot() const override { return false; }
    bool isSelectedImageSlot(size_t) const override { return false; }
    Rect currentImageSlotRect_100mm() const override { return Rect(); }
    std::vector<Rect> currentImageSlotRects_100mm() const override { return {}; }
    std::shared_ptr<Rect> imageSlotRectAtIndex_100mm(size_t) const override { return nullptr; }
    Rect currentPageUnionRect_100mm() const override { return Rect(); }
    uint32_t currentLayoutPageIndex() const override { return 0; }
    // Zero whatever pages a StubPrintable holds, because the two doubles are not linked.
    uint32_t getTotalPageCount() const override { return 0; }
    uint32_t currentLayoutImageSlotIndex() const override { return 0; }
    std::vector<size_t> currentLayoutImageSlotIndexes() const override { return {}; }
    std::vector<Rect> currentLayoutPageImageSlotRects_100mm() const override { return {}; }
    Rect paperRect_100mm() const override { return Rect(); }
    Rect pageRect_100mm() const override { return Rect(); }
    std::shared_ptr<RegistrationMarks> cloneRegistrationMarks() const override { return nullptr; }
    std::shared_ptr<ImageSlotInfo> getCurrentImageSlot() const override { return nullptr; }
    ImageSlotList getCurrentImageSlotInfos() const override { return {}; }
    std::shared_ptr<Rect> getPaperRect() const override { return nullptr; }
    std::shared_ptr<Rect> calcPaperRect(bool, unsigned) const override { return nullptr; }
    // Hands out the test's own object, not a clone, so a change made through the test's pointer is
    // seen by the next reader.
    std::shared_ptr<LayoutTypeInfo> currentLayoutTypeInfo() const override { return typeInfo; }
    bool getIsBlackBlankArea() const override { return false; }
    // Stays null even when typeInfo is set; code under test can reach the layout type only through
    // currentLayoutTypeInfo().
    std::shared_ptr<LayoutInfo> currentLayoutInfo() const override { return nullptr; }
    std::shared_ptr<LayoutSetting> layoutSetting() const override { return nullptr; }
    std::shared_ptr<ImageSlotInfo> imageSlotInfo(const ImageID&, int) const override {
        return nullptr;
    }
    ImageSlotList getImageSlotsAtPageIndex(size_t) const override { return {}; }
    std::shared_ptr<MarginAlignment> currentMarginAlignment() const override { return nullptr; }
    std::shared_ptr<CenterAlignment> currentCenterAlignment() const override {
        return centerAlignment;
    }
    std::shared_ptr<CenterAlignment> prevCenterAlignment() const override { return nullptr; }
    bool isUsingRegistrationMarks() const override { return false; }
    bool canAssignThumbnailDropImage(const Point&) const override { return false; }
    std::shared_ptr<ImageSlotInfo> slotInfoAtPosition(const Point&) const override {
        return nullptr;
    }
    bool canAssignThumbnailCountupImages(size_t, bool) const override { return false; }
    bool canAssignOutsideImages(size_t) const override { return false; }
    bool isRollFit() const override { return false; }
    std::vector<std::shared_ptr<ImageID>> getCopiedImageIDs() const override { return {}; }
    bool isAvailableSlotOperation() const override { return false; }
    std::shared_ptr<Rect> getPrintableRect() const override { return nullptr; }
    ImageSlotList getCurrentImageSlots() const override { return {}; }
    Rect getCurrentPageUnionRect_100mm() const override { return Rect(); }
    bool getIsUsingRegistrationMarks() const override { return false; }
    std::shared_ptr<RegistrationMarks> getRegistrationMarks() const override { return nullptr; }
    const ITextSettingAccessor* getTextSettingAccessor() const override { return nullptr; }
    TextSlotList getTextSlots() const override { return {}; }
    TextSlotList getTextSlots(size_t) const override { return {}; }
    bool getCurrentImageSlotIsInscribed() const override { return false; }
    Margin currentImageMargin_100mm() const override { return Margin(); }
    bool useImageSizeForInitializeRotateAtAssignImage(const Size&) const override { return false; }
};

// The defaults describe a complete frame, so a test changes just the field it is about. No field
// is derived from another, which allows combinations that do not fit together; a test that needs
// consistent values must set each of them.
struct StubFrameSetting : IGWFrameSettingAccessor {
    // Cleared to play a frame without split information; the split value itself is then not handed
    // out.
    bool hasSplit = true;
    GWImageSplitType split = 4;
    bool hasFrameSize = true;
    GWFrameSizeType frameSizeType = GWFrameSizeTypeCustom;
    Size frameSize{20320, 25400};
    // Separate from frameSizeType: by default the type is Custom while this is false, so a test
    // can tell which of the two a mark comes from.
    bool frameSizeCustomizing = false;
    bool rotate90 = false;
    int32_t thickness = 3800;
    bool thicknessCustomizing = false;
    bool foldingAmount = false;
    // Serves both folding length getters, so a test cannot make the set length and the actual
    // length differ.
    int32_t actualFolding = 500;
    GWFrameSideEffectType sideEffect = GWFrameSideEffectType::MirrorImage;
    // Only the flag can be varied; the fold line lengths stay 0 even when it is true.
    bool foldLine = false;
    // Written out, not computed: 20320 plus twice 3800 would be 27920, not 28000. Changing
    // frameSize or thickness leaves this size as it is, and resetting the pointer plays a frame
    // without an actual size.
    std::shared_ptr<Size100mm> actualSize =
        Size100mm::create(Length100mm(28000), Length100mm(33080));

    // The overload returning a pointer gives null whatever hasSplit says; split data comes only
    // from the overload with output pointers.
    const GWImageSplitInfo* getCurrentImageSplitInfo() const override { return nullptr; }
    // Writes the type only when hasSplit is set, so on false the caller's variable keeps its old
    // value. The two number outputs are ignored in both cases, and a caller that reads them must
    // have initialised them itself.
    bool getCurrentImageSplitInfo(GWImageSplitType* type, int32_t*, int32_t*) const override {
        if (hasSplit) {
            *type = split;
        }
        return hasSplit;
    }
    // Stays 1 whatever split is, so it cannot be used to check a split type.
    int32_t getCurrentImageSplitCount() const override { return 1; }
    std::shared_ptr<GWFrameSizeInfo> currentFrameSize() const override { return nullptr; }
    const GWFrameSizeInfo* getCurrentFrameSizeInfo() const override { return nullptr; }
    // Both outputs are written together or not at all. With hasFrameSize set, neither pointer may
    // be null; with it cleared, the caller's values stay and the result is false.
    bool getCurrentFrameSizeInfo(GWFrameSizeType* type, Size* size) const override {
        if (hasFrameSize) {
            *type = frameSizeType;
            *size = frameSize;
        }
        return hasFrameSize;
    }
    bool isCurrentFrameSizeCustomizing() const override { return frameSizeCustomizing; }
    bool isImageRotate90() const override { return rotate90; }
    const GWFrameThicknessInfo* getCurrentFrameThicknessInfo() const override { return nullptr; }
    int32_t getCurrentFrameThickness_100mm() const override { return thickness; }
    bool isCurrentFrameThichnessCustomizing() const override { return thicknessCustomizing; }
    bool isUsingFoldingAmount() const override { return foldingAmount; }
    // Returns the length even while foldingAmount is false, so with the defaults a recorder that
    // did not look at isUsingFoldingAmount() would pick up 500.
    int32_t getFoldingAmountLength_100mm() const override { return actualFolding; }
    int32_t getActualFoldingAmountLength_100mm() const override { return actualFolding; }
    const GWFrameSideEffectInfo* getCurrentFrameSideEffectInfo() const override { return nullptr; }
    GWFrameSideEffectType getCurrentFrameSideEffectType() const override { return sideEffect; }
    bool hasFoldLine() const override { return foldLine; }
    int32_t getFoldLineLength_100mm() const override { return 0; }
    int32_t getFoldLineAreaLength_100mm() const override { return 0; }
    Size getDefaultCustomFrameSize() const override { return Size(); }
    bool checkIsValidCustomFrameSizeName(const std::string&, std::string&) const override {
        return false;
    }
    const GWFrameSizeInfo* getDefaultFrameSize() const override { return nullptr; }
    // May be null if the test resets actualSize; the default is a real size.
    std::shared_ptr<Size100mm> getFrameActualSize_100mm() const override { return actualSize; }
    std::shared_ptr<RegistrationMarks> cloneRegistrationMarks() const override { return nullptr; }
    bool getIsUsingRegistrationMarks() const override { return false; }
    std::shared_ptr<RegistrationMarks> getRegistrationMarks() const override { return nullptr; }
};

struct StubGalleryWrap : IGalleryWrapAccessor {
    // Not owned: the test must keep its StubFrameSetting alive as long as this object is used.
    // Null, the default, plays a gallery wrap without a frame setting.
    const IGWFrameSettingAccessor* frame = nullptr;
    // Not tied to isRollpaperPreview(), which stays false for each value set here.
    GWPreviewType previewType = 0;

    const IGWFrameSettingAccessor* getFrameSettingAccessor() const override { return frame; }
    const IGWFrameSetAccessor* getFrameSetAccessor() const override { return nullptr; }
    Size currentImageSize_100mm() const override { return Size(); }
    ImageRotate currentImageRotate() const override { return ImageRotate{}; }
    Rect pageRect_100mm() const override { return Rect(); }
    Size getPaperSize_100mm() const override { return Size(); }
    Rect getPrintableRect_100mm() const override { return Rect(); }
    bool getIsBlackBlankArea() const override { return false; }
    SizeRange customFrameSizeRanges_100mm() const override { return SizeRange(0, 0, 0, 0); }
    GWFrameSizeInfoList cloneAllCustomFrameSizes() const override { return {}; }
    GWPreviewType gwPreviewType() const override { return previewType; }
    bool isWholePreview() const override { return false; }
    std::vector<Rect> getFrameRectsOnUnionFrames() const override { return {}; }
    // Fixed to gallery wrap, the counterpart of StubLayout, which is fixed to standard.
    TypeID layoutCategoryType() const override { return kCategoryGalleryWrap; }
    bool isRollpaperPreview() const override { return false; }
};

// Page count, page list and printability all come from pages, so they cannot contradict each
// other. With pages {2, 5} the count is 2 and the object is printable; with an empty list the
// count is 0 and it is not.
struct StubPrintable : IPrintable {
    // Braces give a list holding the page number 1; parentheses would give one element with the
    // value 0.
    std::vector<uint32_t> pages{1};
    // Not owned, and null unless a test sets it, which plays a document without text settings.
    const ITextSettingAccessor* text = nullptr;
    std::shared_ptr<RegistrationMarks> marks;

    uint32_t currentPageIndex() const override { return 0; }
    uint32_t printablePageCount() const override { return static_cast<uint32_t>(pages.size()); }
    bool isPrintOnlyCurrentPageSetting() const override { return false; }
    // Accepts any number, even one that is not in pages.
    bool isValidPage(int) const override { return true; }
    std::vector<uint32_t> printablePageNumbers() const override { return pages; }
    bool isPrintable() const override { return !pages.empty(); }
    bool isApplyBorderlessPrint() const override { return false; }
    bool isBlackBlankArea() const override { return false; }
    std::shared_ptr<ImageID> firstImageIDOfAllPages() const override { return nullptr; }
    bool isNecessaryToProcessWith16Bits(const IImageRootAccessor&) const override { return false; }
    const ITextSettingAccessor* getTextSettingAccessor() const override { return text; }
    // Needs marks that exist and are also switched on. A null pointer gives false without being
    // followed.
    bool isUsingRegistrationMarks() const override {
        return marks && marks->isUsingRegistrationMarks();
    }
    // Returns the marks even when they are switched off, so null here and false above are two
    // different cases for a test.
    std::shared_ptr<const RegistrationMarks> getRegistrationMarksAccessor() const override {
        return marks;
    }
    bool hasUseCRPImage(const IImageRootAccessor&) const override { return false; }
};

// Keeps the reported modes in call order, repeats included, so a test can check how often a mode
// was sent as well as its value.
struct StubPrintDelegate : IPrintDelegate {
    std::vector<int64_t> printModeEvents;
    const IPrintValidatorDelegate* printGetPrintValidatorDelegate() const override {
        return nullptr;
    }
    void sendGAInfoEventPrintMode(int64_t mode) override { printModeEvents.push_back(mode); }
};

// Empty settings, the default, play the case of no current printer, just as
// GAPrinterManagerSettingsSource returns an empty optional. Readers get a copy, so later edits to
// the field show up only on the next call.
struct StubPrinter : IGAPrinterSettingsSource {
    std::optional<GAPrinterSettings> settings;
    std::optional<GAPrinterSettings> currentPrinterSettings() const override { return settings; }
};

// Every report in the order given: "screen:<name>", "timing:<category>/<name>=<ms>",
// "param:<event>" for a sent parameter event; the parameters set per event.
struct ReportRecorder : common::GAManager {
    // Setting a parameter adds nothing here; only sent events, screens and timings do. A test can
    // thus tell parameters that were merely set from an event that was really sent.
    std::vector<std::string> reports;
    // Keyed by event, then by parameter name. The maps sort their keys, so the order in which
    // parameters were set is lost.
    std::map<std::string, std::map<std::string, std::string>> params;

    void recordScreenInfo(const std::string& screenName) override {
        reports.push_back("screen:" + screenName);
    }
    void recordTimingInfo(const std::string& category, const std::string& name,
                          std::int64_t milliseconds) override {
        reports.push_back("timing:" + category + "/" + name + "=" + std::to_string(milliseconds));
    }
    void setParamString(const std::string& event, const std::string& key,
                        const std::string& value) override {
        // Creates the event's entry on first use; setting the same key again replaces the earlier
        // value, so only the last one can be checked.
        params[event][key] = value;
    }
    void setParamNumber(const std::string& event, const std::string& key,
                        std::int64_t value) override {
        // The leading mark keeps the two kinds apart: the number 5 is stored as "#5" and the
        // string "5" as "5", so a value sent with the wrong setter fails the comparison.
        params[event][key] = "#" + std::to_string(value);
    }
    // Leaves params as they are, so an event sent twice still shows keys from the first round
    // unless they were set anew. A test that checks the second round alone has to clear the map in
    // between.
    void recordParameterInfo(const std::string& event) override {
        reports.push_back("param:" + event);
    }
};

} // namespace qmk::service::testing
