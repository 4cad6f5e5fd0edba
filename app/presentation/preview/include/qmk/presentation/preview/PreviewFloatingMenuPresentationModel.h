// The preview's floating menu at the current image slot: the slot-size list
// (the sizes chosen before, the custom slot sizes, the printer's slot sizes
// and the fixed operations), the inscribe switch, rotation, the image
// import, the custom slot size window and the trim and gallery-wrap
// image-edit windows. Every question about the slot and
// every action goes to the exchangeable floating-menu processor the preview
// hands in; the unit-converting transform (1/100 mm to paper points) places
// the menu.
#pragma once

#include "qmk/common/AffineTransformRotateType.h"
#include "qmk/image/ImageCacheSystemID.h"
#include "qmk/presentation/preview/PreviewFloatingMenuPresentationModelBase.h"

#include <memory>

namespace qmk::common {
class IAffineTransform;
} // namespace qmk::common

namespace qmk::model {
class IImageRootAccessor;
class ILayoutAccessor;
class IPrintSettingAccessor;
} // namespace qmk::model

namespace qmk::view_model {

class AffineTransformPresentationModel;
class IPreviewFloatingMenuProcessor;

class PreviewFloatingMenuPresentationModel : public PreviewFloatingMenuPresentationModelBase {
public:
    using PreviewFloatingMenuPresentationModelBase::PreviewFloatingMenuPresentationModelBase;

    static std::shared_ptr<PreviewFloatingMenuPresentationModel>
    create(VisualPresentationModel* parent);
    ~PreviewFloatingMenuPresentationModel() override;

    // While held, a menu controller's new main model reaches its floating
    // menu only when the hold is let go of, or when that menu is shown
    // before: the application's start holds it until the window's first
    // picture, where the menu is hidden, so that its rows are made once that
    // picture is drawn. Main thread alone.
    static void holdOwnersModel();
    static void letGoOfOwnersModel();
    bool isOwnersModelHeld() const { return ownersModelHeld_; }

    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

    // Makes the seven fixed rows and selects the title row.
    void initialize() override;

    // Places and refreshes the menu, then shows it.
    void show();
    void close();
    // Places the menu from the processor's rectangle (a zero one without a
    // processor), then refreshes.
    void resetStatus();
    // Copies the processor's answers through the plain setters; nothing
    // without a processor (a document without a mediator has none).
    void refresh();
    // While shown: a moved slot hides the menu, places it anew and shows it.
    void refreshPosition();

    void setAffineRotate(const std::shared_ptr<AffineTransformPresentationModel>& transform);
    common::AffineTransformRotateType getAffineRotate() const { return rotateType_; }
    void setUnitConvertAffine(std::shared_ptr<common::IAffineTransform> transform) {
        unitConvert_ = std::move(transform);
    }
    void setProcessor(std::shared_ptr<IPreviewFloatingMenuProcessor> processor);
    std::shared_ptr<IPreviewFloatingMenuProcessor> getProcessor() const { return processor_; }

    // The main model's; null (0) without one.
    const model::IPrintSettingAccessor* getPrintSettingAccessor() const;
    const model::ILayoutAccessor* getLayoutAccessor() const;
    const model::IImageRootAccessor* getImageRootAccessor() const;
    model::ImageCacheSystemID getImageCacheSystemID() const;

    // The fixed rows of the slot-size list.
    std::shared_ptr<PaperSizeDataPresentationModel> titleRow() const { return title_; }
    std::shared_ptr<PaperSizeDataPresentationModel> separatorRow() const { return separator_; }
    std::shared_ptr<PaperSizeDataPresentationModel> customSizeRow() const { return custom_; }
    std::shared_ptr<PaperSizeDataPresentationModel> originalSizeRow() const { return original_; }
    std::shared_ptr<PaperSizeDataPresentationModel> fitPaperRow() const { return fitPaper_; }
    std::shared_ptr<PaperSizeDataPresentationModel> fitRollRow() const { return fitRoll_; }
    std::shared_ptr<PaperSizeDataPresentationModel> aspectRatioRow() const { return aspectRatio_; }

protected:
    void onSlotPaperSizesChanged() override;
    void onSlotCustomPaperSizesChanged() override;
    void onSelectHistorySlotSizesChanged() override;
    void onSetImageSlotSize() override;
    void onSetImageSlotContent() override;
    void onTrim() override;
    void onRotate() override;
    void onOpenPaperSizeSettingWindow() override;
    void onOpenTrimSettingWindow() override;
    void onCloseTrimSettingWindow() override;
    void onOpenGwImageEditWindow() override;
    void onCloseGwImageEditWindow() override;
    void setForSelfIsInscribe(bool value) override;
    // The apply-to-all-selected-slots mode of the slot operations.
    void setForSelfIsApplyAllSelectedImageSlot(bool all);

public:
    // A change the user made (the view's, not told back to it) applies to
    // every selected slot.
    void setFromObserverIsInscribe(bool value, model::Observer* originator,
                                   bool notifyView) override;

private:
    // The owner's model told now, when it was held.
    void takeOwnersModel();
    // Installs the size text on the list's rows, then rebuilds the list.
    void takeSizeList(const PaperSizeList& rows);
    void updatePaperSizeItems();
    std::shared_ptr<RectDoublePresentationModel> placedRect() const;

    std::shared_ptr<PaperSizeDataPresentationModel> title_;
    std::shared_ptr<PaperSizeDataPresentationModel> separator_;
    std::shared_ptr<PaperSizeDataPresentationModel> custom_;
    std::shared_ptr<PaperSizeDataPresentationModel> original_;
    std::shared_ptr<PaperSizeDataPresentationModel> fitPaper_;
    std::shared_ptr<PaperSizeDataPresentationModel> fitRoll_;
    std::shared_ptr<PaperSizeDataPresentationModel> aspectRatio_;
    common::AffineTransformRotateType rotateType_ = common::AffineTransformRotateType::Rotate0;
    std::shared_ptr<common::IAffineTransform> unitConvert_;
    std::shared_ptr<IPreviewFloatingMenuProcessor> processor_;
    bool ownersModelHeld_ = false;
};

} // namespace qmk::view_model
