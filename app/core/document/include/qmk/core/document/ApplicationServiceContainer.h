// Makes the operation services of the main window's areas: each getter
// builds a new operation service, owned by the caller, out of new use-case
// services of the service container and a new undo-history service over the
// one undo history. The main mediator makes it at start-up, directly after
// the service container; it holds the models without owning them and does
// not change after construction. A getter answers none while a service it
// needs cannot be made (a model missing).
#pragma once

#include <memory>

namespace qmk::model {
class Favorite;
class ImageRoot;
class Layout;
class LayoutCategoryType;
class PrintSetting;
} // namespace qmk::model

namespace qmk::service {
class Container;
}

namespace qmk::application_service {

class CorrectionSettingOperationService;
class GWFrameSettingOperationService;
class ImageSlotAdjustOperationService;
class LayoutSettingOperationService;
class MainMenuService;
class PreviewOperationService;
class PrintSettingOperationService;
class RegistrationMarksOperationService;
class TextSettingOperationService;
class ThumbnailOperationService;
class ToolBarOperationService;
// ---- the favourite area and the colour management area
class ColorManagementSettingOperationService;
class FavoriteAreaOperationService;
// ---- end of the favourite area and the colour management area

class ApplicationServiceContainer {
public:
    // None is owned; all must outlive the container.
    ApplicationServiceContainer(const service::Container& services, model::Favorite& favorite,
                                model::Layout& layout, model::LayoutCategoryType& layoutCategory,
                                model::PrintSetting& printSetting, model::ImageRoot& imageRoot);
    ApplicationServiceContainer(const ApplicationServiceContainer&) = delete;
    ApplicationServiceContainer& operator=(const ApplicationServiceContainer&) = delete;

    // With a preview operation service of its own.
    std::unique_ptr<MainMenuService> mainMenuService() const;
    std::unique_ptr<PreviewOperationService> previewOperationService() const;
    std::unique_ptr<LayoutSettingOperationService> layoutSettingOperationService() const;
    std::unique_ptr<GWFrameSettingOperationService> gwFrameSettingOperationService() const;
    std::unique_ptr<TextSettingOperationService> textSettingOperationService() const;
    std::unique_ptr<ImageSlotAdjustOperationService> imageSlotAdjustOperationService() const;
    std::unique_ptr<RegistrationMarksOperationService> registrationMarksOperationService() const;
    std::unique_ptr<ThumbnailOperationService> thumbnailOperationService() const;
    // Over the printer's print setting of the start-up.
    std::unique_ptr<PrintSettingOperationService> printSettingOperationService() const;
    std::unique_ptr<CorrectionSettingOperationService> correctionSettingOperationService() const;
    // ---- the tool bar's operation service; none without the undo history
    // or the colour management
    std::unique_ptr<ToolBarOperationService> toolBarOperationService() const;
    // ---- end of the tool bar's operation service
    // ---- the favourite area and the colour management area
    std::unique_ptr<FavoriteAreaOperationService> favoriteAreaOperationService() const;
    std::unique_ptr<ColorManagementSettingOperationService>
    colorManagementSettingOperationService() const;
    // ---- end of the favourite area and the colour management area

private:
    const service::Container& services_;
    model::Favorite& favorite_;
    model::Layout& layout_;
    model::LayoutCategoryType& layoutCategory_;
    model::PrintSetting& printSetting_;
    model::ImageRoot& imageRoot_;
};

} // namespace qmk::application_service
