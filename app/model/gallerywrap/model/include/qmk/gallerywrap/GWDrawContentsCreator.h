// The draw items of one gallery-wrap page: the front face and the wrapped
// sides as image draws (back 10, main 11), a white or black rectangle under
// plain sides (7), the fold marks (300 to 315) and the registration marks
// (from 316, or from 300 without fold marks), all in 1/100 mm on the paper;
// the whole preview instead shows the whole frame set in its own
// coordinates. The static members place the frame on the paper (front face,
// face with sides, the area the page needs, the move to the start of roll
// paper) for every caller alike.
//
// The accessors are not owned and must outlive the creator. A creator
// without a valid current frame makes no draws. Unchanged image parts reuse
// the pixels of the last draws: the page preview's creators keep those with
// the frame set (main thread), a print's creator keeps its own, so the
// print thread never touches the preview's list.
#pragma once

#include "qmk/gallerywrap/GWImageDataParam.h"
#include "qmk/image/ImageItemSetting.h"
#include "qmk/printjob/IDrawContentsCreator.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>

namespace qmk::model {

class GWFrameInfo;
class GWFrameSizeInfo;
class GWImageInfo;
class IGWFrameSetAccessor;
class IGWFrameSetModifier;
class IGWFrameSettingAccessor;
class IPreviewImageCreator;
class IPrintSettingAccessor;
class IRotate90AngleCalculator;
class ImageID;
class LayoutSetting;
class Rect;
class RegistrationMarks;
class Size;
class Size100mm;

class GWDrawContentsCreator : public IDrawContentsCreator {
public:
    // Starts on the frame set's current frame. The calculator is read here
    // only.
    GWDrawContentsCreator(const IGWFrameSettingAccessor& frameSetting,
                          const IGWFrameSetAccessor& frameSet,
                          IGWFrameSetModifier& frameSetModifier,
                          const IPrintSettingAccessor& printSetting,
                          std::shared_ptr<LayoutSetting> layoutSetting,
                          std::shared_ptr<IPreviewImageCreator> imageDataCreator,
                          const IRotate90AngleCalculator& rotateCalculator, bool print,
                          bool rollPaperPreview, bool wholePreview);

    // False, and the page stays, for an index not below the frame count.
    bool setCurrentPage(unsigned long pageIndex) override;
    // The argument is not used: earlier draws come from the kept list.
    ImageDrawList createImageDrawContents(const ImageDrawList& previous) const override;
    RectDrawList createRectDrawContents() const override;
    LineDrawList createLineDrawContents() const override;
    TextDrawList createTextDrawContents() const override { return {}; }

    // The kept draw showing that part with that effect and source rectangle;
    // the search ends at the first draw without gallery-wrap parameters.
    std::shared_ptr<ImageDraw> lastImageDrawForType(GWImageType type, GWFrameSideEffectType effect,
                                                    const ImageID& imageID,
                                                    const Rect& originalSrcRect,
                                                    int32_t outsideLength_px) const;

    unsigned long currentPage() const { return currentPage_; }
    bool isPageRotated() const { return pageRotated_; }
    // Thickness + folding amount > 0.
    bool needFrameSide() const;
    // The print setting's printable rectangle.
    Rect getPrintArea_100mm() const;

    // ---- the frame's place on the paper
    // The calculator's answer, but never turned for the page preview's whole
    // view.
    static bool isActualRotate90Angle(const IRotate90AngleCalculator& calculator, bool print,
                                      bool wholePreview);
    // Zero without a size.
    static Size100mm getGWFrameSize_100mm(const GWFrameSizeInfo* info, bool swap);
    // The front face, centred in the printable area (moved on roll paper).
    static Rect mainFrameRect_100mm(const IGWFrameSettingAccessor& frameSetting,
                                    const IPrintSettingAccessor& printSetting,
                                    const std::shared_ptr<LayoutSetting>& layoutSetting,
                                    bool pageRotated, bool rollPaperPreview);
    // The front face with its sides.
    static Rect mainFrameOuterRect_100mm(const IGWFrameSettingAccessor& frameSetting,
                                         const IPrintSettingAccessor& printSetting,
                                         const std::shared_ptr<LayoutSetting>& layoutSetting,
                                         bool pageRotated, bool rollPaperPreview);
    // Face, sides, fold-line area and the registration marks' room.
    static Size completionSize_100mm(const IGWFrameSettingAccessor& frameSetting, bool pageRotated);
    // The room the registration marks need beside an area, per axis.
    static Size registrationMarksMargin_100mm(const RegistrationMarks& marks, const Size& area);
    // The centred rectangle moved so the whole page area starts at the start
    // of the printable area, except along the axes kept centred.
    static Rect offsetRectForRollPaper(const Rect& rect,
                                       const IGWFrameSettingAccessor& frameSetting,
                                       const IPrintSettingAccessor& printSetting,
                                       const std::shared_ptr<LayoutSetting>& layoutSetting,
                                       bool pageRotated, bool rollPaperPreview);
    // One-axis centring reached from the other axis or from both stays both.
    static CenterAlignmentID changeCenterAlignmentID(CenterAlignmentID current,
                                                     CenterAlignmentID previous);
    // The image's quarter turns, one back when turnBack is set.
    static ImageRotate getGWImageRotate(const GWImageInfo& image, bool turnBack);
    static ImageRotate getGWImageRotateForImageRotate(ImageRotate rotate, bool turnBack);

private:
    const GWFrameInfo* validCurrentFrame() const;
    ImageDrawList createPrintImageDraws(const GWFrameInfo& frame) const;
    ImageDrawList createWholeImageDraws() const;
    void keepImageDraws(const ImageDrawList& draws) const;
    std::shared_ptr<ImageDraw> createPartDraw(const std::shared_ptr<ImageDraw>& earlier,
                                              const Rect& originalSrcRect, const Rect& dstRect,
                                              ImageRotate rotate, int zIndex,
                                              const ImageID& imageID) const;

    const IGWFrameSettingAccessor& frameSetting_;
    const IGWFrameSetAccessor& frameSet_;
    IGWFrameSetModifier& frameSetModifier_;
    const IPrintSettingAccessor& printSetting_;
    std::shared_ptr<LayoutSetting> layoutSetting_;
    std::shared_ptr<IPreviewImageCreator> imageDataCreator_;
    bool print_;
    bool wholePreview_;
    bool pageRotated_;
    bool rollPaperPreview_;
    unsigned long currentPage_ = 0xFFFFFFFFul;
    // A print's own last draws (the preview's live in the frame set).
    mutable ImageDrawList printImageDraws_;
};

} // namespace qmk::model
