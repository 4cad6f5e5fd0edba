// Makes the use-case services, one new object per operation, over the
// models of one main model. The main mediator builds it at start-up from its
// context record; it holds the models without owning them (the main model
// does) and does not change after construction.
//
// A new service per call, not one per document: a service binds, when it is
// made, to what is current then (the current printer's print setting, which
// a printer change replaces; the layout category the paging and printable
// checks go by; the gallery wrap's frame set), so a service kept for the
// document would work on a print setting that is no longer the printer's.
// A service holds only those references, so making one costs a few pointers.
#pragma once

#include "qmk/image/ImageCacheSystemID.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>

namespace qmk::model {
class ColorManagement;
class CorrectionSettings;
class IColorManagementModifier;
class DragOperationInfo;
class Environment;
class Favorite;
class GalleryWrap;
class IModelRelationManager;
class IRotate90AngleCalculator;
class ImageDataCreator;
class ImageManager;
class ImageRoot;
class Layout;
class LayoutCategoryType;
class OperationHistory;
class OtherSettingData;
class PatternPrintSettings;
class PrintHistory;
class Printer;
class PrinterMarks;
class Render;
class SlotSizeSetting;
class SlotSizeSettings;
class TextSettingManager;
class Thumbnail;
struct MediatorContext;
} // namespace qmk::model

namespace qmk::service {

class DragOperationInfoUpdateService;
class GWFrameSettingUpdateService;
class GWImageRootImageUpdateService;
class GWPreviewTypeUpdateService;
class GalleryWrapStartStopService;
class GalleryWrapUpdateService;
class PagingService;
class CorrectionSetingsUpdateService;
class IContainerDelegate;
class RegistrationMarksUpdateService;
class TargetImageUpdateService;
class TextSlotLayoutUpdateService;
class OperationHistoryService;
class BorderlessPrintSettingUpdateService;
class PrintHistoryUpdateService;
class PrintSettingUpdateService;
class PrinterUpdateService;
class RollPaperUpdateService;
class SelectHistoryService;
class GAPrintEventRecorderServiceBase;
// ---- the preview's slot, layout, image and printable-check services
class DefaultSlotSettingsModifyService;
class IDrawContentsPrintableCheckService;
class ImageRootImageUpdateService;
class ImageSlotAddService;
class ImageSlotMoveService;
class ImageSlotResizeService;
class ImageSlotUpdateService;
class LayoutCategoryUpdateService;
class LayoutPageUpdateService;
class LayoutSettingUpdateService;
class LayoutSlotCopyService;
class LayoutSlotModifyService;
class LayoutTypeUpdateService;
class LayoutUpdateService;
// ---- end of the preview's services
class PatternPrintService;
class VuriraZovovLibService;
class PrintValidationUpdateService;
class RenderUpdateService;
class ThumbnailUpdateService;
// ---- the favourite and colour management services
class ColorManagementUpdateService;
class FavoriteInitializeService;
class FavoriteUpdateService;
class GARecordService;
// ---- end of the favourite and colour management services

class Container {
public:
    // The delegate may be null; the record's relation manager must be set.
    Container(IContainerDelegate* delegate, const model::MediatorContext& models);
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    IContainerDelegate* delegate() const { return delegate_; }
    model::ImageCacheSystemID imageCacheSystemId() const { return imageCacheSystemId_; }

    // Categories 0 to 2 over the layout with the delegate's validator
    // delegate, 3 over the gallery wrap with none; none for any other
    // category or without the model.
    std::unique_ptr<PrintValidationUpdateService>
    printValidationUpdateService(model::TypeID category) const;
    // None without an undo history; over the favourite, the layout category
    // and the current printer's print setting where the record has them.
    std::unique_ptr<OperationHistoryService> operationHistoryService() const;
    // The preview's rebuild over the current category's creator; none until
    // the layout, its category, the image root, the render, the gallery wrap,
    // the printer and the rotate-90 calculator are all there.
    std::unique_ptr<RenderUpdateService> renderUpdateService() const;
    // None without the thumbnail or the gallery wrap.
    std::unique_ptr<ThumbnailUpdateService> thumbnailUpdateService() const;

    // ---- the print settings area's services: none while a model they need
    // (the printer with its print setting, the layout, its category, the
    // corrections, the favourite or the print history) is missing.
    std::unique_ptr<PrintSettingUpdateService> printSettingUpdateService() const;
    std::unique_ptr<PrinterUpdateService> printerUpdateService() const;
    std::unique_ptr<RollPaperUpdateService> rollPaperUpdateService() const;
    std::unique_ptr<BorderlessPrintSettingUpdateService>
    borderlessPrintSettingUpdateService() const;
    std::unique_ptr<SelectHistoryService> selectHistoryService() const;
    std::unique_ptr<PrintHistoryUpdateService> printHistoryUpdateService() const;
    // The print's usage events: categories 0 to 2 over the layout, 3 over
    // the gallery wrap (its own recorder); none for any other category or
    // without the models.
    std::unique_ptr<GAPrintEventRecorderServiceBase>
    gaPrintEventRecorderService(model::TypeID category) const;
    // ---- the preview's slot, layout, image and printable-check services;
    // none while a model they need is missing
    std::unique_ptr<ImageSlotAddService> imageSlotAddService() const;
    std::unique_ptr<ImageSlotMoveService> imageSlotMoveService() const;
    std::unique_ptr<ImageSlotResizeService> imageSlotResizeService() const;
    std::unique_ptr<ImageSlotUpdateService> imageSlotUpdateService() const;
    std::unique_ptr<LayoutSlotCopyService> layoutSlotCopyService() const;
    std::unique_ptr<LayoutSlotModifyService> layoutSlotModifyService() const;
    std::unique_ptr<DefaultSlotSettingsModifyService> defaultSlotSettingsModifyService() const;
    std::unique_ptr<LayoutUpdateService> layoutUpdateService() const;
    std::unique_ptr<LayoutCategoryUpdateService> layoutCategoryUpdateService() const;
    std::unique_ptr<LayoutTypeUpdateService> layoutTypeUpdateService() const;
    std::unique_ptr<LayoutPageUpdateService> layoutPageUpdateService() const;
    std::unique_ptr<LayoutSettingUpdateService> layoutSettingUpdateService() const;
    // With its own render update service (none without one).
    std::unique_ptr<ImageRootImageUpdateService> imageRootImageUpdateService() const;
    // Categories 0 to 2 over the layout (none without its text settings), 3
    // over the gallery wrap; none for any other category, or without the
    // printer's print setting, the category, the image root or the model.
    std::unique_ptr<IDrawContentsPrintableCheckService>
    drawContentsPrintableCheckService(model::TypeID category) const;
    // ---- end of the preview's services
    // ---- the gallery-wrap, text slot and registration mark services; none
    // while a model they need is missing
    // With a new thumbnail service (none without the thumbnail either).
    std::unique_ptr<GWImageRootImageUpdateService> gwImageRootImageUpdateService() const;
    // None while the gallery wrap has no frame setting.
    std::unique_ptr<GalleryWrapStartStopService> galleryWrapStartStopService() const;
    std::unique_ptr<GalleryWrapUpdateService> galleryWrapUpdateService() const;
    std::unique_ptr<GWPreviewTypeUpdateService> gwPreviewTypeUpdateService() const;
    std::unique_ptr<GWFrameSettingUpdateService> gwFrameSettingUpdateService() const;
    // With a new gallery-wrap image service.
    std::unique_ptr<TargetImageUpdateService> targetImageUpdateService() const;
    std::unique_ptr<TextSlotLayoutUpdateService> textSlotLayoutUpdateService() const;
    std::unique_ptr<RegistrationMarksUpdateService> registrationMarksUpdateService() const;
    std::unique_ptr<DragOperationInfoUpdateService> dragOperationInfoUpdateService() const;
    // Fixes the category current now; with the gallery wrap's frame set of now.
    std::unique_ptr<PagingService> pagingService() const;
    // ---- the printer library sync, the pattern print and the corrections
    // None without the printer's print setting or the other setting data.
    std::unique_ptr<VuriraZovovLibService> vuriraZovovLibService() const;
    // None without the pattern print settings, the print setting or the
    // colour management.
    std::unique_ptr<PatternPrintService> patternPrintService() const;
    // None without the corrections.
    std::unique_ptr<CorrectionSetingsUpdateService> correctionSetingsUpdateService() const;
    // ---- the tool bar's models
    // The colour management soft proofing is switched on; null without it.
    model::IColorManagementModifier* colorManagementModifier() const;
    // ---- end of the tool bar's models
    // ---- the favourite and colour management services; none while a model
    // they need is missing
    // Over the favourite and the printer.
    std::unique_ptr<FavoriteInitializeService> favoriteInitializeService() const;
    // Over the favourite, the printer's print setting, the gallery wrap and
    // the layout category.
    std::unique_ptr<FavoriteUpdateService> favoriteUpdateService() const;
    // The collaboration's start-up usage event; always one.
    std::unique_ptr<GARecordService> gaRecordService() const;
    // Over the image root, the colour management and the layout category.
    std::unique_ptr<ColorManagementUpdateService> colorManagementUpdateService() const;
    // ---- end of the favourite and colour management services

private:
    // The slot size settings new slots are sized by: the configuration's
    // once its start-up made them, else made over the printer's print
    // setting when first asked; null without either.
    model::SlotSizeSettings* slotSizeSettings() const;

    IContainerDelegate* delegate_;
    model::ImageCacheSystemID imageCacheSystemId_;
    model::IModelRelationManager* relationManager_;
    model::ImageManager* imageManager_;
    model::Favorite* favorite_;
    model::PrintHistory* printHistory_;
    model::Printer* printer_;
    model::LayoutCategoryType* layoutCategory_;
    model::PrinterMarks* printerMarks_;
    model::Layout* layout_;
    model::DragOperationInfo* dragOperationInfo_;
    model::ColorManagement* colorManagement_;
    model::CorrectionSettings* correctionSettings_;
    model::PatternPrintSettings* patternPrintSettings_;
    model::ImageRoot* imageRoot_;
    model::Thumbnail* thumbnail_;
    model::Render* render_;
    model::OtherSettingData* otherSettingData_;
    model::Environment* environment_;
    std::shared_ptr<model::ImageDataCreator> imageDataCreator_;
    model::TextSettingManager* textSettingManager_;
    model::SlotSizeSetting* lastSlotSizeSetting_;
    model::GalleryWrap* galleryWrap_;
    model::IRotate90AngleCalculator* rotate90_;
    model::OperationHistory* operationHistory_;
    mutable std::unique_ptr<model::SlotSizeSettings> slotSizeSettings_;
};

} // namespace qmk::service
