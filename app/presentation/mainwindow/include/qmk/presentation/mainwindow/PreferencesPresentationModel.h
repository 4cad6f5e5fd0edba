// The presentation model that carries the main window's arrangement from one
// run to the next: the window layout, the preview type and the areas'
// expanded states. It reads them from the standard preference store when it
// is made, hands them to the main window and its areas as soon as they are
// bound, and writes every later change the user makes there back into the
// store at once. One per process, held by the application presentation
// model, which hands itself over as owner; it holds what it observes weakly.
// Main thread only.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"

#include <cstdint>
#include <memory>

namespace qmk::view_model {

class ApplicationPresentationModel;
class BasicSettingsPanelUserControlPresentationModel;
class ColorSettingsPanelUserControlPresentationModel;
class GWFrameSettingsAreaPresentationModel;
class LayoutSettingsAreaPresentationModel;
class MainWindowPresentationModel;
class PreviewAreaPresentationModel;
class PrintSettingsAreaPresentationModel;
class TextSettingsAreaPresentationModel;

class PreferencesPresentationModel : public ObjectPresentationModel, public model::Observer {
    QMK_PM_CLASS(PreferencesPresentationModel, "PreferencesPresentationModel")

public:
    // Made with the stored values read.
    static std::shared_ptr<PreferencesPresentationModel> create();

    // Reads the eleven stored values from the standard store.
    void readStoredValues();

    std::shared_ptr<ApplicationPresentationModel> getOwner() const { return owner_.lock(); }
    // Binds the owner's main window and what hangs from it, hands them the
    // stored values and records the main window's two area states.
    void setOwner(const std::shared_ptr<ApplicationPresentationModel>& owner);
    std::shared_ptr<MainWindowPresentationModel> getMainWindow() const {
        return mainWindow_.lock();
    }

    // The stored values; a setter stores a different value, hands it to its
    // area when bound and writes it into the store.
    int32_t getMainWindowLayout() const { return mainWindowLayout_; }
    void setMainWindowLayout(int32_t value);
    bool getIsThumbnailAreaExpanded() const { return isThumbnailAreaExpanded_; }
    void setIsThumbnailAreaExpanded(bool value);
    bool getIsSettingsAreaExpanded() const { return isSettingsAreaExpanded_; }
    void setIsSettingsAreaExpanded(bool value);
    bool getIsFavoriteAreaExpanded() const { return isFavoriteAreaExpanded_; }
    void setIsFavoriteAreaExpanded(bool value);
    // Kept and written; the colour panel and the colour management area
    // take no expanded state yet.
    bool getIsColorSettingsAreaExpanded() const { return isColorSettingsAreaExpanded_; }
    void setIsColorSettingsAreaExpanded(bool value);
    bool getIsColorManagementSettingsAreaExpanded() const {
        return isColorManagementSettingsAreaExpanded_;
    }
    void setIsColorManagementSettingsAreaExpanded(bool value);
    bool getIsPrintSettingsAreaExpanded() const { return isPrintSettingsAreaExpanded_; }
    void setIsPrintSettingsAreaExpanded(bool value);
    bool getIsLayoutSettingsAreaExpanded() const { return isLayoutSettingsAreaExpanded_; }
    void setIsLayoutSettingsAreaExpanded(bool value);
    bool getIsTextSettingsAreaExpanded() const { return isTextSettingsAreaExpanded_; }
    void setIsTextSettingsAreaExpanded(bool value);
    bool getIsGWFrameSettingsAreaExpanded() const { return isGWFrameSettingsAreaExpanded_; }
    void setIsGWFrameSettingsAreaExpanded(bool value);
    int32_t getPreviewType() const { return previewType_; }
    void setPreviewType(int32_t value);

    // Keeps the values and the bindings in step; what this object caused
    // itself is ignored.
    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

private:
    void bindMainWindow();
    void bindPanel();
    // The main window's thumbnail and settings area states, written.
    void recordMainWindowAreas();
    void pushMainWindow();
    void pushPreviewArea();
    void pushPrintSettingsArea();
    void pushLayoutSettingsArea();
    void pushTextSettingsArea();
    void pushGWFrameSettingsArea();
    // The main window's preview area changed: followed again and handed the
    // preview type.
    void receivePreviewArea();
    // The main window's panels changed: both followed again and the panel's
    // areas bound (nothing without the window).
    void receivePanels();
    // The panel's areas changed: bound again (nothing without the panel).
    void receivePanelAreas();
    // What the announcements of the application, the main window, its panel
    // and the panel's areas do.
    QMK_PM_RECEIVERS()

    std::weak_ptr<ApplicationPresentationModel> owner_;
    std::weak_ptr<MainWindowPresentationModel> mainWindow_;
    std::weak_ptr<BasicSettingsPanelUserControlPresentationModel> panel_;
    std::weak_ptr<ColorSettingsPanelUserControlPresentationModel> colorPanel_;
    std::weak_ptr<PreviewAreaPresentationModel> previewArea_;
    std::weak_ptr<PrintSettingsAreaPresentationModel> printSettingsArea_;
    std::weak_ptr<LayoutSettingsAreaPresentationModel> layoutSettingsArea_;
    std::weak_ptr<TextSettingsAreaPresentationModel> textSettingsArea_;
    std::weak_ptr<GWFrameSettingsAreaPresentationModel> gwFrameSettingsArea_;

    int32_t mainWindowLayout_ = 0;
    bool isThumbnailAreaExpanded_ = false;
    bool isSettingsAreaExpanded_ = false;
    bool isFavoriteAreaExpanded_ = false;
    bool isColorSettingsAreaExpanded_ = false;
    bool isPrintSettingsAreaExpanded_ = false;
    bool isLayoutSettingsAreaExpanded_ = false;
    bool isColorManagementSettingsAreaExpanded_ = false;
    bool isTextSettingsAreaExpanded_ = false;
    int32_t previewType_ = 0;
    bool isGWFrameSettingsAreaExpanded_ = false;
};

} // namespace qmk::view_model
