// The layout settings area of the settings panel: the current slot's
// position, size and margins with their limits as seen in the turned preview
// (each committed field one slot edit), the layout list (customizing,
// presets, registered, a separator, the index layout row in the arrange
// category outside borderless, the register row) and the choice of a layout
// with its question and dialogs, the captions and centring choices of the
// layout category, every option the user changes sent through the services,
// and the registration marks dialog applied to the page layout or the
// gallery-wrap frame setting. A selection that is not carried out returns
// the list to the layout in force. The slot fields, the layout list with its
// dialogs and the captions are the area's collaborators (src/); this class
// hands them its hooks and sends the options and the registration marks.
//
// The class also binds the chain of objects it finds through its owner (main
// window → preview; main model → mediator, printer → print setting, layout →
// page, slot, setting and registered layouts, layout category, gallery wrap →
// frame setting): bindings are weak and observed; a binding re-derives what
// depends on it and then runs the hooks of everything that may have changed,
// each dependent's before its own. Main thread only.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/layout/LayoutSettingsAreaPresentationModelBase.h"
#include "qmk/presentation/layout/LayoutSettingsPropertyIds.h"

#include <memory>

namespace qmk::model {
class GalleryWrap;
class GWFrameSetting;
class ImageSlotInfo;
class Layout;
class LayoutCategoryType;
class LayoutInfo;
class LayoutSetting;
class MainMediator;
class MainModel;
class Margin;
class Printer;
class PrintSetting;
class Rect;
class RegisterLayoutInfo;
} // namespace qmk::model

namespace qmk::view_model {

class ILayoutSettingsAreaMainWindow;
class ILayoutSettingsAreaOwner;
class ILayoutSettingsAreaPreviewArea;
class TypeInfoPresentationModel;
class LayoutSettingsAreaCaptions;
class LayoutSettingsAreaLayoutList;
class LayoutSettingsAreaSlotFields;

class LayoutSettingsAreaPresentationModel : public LayoutSettingsAreaPresentationModelBase {
public:
    explicit LayoutSettingsAreaPresentationModel(VisualPresentationModel* parent);
    // An open dialog loses its delegate first.
    ~LayoutSettingsAreaPresentationModel() override;

    static std::shared_ptr<LayoutSettingsAreaPresentationModel>
    create(VisualPresentationModel* parent);

    // The layout types of the list's rows that are no layout: the row that
    // opens the index layout dialog, the one that opens the layout register
    // dialog, and the separator.
    static constexpr model::LayoutType kIndexLayoutRow = static_cast<model::LayoutType>(3);
    static constexpr model::LayoutType kRegisterLayoutRow = static_cast<model::LayoutType>(4);
    static constexpr model::LayoutType kSeparatorRow = static_cast<model::LayoutType>(5);

    void initialize() override;

    // The category's type id, 0 without one.
    model::TypeID getActualLayoutCategoryType() const;
    // The layout list's rows again.
    void updateRegisteredLayoutTypeItems();

    // ---- the bound objects ----
    std::shared_ptr<ILayoutSettingsAreaOwner> getOwner() const { return owner_.lock(); }
    std::shared_ptr<ILayoutSettingsAreaMainWindow> getMainWindow() const {
        return mainWindow_.lock();
    }
    std::shared_ptr<ILayoutSettingsAreaPreviewArea> getPreviewArea() const {
        return previewArea_.lock();
    }
    std::shared_ptr<model::MainModel> getModel() const { return model_.lock(); }
    std::shared_ptr<model::MainMediator> getMediator() const { return mediator_.lock(); }
    std::shared_ptr<model::Printer> getPrinter() const { return printer_.lock(); }
    std::shared_ptr<model::PrintSetting> getPrintSetting() const { return printSetting_.lock(); }
    std::shared_ptr<model::Layout> getLayout() const { return layout_.lock(); }
    std::shared_ptr<model::LayoutInfo> getCurrentLayoutInfo() const {
        return currentLayoutInfo_.lock();
    }
    std::shared_ptr<model::ImageSlotInfo> getCurrentImageSlotInfo() const {
        return currentImageSlotInfo_.lock();
    }
    std::shared_ptr<model::LayoutSetting> getSetting() const { return setting_.lock(); }
    std::shared_ptr<model::LayoutCategoryType> getLayoutCategoryType() const {
        return layoutCategoryType_.lock();
    }
    std::shared_ptr<model::RegisterLayoutInfo> getRegisterLayoutInfo() const {
        return registerLayoutInfo_.lock();
    }
    std::shared_ptr<model::GalleryWrap> getGalleryWrap() const { return galleryWrap_.lock(); }
    std::shared_ptr<model::GWFrameSetting> getFrameSetting() const { return frameSetting_.lock(); }
    std::shared_ptr<model::Rect> getCurrentImageRect_100mm() const {
        return currentImageRect_.lock();
    }
    std::shared_ptr<model::Margin> getCurrentImageMargin_100mm() const {
        return currentImageMargin_.lock();
    }
    std::shared_ptr<TypeInfoPresentationModel> getCurrentLayoutCategoryType() const {
        return currentLayoutCategoryType_;
    }
    int32_t getPreviewUpsideAngle() const { return previewUpsideAngle_; }

    // The binding entry point, called by the panel: nothing when it is the
    // owner already, or when none is given while none lives.
    void setOwner(const std::shared_ptr<ILayoutSettingsAreaOwner>& owner);
    virtual void setFromObserverOwner(const std::shared_ptr<ILayoutSettingsAreaOwner>& owner,
                                      model::Observer* originator, bool notifyView);
    virtual void setFromObserverModel(const std::shared_ptr<model::MainModel>& model,
                                      model::Observer* originator, bool notifyView);
    virtual void setFromObserverLayout(const std::shared_ptr<model::Layout>& layout,
                                       model::Observer* originator, bool notifyView);

    // Bind only (with the dependent values), no hook and no callback but the
    // orientation step of a layout info.
    void setForSelfOwner(const std::shared_ptr<ILayoutSettingsAreaOwner>& owner);
    void setForSelfMainWindow(const std::shared_ptr<ILayoutSettingsAreaMainWindow>& mainWindow);
    void setForSelfPreviewArea(const std::shared_ptr<ILayoutSettingsAreaPreviewArea>& previewArea);
    void setForSelfModel(const std::shared_ptr<model::MainModel>& model);
    void setForSelfMediator(const std::shared_ptr<model::MainMediator>& mediator);
    void setForSelfPrinter(const std::shared_ptr<model::Printer>& printer);
    void setForSelfPrintSetting(const std::shared_ptr<model::PrintSetting>& setting);
    void setForSelfLayout(const std::shared_ptr<model::Layout>& layout);
    void setForSelfCurrentLayoutInfo(const std::shared_ptr<model::LayoutInfo>& info);
    void setForSelfCurrentImageSlotInfo(const std::shared_ptr<model::ImageSlotInfo>& slot);
    void setForSelfSetting(const std::shared_ptr<model::LayoutSetting>& setting);
    void setForSelfLayoutCategoryType(const std::shared_ptr<model::LayoutCategoryType>& type);
    void setForSelfRegisterLayoutInfo(const std::shared_ptr<model::RegisterLayoutInfo>& info);
    void setForSelfGalleryWrap(const std::shared_ptr<model::GalleryWrap>& galleryWrap);
    void setForSelfFrameSetting(const std::shared_ptr<model::GWFrameSetting>& frameSetting);
    void setForSelfCurrentImageRect_100mm(const std::shared_ptr<model::Rect>& rect);
    void setForSelfCurrentImageMargin_100mm(const std::shared_ptr<model::Margin>& margin);

    // The orientation the boxes show for the layout's (and back): the same
    // on an upright sheet, the other one on a sheet lying across.
    model::LayoutOrientation orientationAsSeen(model::LayoutOrientation page) const;
    // 0 portrait, 1 landscape; a cleared flag sends 2.
    static bool convertIsPortrate(model::LayoutOrientation orientation) { return orientation == 0; }
    static bool convertIsLandscape(model::LayoutOrientation orientation) {
        return orientation == 1;
    }
    static model::LayoutOrientation convertBackIsPortrate(bool value) {
        return value ? model::LayoutOrientationPortrait : model::LayoutOrientationNone;
    }
    static model::LayoutOrientation convertBackIsLandscape(bool value) {
        return value ? model::LayoutOrientationLandscape : model::LayoutOrientationNone;
    }

    // The chain's announcements first, then the context's.
    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

protected:
    // Hooks of the bound objects (the value hooks come with their properties).
    virtual void onOwnerChanged() {}
    virtual void onMainWindowChanged() {}
    virtual void onPreviewAreaChanged() {}
    virtual void onModelChanged() {}
    virtual void onMediatorChanged() {}
    virtual void onPrinterChanged() {}
    virtual void onPrintSettingChanged() {}
    virtual void onLayoutChanged() {}
    virtual void onCurrentLayoutInfoChanged() {}
    virtual void onCurrentImageSlotInfoChanged() {}
    virtual void onSettingChanged() {}
    virtual void onLayoutCategoryTypeChanged() {}
    virtual void onRegisterLayoutInfoChanged() {}
    virtual void onGalleryWrapChanged() {}
    virtual void onFrameSettingChanged() {}

    // ---- cascades ----
    void notifyOwnerChanged(model::Observer* originator);
    void notifyMainWindowChanged();
    void notifyPreviewAreaChanged();
    void notifyModelChanged(model::Observer* originator);
    void notifyLayoutChanged();
    void notifyCurrentLayoutInfoChanged();
    void notifyCurrentImageSlotInfoChanged();
    void notifySettingChanged();
    void notifyForViewModelLayoutChanged();
    void notifyForViewModelCurrentLayoutInfoChanged();
    void notifyForViewModelSettingChanged();

    virtual void onCurrentLayoutCategoryTypeChanged();
    void onRegisteredPresetLayoutTypesChanged() override { updateRegisteredLayoutTypeItems(); }
    void onRegisteredCustomLayoutTypesChanged() override { updateRegisteredLayoutTypeItems(); }
    void onCustomLayoutTypeInfoChanged() override { updateRegisteredLayoutTypeItems(); }
    void onIsBorderlessLayoutChanged() override { updateRegisteredLayoutTypeItems(); }
    void onCurrentImagePositionTypeChanged() override;
    virtual void onCurrentImageRect_100mmChanged();
    virtual void onCurrentImageMargin_100mmChanged();
    void onCurrentIsAspectRatioFixedChanged() override;
    void onMinImageMargin_100mmChanged() override;
    void onMaxImageMargin_100mmChanged() override;
    void onMinImageMarginPosition_100mmChanged() override;
    void onMaxImageMarginPosition_100mmChanged() override;
    void onMinImageRect_100mmChanged() override;
    void onMaxImageRect_100mmChanged() override;
    virtual void onPreviewUpsideAngleChanged();
    void onCurrentCenterAlignmentChanged() override;

    void onSelectLayout() override;
    void onCorrectCurrentImageRectLeft_100mm() override;
    void onCorrectCurrentImageRectTop_100mm() override;
    void onCorrectCurrentImageRectWidth_100mm() override;
    void onCorrectCurrentImageRectHeight_100mm() override;
    void onCorrectCurrentImageMarginLeft_100mm() override;
    void onCorrectCurrentImageMarginTop_100mm() override;
    void onCorrectCurrentImageMarginRight_100mm() override;
    void onCorrectCurrentImageMarginBottom_100mm() override;
    void onStartChangeCurrentImageSlotSizeContinuous() override;
    void onEndChangeCurrentImageSlotSizeContinuous() override;
    void onStartChangeCurrentImageSlotMarginContinuous() override;
    void onEndChangeCurrentImageSlotMarginContinuous() override;
    // The panel's buttons: the same road as the layout list's register
    // layout and index layout rows.
    void onOpenLayoutRegisterWindow() override;
    void onCloseLayoutRegisterWindow() override { setLayoutRegisterWindow(nullptr); }
    void onOpenIndexLayoutSettingsWindow() override;
    void onCloseIndexLayoutSettingsWindow() override { setIndexLayoutSettingsWindow(nullptr); }
    void onOpenRegistrationMarksWindow() override;
    void onCloseRegistrationMarksWindow() override;

    void setForObservableCurrentLayoutTypeInfo(std::shared_ptr<LayoutTypeInfoPresentationModel>,
                                               model::Observer*) override {}
    void
    setForObservableCurrentMarginAlignment(std::shared_ptr<MarginAlignmentPresentationModel> value,
                                           model::Observer*) override;
    void setForObservableIsPortrate(bool value, model::Observer*) override;
    void setForObservableIsLandscape(bool value, model::Observer*) override;
    void setForObservableIsApplyingAllPages(bool value, model::Observer*) override;
    void setForObservableIsApplyingAllImages(bool value, model::Observer*) override;
    void
    setForObservableCurrentImagePositionType(std::shared_ptr<PositionTypePresentationModel> value,
                                             model::Observer*) override;
    void setForObservableCurrentIsAspectRatioFixed(bool value, model::Observer*) override;
    void setForObservableIsBlackBlankArea(bool value, model::Observer*) override;
    void setForObservableIsUsingRegistrationMarks(bool value, model::Observer*) override;
    void
    setForObservableCurrentCenterAlignment(std::shared_ptr<CenterAlignmentPresentationModel> value,
                                           model::Observer*) override;
    // The write-backs into the bound objects.
    void setForObservableRegisteredPresetLayoutTypes(LayoutTypeItems value,
                                                     model::Observer* originator) override;
    void setForObservableRegisteredCustomLayoutTypes(LayoutTypeItems value,
                                                     model::Observer* originator) override;
    void
    setForObservableCustomLayoutTypeInfo(std::shared_ptr<LayoutTypeInfoPresentationModel> value,
                                         model::Observer* originator) override;
    void setForObservableMarginAlignments(MarginAlignmentItems value,
                                          model::Observer* originator) override;
    void setForObservableImagePositionTypes(PositionTypeItems value,
                                            model::Observer* originator) override;
    void setForObservableMinImageMargin_100mm(std::shared_ptr<MarginPresentationModel> value,
                                              model::Observer* originator) override;
    void setForObservableMaxImageMargin_100mm(std::shared_ptr<MarginPresentationModel> value,
                                              model::Observer* originator) override;
    void
    setForObservableMinImageMarginPosition_100mm(std::shared_ptr<MarginPresentationModel> value,
                                                 model::Observer* originator) override;
    void
    setForObservableMaxImageMarginPosition_100mm(std::shared_ptr<MarginPresentationModel> value,
                                                 model::Observer* originator) override;
    void setForObservableMinImageRect_100mm(std::shared_ptr<RectPresentationModel> value,
                                            model::Observer* originator) override;
    void setForObservableMaxImageRect_100mm(std::shared_ptr<RectPresentationModel> value,
                                            model::Observer* originator) override;
    void setForObservableSwitchAlignment(bool value, model::Observer* originator) override;
    void setForObservableCenterAlignments(CenterAlignmentItems value,
                                          model::Observer* originator) override;

private:
    void rereadCurrentLayoutCategoryType();
    void rereadPreviewUpsideAngle();
    void rereadOrientation(bool tellBothFalseFirst);
    void readSettingValues();
    void readLayoutValues();
    void writeSwitchAlignmentInto(const std::shared_ptr<model::Layout>& layout);
    bool receiveFromSurroundings(model::PropertyId id, model::Observable* source);

    std::weak_ptr<ILayoutSettingsAreaOwner> owner_;
    model::Observable* ownerObservable_ = nullptr;
    std::weak_ptr<ILayoutSettingsAreaMainWindow> mainWindow_;
    model::Observable* mainWindowObservable_ = nullptr;
    std::weak_ptr<ILayoutSettingsAreaPreviewArea> previewArea_;
    model::Observable* previewAreaObservable_ = nullptr;
    std::weak_ptr<model::MainModel> model_;
    std::weak_ptr<model::MainMediator> mediator_;
    std::weak_ptr<model::Printer> printer_;
    std::weak_ptr<model::PrintSetting> printSetting_;
    std::weak_ptr<model::Layout> layout_;
    std::weak_ptr<model::LayoutInfo> currentLayoutInfo_;
    std::weak_ptr<model::ImageSlotInfo> currentImageSlotInfo_;
    std::weak_ptr<model::LayoutSetting> setting_;
    std::weak_ptr<model::LayoutCategoryType> layoutCategoryType_;
    std::weak_ptr<model::RegisterLayoutInfo> registerLayoutInfo_;
    std::weak_ptr<model::GalleryWrap> galleryWrap_;
    std::weak_ptr<model::GWFrameSetting> frameSetting_;
    std::weak_ptr<model::Rect> currentImageRect_;
    std::weak_ptr<model::Margin> currentImageMargin_;
    std::shared_ptr<TypeInfoPresentationModel> currentLayoutCategoryType_;
    int32_t previewUpsideAngle_ = 0;

    // What the bound objects' announcements do (LayoutSettingsAreaBinding.cpp lists them).
    QMK_PM_RECEIVERS_OF(LayoutSettingsAreaPresentationModel)

    std::unique_ptr<LayoutSettingsAreaSlotFields> slotFields_;
    std::unique_ptr<LayoutSettingsAreaLayoutList> layoutList_;
    std::unique_ptr<LayoutSettingsAreaCaptions> captions_;
};

} // namespace qmk::view_model
