// What the main mediator and its editors share: the models of one main
// model, the delegate, the change tracker and the service container, with the
// two flags of the mediator. The mediator fills it from its members; a test
// hands an editor a record of its own making, with only the models it needs
// (every pointer may be empty).
#pragma once

#include "qmk/core/document/MediatorFunction.h"
#include "qmk/image/ImageCacheSystemID.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>

namespace qmk::application_service {
class ApplicationServiceContainer;
}

namespace qmk::service {
class Container;
class IContainerDelegate;
} // namespace qmk::service

namespace qmk::model {

class CRPMediator;
class ColorManagement;
class CorrectionSettings;
class DragOperationInfo;
class Environment;
class Favorite;
class GalleryWrap;
class IFavoriteDataSerializable;
class IMainMediatorDelegate;
class IModelRelationManager;
class IPhotoInfoReader;
class IPrintSettingInfoReader;
class IRotate90AngleCalculator;
class ImageDataCreator;
class ImageManager;
class ImageRoot;
class Layout;
class LayoutCategoryType;
class MainMediator;
class ModelStatusManager;
class OperationHistory;
class OtherSettingData;
class PatternPrintSettings;
class PrintHistory;
class Printer;
class PrinterMarks;
class Render;
class SlotSizeSetting;
class TextSettingManager;
class Thumbnail;

// No layout category model: matches no category.
inline constexpr TypeID kNoLayoutCategory = 0xFFFFFFFFu;

struct MediatorContext {
    ImageCacheSystemID imageCacheSystemId = ImageCacheSystemID::Main;

    // ---- the models of the main model, shared with it
    std::shared_ptr<ImageManager> imageManager;
    std::shared_ptr<Favorite> favorite;
    std::shared_ptr<PrintHistory> printHistory;
    std::shared_ptr<Printer> printer;
    std::shared_ptr<LayoutCategoryType> layoutCategory;
    std::shared_ptr<PrinterMarks> printerMarks;
    std::shared_ptr<Layout> layout;
    std::shared_ptr<DragOperationInfo> dragOperationInfo;
    std::shared_ptr<ColorManagement> colorManagement;
    std::shared_ptr<CorrectionSettings> correctionSettings;
    std::shared_ptr<ImageRoot> imageRoot;
    std::shared_ptr<Thumbnail> thumbnail;
    std::shared_ptr<Render> render;
    std::shared_ptr<OtherSettingData> otherSettingData;
    std::shared_ptr<Environment> environment;
    std::shared_ptr<ImageDataCreator> imageDataCreator;
    std::shared_ptr<TextSettingManager> textSettingManager;
    std::shared_ptr<SlotSizeSetting> slotSizeSetting;
    std::shared_ptr<PatternPrintSettings> patternPrintSettings;
    std::shared_ptr<GalleryWrap> galleryWrap;
    std::shared_ptr<OperationHistory> operationHistory;
    // The mediator's CRP mediator; empty until the start-up makes one.
    std::shared_ptr<CRPMediator> crpMediator;

    // ---- made by the mediator's start-up
    std::shared_ptr<ModelStatusManager> statusManager;
    std::shared_ptr<IRotate90AngleCalculator> rotate90;
    std::shared_ptr<service::Container> container;
    std::shared_ptr<application_service::ApplicationServiceContainer> applicationServices;
    // The corrections as one of the favourite model's models.
    std::shared_ptr<IFavoriteDataSerializable> correctionFavorite;
    // What the text settings read of the print settings and the images.
    std::shared_ptr<IPrintSettingInfoReader> printSettingInfoReader;
    std::shared_ptr<IPhotoInfoReader> photoInfoReader;

    // ---- who runs the operations and who may take steps over; not owned
    IModelRelationManager* relationManager = nullptr;
    IMainMediatorDelegate* delegate = nullptr;
    const MainMediator* mediator = nullptr;

    // ---- the mediator's state
    // From construction to the end of the start-up: tone-curve edits refresh
    // nothing.
    bool starting = true;
    // While the follow-ups of an update run: a further update only merges.
    bool updatingRelation = false;
    MediatorFunctionSet pending;

    // The service container over these models, with the print delegates of
    // a special print mode (none for the application's own model).
    std::shared_ptr<service::Container>
    makeServiceContainer(service::IContainerDelegate* delegate) const;
    // The current layout category, or kNoLayoutCategory without the model.
    TypeID currentLayoutCategory() const;
    // True when a delegate is set and its hook answers that it handled the step.
    bool delegateHandles(bool (IMainMediatorDelegate::*hook)(const MainMediator&)) const;
};

} // namespace qmk::model
