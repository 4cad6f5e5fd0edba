// What every preview processor shares: turning the page's draw lists
// (1/100 mm) into preview drawing items (paper points), dimming what lies
// outside the printable area and clipping rectangles to the sheet, the two
// paper-to-view transforms, the scrollable draw area, the zoom shown to the
// user, the preview's upside angle, the roll-paper icons and name, the page
// images and the requests for the preview images.
//
// It keeps nothing but what it was built with: every operation reads the
// preview afresh through its accessor. Missing collaborators give neutral
// results: no print setting leaves filters and clip areas alone and makes
// the transforms empty and the zoom 0; no display area or paper transform
// makes the draw area empty; suspended image creation, no category or no
// paper transform requests no image.
#pragma once

#include "qmk/common/AffineTransformRotateType.h"
#include "qmk/common/RectValue.h"
#include "qmk/image/ImageCacheSystemID.h"
#include "qmk/layout/LayoutInterfaceTypes.h"
#include "qmk/presentation/preview/PreviewTypes.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::model {
class IRotate90AngleCalculator;
class Rect;
class RollPaperInfo;
} // namespace qmk::model

namespace qmk::view_model {

class AffineTransformPresentationModel;
class IconDrawPresentationModel;
class ImageDrawPresentationModel;
class IPreviewAccessor;
class IRotate90AnglePreviewCalculator;
class PaperSizeDataPresentationModel;
class PreviewImageDrawPresentationModel;
class PreviewLineDrawPresentationModel;
class PreviewRectDrawPresentationModel;
class PreviewTextDrawPresentationModel;
class RectDoublePresentationModel;

class CommonPreviewProcessor {
public:
    template <class T> using List = std::vector<std::shared_ptr<T>>;

    // The accessor is not owned and must outlive the object. The page's
    // quarter-turn calculator is chosen here, once: the gallery wrap's for
    // its category, the ordinary one otherwise; without the print setting,
    // layout (or gallery wrap) or the main mediator's calculator, one that
    // never turns.
    CommonPreviewProcessor(const IPreviewAccessor& preview, model::ImageCacheSystemID cacheSystem);

    // One new item per model draw, in list order, with the preview's
    // unit-converting transform.
    List<PreviewImageDrawPresentationModel> createPreviewImageDraws(bool progress) const;
    List<PreviewRectDrawPresentationModel> createPreviewRectDraws() const;
    List<PreviewTextDrawPresentationModel> createPreviewTextDraws() const;
    List<PreviewLineDrawPresentationModel> createPreviewLineDraws() const;

    // Each image's draw filter: its part inside what will be printed (the
    // printable area, shortened by what a narrower roll cuts off in the
    // roll-paper preview; the whole paper when printing borderless) shows
    // as it is, the rest at alpha 128.
    void setImageDataExtentions(const common::RectValue<int32_t>& paper,
                                const common::RectValue<int32_t>& printable,
                                const List<PreviewImageDrawPresentationModel>& items) const;
    // Each rectangle's clip area: the paper, narrowed to a narrower roll in
    // the roll-paper preview.
    void setRectExtentions(const common::RectValue<int32_t>& paper,
                           const List<PreviewRectDrawPresentationModel>& items) const;

    // A print setting and a display area at least the double epsilon wide
    // and high, and a paper of non-zero sides.
    bool canCreateScallingPaperSizeAffine(const common::RectValue<int32_t>& paper) const;
    // From 1/100 mm to view points; empty when the guard refuses.
    std::shared_ptr<AffineTransformPresentationModel>
    create100mmToGunitAndScalingPaperSizeAffine(const common::RectValue<int32_t>& paper,
                                                const common::RectValue<int32_t>& page,
                                                model::LayoutOrientation orientation) const;
    // From paper points to view points; empty when the guard refuses.
    std::shared_ptr<AffineTransformPresentationModel>
    createScalingPaperSizeAffine(const common::RectValue<int32_t>& paper,
                                 const common::RectValue<int32_t>& page,
                                 model::LayoutOrientation orientation) const;

    std::vector<std::shared_ptr<IconDrawPresentationModel>>
    createIconDraws(const common::RectValue<int32_t>& rect) const;

    // Asks each draw with an assigned image for its preview image at the
    // pixel size its preview calculator gives; nothing for an invalid size.
    void requestImageDatas(const List<ImageDrawPresentationModel>& draws) const;

    // The scrollable canvas (view points): the display area, widened or
    // heightened where the page with the margins overflows it, less the
    // scroll bar that then takes room. Empty without display area or paper
    // transform.
    std::shared_ptr<RectDoublePresentationModel> calcDrawAreaSize(const model::Rect& page) const;

    // Has the main mediator's render rebuild the page's draw lists.
    void updateImages() const;

    // The floating menu through the preview's menu controller; nothing
    // without one.
    void closeLeftClickMenu() const;
    void refreshPreviewFloatingMenu() const;
    void refreshPreviewFloatingMenuPosition() const;
    // The floating menu's trim command: the trim or image-edit window.
    void openTrimWindow() const;

    // The quarter turn of the preview, whatever the page direction.
    Rotate getPreviewUpsideAngle(model::LayoutOrientation orientation) const;
    // The zoom as a percentage; 0 without a print setting or display area.
    double getDisplayPreviewScale(const model::Rect& page,
                                  model::LayoutOrientation orientation) const;

    // Empty without a roll paper.
    std::string getCurrentRollPaperInfoName() const;
    // The information text with the word that the gallery wrap does not fit
    // the paper when the check that Print asks first finds drawn parts off
    // the printable area; the text unchanged otherwise or with nothing to
    // print.
    std::string withGalleryWrapFitWarning(std::string content) const;

    // Whether the printable area is outlined: never when nothing of the
    // paper lies outside it, else the user's setting (false without the
    // other-setting data).
    bool getIsShowPrintableArea(const common::RectValue<int32_t>& paper,
                                const common::RectValue<int32_t>& printable) const;

    // Gives the paper-size row the information strip's text (the name with
    // its size in the display unit), now and after each name or size change.
    static void attachDisplayPaperSizeFormatter(PaperSizeDataPresentationModel& paperSize);
    static std::string makePaperSizeText(const PaperSizeDataPresentationModel& paperSize);

    std::shared_ptr<IRotate90AnglePreviewCalculator> rotate90AngleCalculator() const {
        return m_rotate90;
    }

    // The preview's quarter turn for the layout orientation and the page
    // direction: a page turned from the sheet as it lies (a landscape page
    // on an upright sheet, a portrait one on a sheet lying across) is drawn
    // turned a quarter.
    common::AffineTransformRotateType previewRotate(model::LayoutOrientation orientation,
                                                    model::PreviewOrientID pageDirection) const;

private:
    std::shared_ptr<model::RollPaperInfo> currentRollPaper() const;
    std::shared_ptr<AffineTransformPresentationModel>
    createAffine(const common::RectValue<int32_t>& paper, const common::RectValue<int32_t>& page,
                 model::LayoutOrientation orientation, bool modelToView) const;

    const IPreviewAccessor& m_preview;
    model::ImageCacheSystemID m_cacheSystem;
    // Kept alive for the calculator, which refers to it.
    std::shared_ptr<model::IRotate90AngleCalculator> m_applicationRotate90;
    std::shared_ptr<IRotate90AnglePreviewCalculator> m_rotate90;
};

} // namespace qmk::view_model
