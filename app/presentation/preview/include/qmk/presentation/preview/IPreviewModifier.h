// What a preview processor writes into the preview: the draws, transforms,
// handlers, the information strip's items and texts, the background and the
// floating menu's processor. The preview area's modifier
// (src/PreviewAreaModifier.h) is its implementation.
#pragma once

#include "qmk/presentation/preview/MouseEventHandler.h"
#include "qmk/presentation/preview/PreviewForwardTypes.h"
#include "qmk/presentation/preview/PreviewTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::view_model {

class AffineTransformPresentationModel;
class IconDrawPresentationModel;
class ImageDrawPresentationModel;
class IPreviewFloatingMenuProcessor;
class LineDrawDoublePresentationModel;
class LineDrawPresentationModel;
class PreviewImageDrawPresentationModel;
class PreviewInformationItemPresentationModel;
class PreviewLineDrawPresentationModel;
class PreviewRectDrawPresentationModel;
class PreviewTextDrawPresentationModel;
class ProgressImageDrawPresentationModel;
class RectDoublePresentationModel;
class RectDrawDoublePresentationModel;
class RectDrawPresentationModel;
class RgbaColorPresentationModel;
class TextDrawPresentationModel;

// Setters only: nothing can be read back here, so a processor takes the current state from its
// IPreviewAccessor instead.
class IPreviewModifier {
public:
    // The elements are shared, not copied: a draw changed after its list was passed on is changed
    // for every holder of it.
    template <class T> using List = std::vector<std::shared_ptr<T>>;

    virtual ~IPreviewModifier() = default;

    virtual void setIsSuspendCreateImage(bool suspend) = 0;
    // Releases the previous handler.
    virtual void setDragTargetMouseEventHandler(std::shared_ptr<MouseEventHandler> handler) = 0;
    virtual void setIsAuxiliaryDrawing(bool drawing) = 0;
    // Draws in _mm and in _gunit differ in element type as well as unit. A List of
    // PreviewRectDrawPresentationModel does not convert to one of RectDrawDoublePresentationModel,
    // so passing it to setAuxiliaryDraws_gunit does not compile.
    virtual void setPreviewImageDraws_mm(List<PreviewImageDrawPresentationModel> draws) = 0;
    virtual void setPreviewRectDraws_mm(List<PreviewRectDrawPresentationModel> draws) = 0;
    virtual void setPreviewTextDraws_mm(List<PreviewTextDrawPresentationModel> draws) = 0;
    virtual void setPreviewLineDraws_mm(List<PreviewLineDrawPresentationModel> draws) = 0;
    virtual void setAffineTransform(std::shared_ptr<AffineTransformPresentationModel> t) = 0;
    // Stored without comparing; only the user interface hears of it.
    virtual void setAffine_MtoV(std::shared_ptr<AffineTransformPresentationModel> t) = 0;
    virtual void setAuxiliaryDraws_gunit(List<RectDrawDoublePresentationModel> draws) = 0;
    virtual void setIconDraws_gunit(List<IconDrawPresentationModel> draws) = 0;
    virtual void setDrawArea_gunit(std::shared_ptr<RectDoublePresentationModel> area) = 0;
    virtual void setPreviewUpsideAngle(Rotate angle) = 0;
    // The list must be built with the base type: a vector of shared pointers to
    // MouseCursorEventHandler does not convert to this one, though each single pointer does.
    virtual void setMouseCursorEventHandlers(List<MouseEventHandler> handlers) = 0;
    // Type 0 is the paper preview, for which the roll-paper icons take no room.
    virtual void setCurrentPreviewType(PreviewTypeID type) = 0;
    virtual void setAuxiliaryLineDraws_gunit(List<LineDrawDoublePresentationModel> draws) = 0;
    virtual void setIsGWPreviewTypeSwitchVisibility(bool visible) = 0;
    // Forwarded to the information strip.
    virtual void setLeftContent(const std::string& content) = 0;
    // Text, item and visibility are separate calls for each side of the strip; a processor
    // changing several of them makes one call for each.
    virtual void setRightContent(const std::string& content) = 0;
    virtual void setLeftContentVisibility(bool visible) = 0;
    virtual void setRightContentVisibility(bool visible) = 0;
    virtual void
    setLeftContentItem(std::shared_ptr<PreviewInformationItemPresentationModel> item) = 0;
    virtual void
    setRightContentItem(std::shared_ptr<PreviewInformationItemPresentationModel> item) = 0;
    virtual void setBackgroundColor(std::shared_ptr<RgbaColorPresentationModel> color) = 0;
    // Handed to the floating menu's controller.
    virtual void setLeftMenuProcessor(std::shared_ptr<IPreviewFloatingMenuProcessor> processor) = 0;
    // Kept apart from the image and icon draws, so progress can be written without passing those
    // lists again.
    virtual void setProgressDraws_gunit(List<ProgressImageDrawPresentationModel> draws) = 0;
};

} // namespace qmk::view_model
