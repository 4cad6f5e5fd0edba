// The generated part of the layout settings area of the settings panel: every
// value the area shows, the chain of model objects it finds through its owner
// (main window → preview; main model → mediator, printer → print setting,
// layout → page, slot, setting and registered layouts, layout category,
// gallery wrap → frame setting), the reactions to their changes, the commands
// and the three dialogs it is the delegate of. Bindings are weak and
// observed; a binding re-derives what depends on it and then runs the hooks
// of everything that may have changed, each dependent's before its own. User
// input (setFromViewModel…) is never told back to the user interface but
// always reaches the write-back and the hook. The decisions are the derived
// class's. Main thread only.
#pragma once

#include "qmk/common/Observable.h"
#include "qmk/presentation/framework/IWindowPresentationModelDelegate.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/ViewPresentationModel.h"
#include "qmk/presentation/framework/WindowPresentationModel.h"
#include "qmk/presentation/layout/LayoutSettingsPropertyIds.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmk::model {
// The bound model objects appear in this header only behind smart pointers, so their names are
// enough here. A source file that calls into one of them needs its full header.
class GalleryWrap;
class GWFrameSetting;
class ImageSlotInfo;
class Layout;
class LayoutCategoryType;
class LayoutInfo;
class LayoutSetting;
class Length100mm;
class MainMediator;
class MainModel;
class Margin;
class Printer;
class PrintSetting;
class Rect;
class RegisterLayoutInfo;
} // namespace qmk::model

namespace qmk::view_model {

// Named without their headers for the same reason, which keeps the children and the dialogs out of
// the files that include this one. The three area interfaces stand in for the panel, the main
// window and the preview, whose own classes are not needed here.
class CenterAlignmentPresentationModel;
class ILayoutSettingsAreaMainWindow;
class ILayoutSettingsAreaOwner;
class ILayoutSettingsAreaPreviewArea;
class IndexLayoutSettingsWindowPresentationModel;
class LayoutRegisterWindowPresentationModel;
// The derived class, named because selfPointer_ refers to it. Its header includes this one, so
// including it here would make a circle.
class LayoutSettingsAreaPresentationModel;
class LayoutSettingsAreaStateHandlerPresentationModel;
class LayoutSettingsAreaVisibilityPresentationModel;
class LayoutSettingsContextPresentationModel;
class LayoutTypeInfoPresentationModel;
class MarginAlignmentPresentationModel;
class MarginLength100mmPresentationModel;
class MarginPresentationModel;
class PositionTypePresentationModel;
class RectLength100mmPresentationModel;
class RectPresentationModel;
class RegistrationMarksWindowPresentationModel;
class TypeInfoPresentationModel;

// Stands in the middle of the announcements: as an observer it hears the bound objects, as an
// observable it announces a few of its own values, and as a delegate it hears its dialogs close.
// The setForSelf methods change bindings, the notify methods run the hooks, and the hooks and
// command methods are where the derived class joins in. It cannot be instantiated itself, since
// the three methods that open the dialogs are pure.
class LayoutSettingsAreaPresentationModelBase : public ViewPresentationModel,
                                                public model::Observable,
                                                public model::Observer,
                                                public IWindowPresentationModelDelegate {
    // The initialize step is handed over as a statement on the object pointer and is not called in
    // the constructor: while this class's constructor runs, a virtual call would stop at this
    // class's version and miss the derived override.
    QMK_PM_HEAD_(LayoutSettingsAreaPresentationModelBase, "LayoutSettingsAreaPresentationModel",
                 object->initialize();)
    QMK_PM_WINDOW_OWNER()

public:
    using LayoutTypeItems = std::vector<std::shared_ptr<LayoutTypeInfoPresentationModel>>;
    using MarginAlignmentItems = std::vector<std::shared_ptr<MarginAlignmentPresentationModel>>;
    using PositionTypeItems = std::vector<std::shared_ptr<PositionTypePresentationModel>>;
    using CenterAlignmentItems = std::vector<std::shared_ptr<CenterAlignmentPresentationModel>>;
    using Length = std::shared_ptr<model::Length100mm>;

    // Binds nothing. After construction the weak pointers are empty, the remembered observables
    // null, the angle 0, and the length objects and the children null; the children arrive with
    // initialize, the bound objects with setOwner.
    explicit LayoutSettingsAreaPresentationModelBase(VisualPresentationModel* parent)
        : ViewPresentationModel(parent) {}

    // Creates the context, the visibility object and the state handler.
    void initialize() override;

    // Null until setSelfPointer was called, and null again once the last shared pointer to the
    // area is gone, so a call made during destruction gets nothing.
    std::shared_ptr<LayoutSettingsAreaPresentationModel> getSelfPointer() const {
        return selfPointer_.lock();
    }
    // Needs a shared pointer that already owns this object, so it cannot be done from the
    // constructor. Only a weak reference is kept; a strong one would make the area hold itself and
    // never be destroyed.
    void setSelfPointer(const std::shared_ptr<LayoutSettingsAreaPresentationModel>& self) {
        selfPointer_ = self;
    }

    // ---- the bound objects ----
    std::shared_ptr<ILayoutSettingsAreaOwner> getOwner() const { return owner_.lock(); }
    // Each of these getters locks a weak pointer anew, so the answer may be null and may differ
    // between two calls. Keep the result in a local variable, test that, and use it for the whole
    // step; the local also keeps the object alive meanwhile.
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
    // Null does not tell why: the link may never have been bound, may have been unbound, or its
    // object may have been destroyed since. Callers have to treat the three cases alike.
    std::shared_ptr<model::LayoutSetting> getSetting() const { return setting_.lock(); }
    std::shared_ptr<model::LayoutCategoryType> getLayoutCategoryType() const {
        return layoutCategoryType_.lock();
    }
    std::shared_ptr<model::RegisterLayoutInfo> getRegisterLayoutInfo() const {
        return registerLayoutInfo_.lock();
    }
    std::shared_ptr<model::GalleryWrap> getGalleryWrap() const { return galleryWrap_.lock(); }
    std::shared_ptr<model::GWFrameSetting> getFrameSetting() const { return frameSetting_.lock(); }
    // The rectangle and the margin are bound as objects in their own right beside the slot, so
    // either can be null while getCurrentImageSlotInfo still returns a slot.
    std::shared_ptr<model::Rect> getCurrentImageRect_100mm() const {
        return currentImageRect_.lock();
    }
    std::shared_ptr<model::Margin> getCurrentImageMargin_100mm() const {
        return currentImageMargin_.lock();
    }
    // Unlike the getters above, this returns an object the area owns a share of, not one it looks
    // up. It can still be null, so test it before reading the type id.
    std::shared_ptr<TypeInfoPresentationModel> getCurrentLayoutCategoryType() const {
        return currentLayoutCategoryType_;
    }
    // A stored copy in quarter turns, so it can be read without a living preview. It starts at 0,
    // which means not turned; 1 and 3 are the values at which width and height change places as
    // seen.
    int32_t getPreviewUpsideAngle() const { return previewUpsideAngle_; }

    // The binding entry point, called by the panel: nothing when it is the
    // owner already, or when none is given while none lives.
    void setOwner(const std::shared_ptr<ILayoutSettingsAreaOwner>& owner);
    // Owner, model and layout are the links of the chain with a virtual setter of this form, so a
    // derived class can step in there. An override that leaves out this class's version also
    // leaves out its binding work.
    virtual void setFromObserverOwner(const std::shared_ptr<ILayoutSettingsAreaOwner>& owner,
                                      model::Observer* originator, bool notifyView);
    virtual void setFromObserverModel(const std::shared_ptr<model::MainModel>& model,
                                      model::Observer* originator, bool notifyView);
    virtual void setFromObserverLayout(const std::shared_ptr<model::Layout>& layout,
                                       model::Observer* originator, bool notifyView);

    // Bind only (with the dependent values), no hook and no callback but the
    // orientation step of a layout info.
    void setForSelfOwner(const std::shared_ptr<ILayoutSettingsAreaOwner>& owner);
    // The main window interface is not itself an observable. What is observed is the object
    // observableOf returns for it, and that one is remembered in mainWindowObservable_, next to
    // the weak pointer.
    void setForSelfMainWindow(const std::shared_ptr<ILayoutSettingsAreaMainWindow>& mainWindow);
    void setForSelfPreviewArea(const std::shared_ptr<ILayoutSettingsAreaPreviewArea>& previewArea);
    // A new main model replaces the far end of a long chain: mediator, printer, layout, category
    // and gallery wrap hang on it, and further objects on those. Pointers fetched through the
    // getters before this call may therefore belong to the previous model.
    void setForSelfModel(const std::shared_ptr<model::MainModel>& model);
    void setForSelfMediator(const std::shared_ptr<model::MainMediator>& mediator);
    void setForSelfPrinter(const std::shared_ptr<model::Printer>& printer);
    void setForSelfPrintSetting(const std::shared_ptr<model::PrintSetting>& setting);
    void setForSelfLayout(const std::shared_ptr<model::Layout>& layout);
    // This binder carries the exception named above because one value of the layout info feeds two
    // shown flags, IsPortrate and IsLandscape, which have to move together.
    void setForSelfCurrentLayoutInfo(const std::shared_ptr<model::LayoutInfo>& info);
    void setForSelfCurrentImageSlotInfo(const std::shared_ptr<model::ImageSlotInfo>& slot);
    void setForSelfSetting(const std::shared_ptr<model::LayoutSetting>& setting);
    void setForSelfLayoutCategoryType(const std::shared_ptr<model::LayoutCategoryType>& type);
    void setForSelfRegisterLayoutInfo(const std::shared_ptr<model::RegisterLayoutInfo>& info);
    // Gallery wrap comes before its frame setting in the chain, so a change here can also change
    // what getFrameSetting returns.
    void setForSelfGalleryWrap(const std::shared_ptr<model::GalleryWrap>& galleryWrap);
    void setForSelfFrameSetting(const std::shared_ptr<model::GWFrameSetting>& frameSetting);
    void setForSelfCurrentImageRect_100mm(const std::shared_ptr<model::Rect>& rect);
    void setForSelfCurrentImageMargin_100mm(const std::shared_ptr<model::Margin>& margin);

    // ---- the shown values ----
    QMK_PM_VALUE(bool, IsExpanded, VIEW, ANNOUNCED(LayoutSettingsAreaPresentationModel_IsExpanded),
                 EDITED)
    QMK_PM_VALUE(LayoutTypeItems, RegisteredPresetLayoutTypes, WRITTEN)
    QMK_PM_VALUE(LayoutTypeItems, RegisteredCustomLayoutTypes, WRITTEN)
    QMK_PM_VALUE(std::shared_ptr<LayoutTypeInfoPresentationModel>, CustomLayoutTypeInfo, WRITTEN)
    QMK_PM_VALUE(std::shared_ptr<LayoutTypeInfoPresentationModel>, CurrentLayoutTypeInfo, VIEW,
                 WRITTEN, EDITED)
    QMK_PM_VALUE(LayoutTypeItems, RegisteredLayoutTypeItems, VIEW, EDITED)
    QMK_PM_WINDOW(LayoutRegisterWindowPresentationModel, LayoutRegisterWindow)
    QMK_PM_WINDOW(IndexLayoutSettingsWindowPresentationModel, IndexLayoutSettingsWindow)
    QMK_PM_WINDOW(RegistrationMarksWindowPresentationModel, RegistrationMarksWindow)
    QMK_PM_VALUE(MarginAlignmentItems, MarginAlignments, VIEW, WRITTEN, EDITED)
    QMK_PM_VALUE(std::shared_ptr<MarginAlignmentPresentationModel>, CurrentMarginAlignment, VIEW,
                 WRITTEN, EDITED)
    QMK_PM_VALUE(bool, IsPortrate, VIEW, WRITTEN, EDITED)
    QMK_PM_VALUE(bool, IsLandscape, VIEW, WRITTEN, EDITED)
    QMK_PM_VALUE(bool, IsApplyingAllPages, VIEW, WRITTEN, EDITED)
    QMK_PM_VALUE(bool, IsApplyingAllImages, VIEW, WRITTEN, EDITED)
    QMK_PM_VALUE(PositionTypeItems, ImagePositionTypes, VIEW, WRITTEN, EDITED)
    QMK_PM_VALUE(std::shared_ptr<PositionTypePresentationModel>, CurrentImagePositionType, VIEW,
                 WRITTEN, ANNOUNCED(LayoutSettingsAreaPresentationModel_CurrentImagePositionType),
                 EDITED)
    // The eight slot texts, each written into its length object.
    QMK_PM_VALUE(std::string, CurrentImageRectLeft_100mm, VIEW, WRITTEN, EDITED)
    QMK_PM_VALUE(std::string, CurrentImageRectTop_100mm, VIEW, WRITTEN, EDITED)
    QMK_PM_VALUE(std::string, CurrentImageRectWidth_100mm, VIEW, WRITTEN, EDITED)
    QMK_PM_VALUE(std::string, CurrentImageRectHeight_100mm, VIEW, WRITTEN, EDITED)
    QMK_PM_VALUE(std::string, CurrentImageMarginLeft_100mm, VIEW, WRITTEN, EDITED)
    QMK_PM_VALUE(std::string, CurrentImageMarginTop_100mm, VIEW, WRITTEN, EDITED)
    QMK_PM_VALUE(std::string, CurrentImageMarginRight_100mm, VIEW, WRITTEN, EDITED)
    QMK_PM_VALUE(std::string, CurrentImageMarginBottom_100mm, VIEW, WRITTEN, EDITED)
    QMK_PM_VALUE(uint32_t, NumberOfDecimals, VIEW)
    QMK_PM_VALUE(double, IncrementConstant, VIEW)
    QMK_PM_VALUE(bool, CurrentIsAspectRatioFixed, VIEW, WRITTEN, EDITED)
    QMK_PM_VALUE(bool, IsBlackBlankArea, VIEW, WRITTEN, EDITED)
    QMK_PM_VALUE(bool, IsUsingRegistrationMarks, VIEW, WRITTEN, EDITED)
    QMK_PM_VALUE(std::shared_ptr<MarginPresentationModel>, MinImageMargin_100mm, WRITTEN)
    QMK_PM_VALUE(std::shared_ptr<MarginLength100mmPresentationModel>, MinImageMargin_Length100mm,
                 VIEW, EDITED)
    QMK_PM_VALUE(std::shared_ptr<MarginPresentationModel>, MaxImageMargin_100mm, WRITTEN)
    QMK_PM_VALUE(std::shared_ptr<MarginLength100mmPresentationModel>, MaxImageMargin_Length100mm,
                 VIEW, EDITED)
    QMK_PM_VALUE(std::shared_ptr<MarginPresentationModel>, MinImageMarginPosition_100mm, WRITTEN)
    QMK_PM_VALUE(std::shared_ptr<MarginPresentationModel>, MaxImageMarginPosition_100mm, WRITTEN)
    QMK_PM_VALUE(std::shared_ptr<RectPresentationModel>, MinImageRect_100mm, WRITTEN)
    QMK_PM_VALUE(std::shared_ptr<RectLength100mmPresentationModel>, MinImageRect_Length100mm, VIEW,
                 EDITED)
    QMK_PM_VALUE(std::shared_ptr<RectPresentationModel>, MaxImageRect_100mm, WRITTEN)
    QMK_PM_VALUE(std::shared_ptr<RectLength100mmPresentationModel>, MaxImageRect_Length100mm, VIEW,
                 EDITED)
    QMK_PM_VALUE(std::string, ImagePositionSettingText, VIEW)
    QMK_PM_VALUE(std::string, ImageSizeSettingText, VIEW)
    QMK_PM_VALUE(std::string, MarginLimitTopText, VIEW)
    QMK_PM_VALUE(std::string, MarginLimitBottomText, VIEW)
    QMK_PM_VALUE(std::string, MarginLimitLeftText, VIEW)
    QMK_PM_VALUE(std::string, MarginLimitRightText, VIEW)
    QMK_PM_VALUE(std::string, RectLimitTopText, VIEW)
    QMK_PM_VALUE(std::string, RectLimitLeftText, VIEW)
    QMK_PM_VALUE(std::string, RectLimitHeightText, VIEW)
    QMK_PM_VALUE(std::string, RectLimitWidthText, VIEW)
    QMK_PM_VALUE(bool, SwitchAlignment, WRITTEN)
    QMK_PM_VALUE(bool, IsBorderlessLayout)
    QMK_PM_VALUE(CenterAlignmentItems, CenterAlignments, VIEW, WRITTEN, EDITED)
    QMK_PM_VALUE(std::shared_ptr<CenterAlignmentPresentationModel>, CurrentCenterAlignment, VIEW,
                 WRITTEN, EDITED)
    QMK_PM_VALUE(bool, IsMoveSlotEnabled, VIEW,
                 ANNOUNCED(LayoutSettingsAreaPresentationModel_IsMoveSlotEnabled), EDITED)
    // What the bound objects' announcements do (the source file lists them).
    QMK_PM_RECEIVERS()

public:
    // ---- the eight length objects (observed; their texts are the slot texts) ----
    Length getCurrentImageRectLeft_Length100mm() const { return lengths_[0]; }
    // The number is the position in lengths_: 0 to 3 are the rectangle's left, top, width and
    // height, 4 to 7 the margin's left, top, right and bottom. The third and fourth places thus
    // mean sizes for the rectangle but edges for the margin.
    Length getCurrentImageRectTop_Length100mm() const { return lengths_[1]; }
    Length getCurrentImageRectWidth_Length100mm() const { return lengths_[2]; }
    Length getCurrentImageRectHeight_Length100mm() const { return lengths_[3]; }
    Length getCurrentImageMarginLeft_Length100mm() const { return lengths_[4]; }
    Length getCurrentImageMarginTop_Length100mm() const { return lengths_[5]; }
    Length getCurrentImageMarginRight_Length100mm() const { return lengths_[6]; }
    Length getCurrentImageMarginBottom_Length100mm() const { return lengths_[7]; }
    // The length is taken by value and moved on, so a caller that gives up its pointer passes it
    // through without another reference count. The index has to match the getter of the same name;
    // a wrong one would compile and bind the text to another field.
    void setCurrentImageRectLeft_Length100mm(Length length) { setLength(0, std::move(length)); }
    void setCurrentImageRectTop_Length100mm(Length length) { setLength(1, std::move(length)); }
    void setCurrentImageRectWidth_Length100mm(Length length) { setLength(2, std::move(length)); }
    void setCurrentImageRectHeight_Length100mm(Length length) { setLength(3, std::move(length)); }
    void setCurrentImageMarginLeft_Length100mm(Length length) { setLength(4, std::move(length)); }
    void setCurrentImageMarginTop_Length100mm(Length length) { setLength(5, std::move(length)); }
    void setCurrentImageMarginRight_Length100mm(Length length) { setLength(6, std::move(length)); }
    void setCurrentImageMarginBottom_Length100mm(Length length) { setLength(7, std::move(length)); }

    // ---- the children ----
    std::shared_ptr<LayoutSettingsContextPresentationModel> getContext() const { return context_; }
    // The children are shared, so a holder of the returned pointer can keep one beyond the area's
    // own life. They are null before initialize has run.
    std::shared_ptr<LayoutSettingsAreaVisibilityPresentationModel> getVisibilities() const {
        return visibilities_;
    }
    std::shared_ptr<LayoutSettingsAreaStateHandlerPresentationModel> getStateHandler() const {
        return stateHandler_;
    }
    // Replaces the child as a whole. A caller that stored the earlier pointer keeps the earlier
    // object, so fetch it again through the getter after a replacement.
    void setContext(const std::shared_ptr<LayoutSettingsContextPresentationModel>& context);
    void
    setVisibilities(const std::shared_ptr<LayoutSettingsAreaVisibilityPresentationModel>& value);
    void
    setStateHandler(const std::shared_ptr<LayoutSettingsAreaStateHandlerPresentationModel>& value);
    virtual void
    setFromObserverContext(const std::shared_ptr<LayoutSettingsContextPresentationModel>& context,
                           model::Observer* originator, bool notifyView);
    virtual void setFromObserverVisibilities(
        const std::shared_ptr<LayoutSettingsAreaVisibilityPresentationModel>& visibilities,
        model::Observer* originator, bool notifyView);
    virtual void setFromObserverStateHandler(
        const std::shared_ptr<LayoutSettingsAreaStateHandlerPresentationModel>& stateHandler,
        model::Observer* originator, bool notifyView);
    // Static, so the callback belongs to the class and is installed without an area at hand. Which
    // area is speaking comes from getCallbackData at the time of the call.
    static void installVisibilitiesChangedCallback(UiCallback callback) {
        qmkVisibilitiesSlot_().install(callback);
    }
    // With false nothing is called, which lets a setter hand its notifyView flag straight through
    // in place of a branch of its own.
    void notifyForViewModelVisibilitiesChanged(bool notify) {
        if (notify) {
            qmkVisibilitiesSlot_().call(getCallbackData());
        }
    }

    // ---- the commands ----
    void selectLayout() { onSelectLayout(); }
    // The eight correct commands are separate from the text setters: a setter receives the text,
    // the command says that the entry in that field is to be dealt with. They carry no value, so
    // the hook has to read the field's present state from the area.
    void correctCurrentImageRectLeft_100mm() { onCorrectCurrentImageRectLeft_100mm(); }
    void correctCurrentImageRectTop_100mm() { onCorrectCurrentImageRectTop_100mm(); }
    void correctCurrentImageRectWidth_100mm() { onCorrectCurrentImageRectWidth_100mm(); }
    void correctCurrentImageRectHeight_100mm() { onCorrectCurrentImageRectHeight_100mm(); }
    void correctCurrentImageMarginLeft_100mm() { onCorrectCurrentImageMarginLeft_100mm(); }
    void correctCurrentImageMarginTop_100mm() { onCorrectCurrentImageMarginTop_100mm(); }
    void correctCurrentImageMarginRight_100mm() { onCorrectCurrentImageMarginRight_100mm(); }
    void correctCurrentImageMarginBottom_100mm() { onCorrectCurrentImageMarginBottom_100mm(); }
    // Start and end are two separate calls with neither argument nor result, and size and margins
    // have a pair each. Pairing them is up to the caller: a start for the size belongs with the
    // end for the size.
    void startChangeCurrentImageSlotSizeContinuous() {
        onStartChangeCurrentImageSlotSizeContinuous();
    }
    void endChangeCurrentImageSlotSizeContinuous() { onEndChangeCurrentImageSlotSizeContinuous(); }
    void startChangeCurrentImageSlotMarginContinuous() {
        onStartChangeCurrentImageSlotMarginContinuous();
    }
    void endChangeCurrentImageSlotMarginContinuous() {
        onEndChangeCurrentImageSlotMarginContinuous();
    }
    // Opening is a command, closing is not: the dialog reports its end through the delegate
    // interface. For the register dialog the path is this call, onOpenLayoutRegisterWindow, later
    // onCloseLayoutRegisterWindow, where the derived class sets the stored window to null.
    void openLayoutRegisterWindow() { onOpenLayoutRegisterWindow(); }
    void openIndexLayoutSettingsWindow() { onOpenIndexLayoutSettingsWindow(); }
    void openRegistrationMarksWindow() { onOpenRegistrationMarksWindow(); }

    // The orientation the boxes show for the layout's (and back): the same
    // on an upright sheet, the other one on a sheet lying across.
    model::LayoutOrientation orientationAsSeen(model::LayoutOrientation page) const;
    // 0 portrait, 1 landscape; a cleared flag sends 2.
    static bool convertIsPortrate(model::LayoutOrientation orientation) { return orientation == 0; }
    static bool convertIsLandscape(model::LayoutOrientation orientation) {
        return orientation == 1;
    }
    // Clearing the portrait flag yields None, not landscape, so switching one box off does not
    // choose the other. The result is an orientation as seen; on a sheet lying across it still has
    // to go through orientationAsSeen before it describes the layout.
    static model::LayoutOrientation convertBackIsPortrate(bool value) {
        return value ? model::LayoutOrientationPortrait : model::LayoutOrientationNone;
    }
    static model::LayoutOrientation convertBackIsLandscape(bool value) {
        return value ? model::LayoutOrientationLandscape : model::LayoutOrientationNone;
    }

    // The entry for what the bound objects announce. The name is spelled as in model::Observer,
    // and override turns any other spelling into a compile error. The identifier says what
    // changed, source who announced it, originator who caused it.
    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

protected:
    // Hooks of the bound objects (the value hooks come with their properties).
    virtual void onOwnerChanged() {}
    // The hooks are empty so that a derived class overrides just those it needs. A hook tells that
    // a binding changed, not that there is an object: the getter can return null inside it, for
    // example when the panel has no main window.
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
    // Differs from the hook above it: that one belongs to the model object held weakly, this one
    // to the presentation object the area made its own, which getCurrentLayoutCategoryType
    // returns.
    virtual void onCurrentLayoutCategoryTypeChanged() {}
    virtual void onRegisterLayoutInfoChanged() {}
    virtual void onCurrentImageRect_100mmChanged() {}
    virtual void onCurrentImageMargin_100mmChanged() {}
    // Matters beyond the angle itself: the derived class shows position, size, margins and limits
    // as seen in the turned preview, so a new angle changes those values although the slot stayed
    // the same.
    virtual void onPreviewUpsideAngleChanged() {}
    virtual void onGalleryWrapChanged() {}
    virtual void onFrameSettingChanged() {}
    virtual void onContextChanged() {}
    virtual void onVisibilitiesChanged() {}
    virtual void onStateHandlerChanged() {}
    virtual void onCurrentImageRectLeft_Length100mmChanged() {}
    // The eight length hooks stand in the order of lengths_, so an index and its hook can be
    // matched by counting: index 1 is this one, index 7 the margin's bottom.
    virtual void onCurrentImageRectTop_Length100mmChanged() {}
    virtual void onCurrentImageRectWidth_Length100mmChanged() {}
    virtual void onCurrentImageRectHeight_Length100mmChanged() {}
    virtual void onCurrentImageMarginLeft_Length100mmChanged() {}
    virtual void onCurrentImageMarginTop_Length100mmChanged() {}
    virtual void onCurrentImageMarginRight_Length100mmChanged() {}
    virtual void onCurrentImageMarginBottom_Length100mmChanged() {}

    // Command hooks.
    virtual void onSelectLayout() {}
    // A command whose hook is not overridden does nothing and reports nothing, since neither the
    // command nor the hook returns a value.
    virtual void onCorrectCurrentImageRectLeft_100mm() {}
    virtual void onCorrectCurrentImageRectTop_100mm() {}
    virtual void onCorrectCurrentImageRectWidth_100mm() {}
    virtual void onCorrectCurrentImageRectHeight_100mm() {}
    virtual void onCorrectCurrentImageMarginLeft_100mm() {}
    virtual void onCorrectCurrentImageMarginTop_100mm() {}
    virtual void onCorrectCurrentImageMarginRight_100mm() {}
    virtual void onCorrectCurrentImageMarginBottom_100mm() {}
    virtual void onStartChangeCurrentImageSlotSizeContinuous() {}
    virtual void onEndChangeCurrentImageSlotSizeContinuous() {}
    virtual void onStartChangeCurrentImageSlotMarginContinuous() {}
    virtual void onEndChangeCurrentImageSlotMarginContinuous() {}
    // Pure, unlike the other command hooks: a derived class has to say how each dialog is opened
    // before it can be instantiated.
    virtual void onOpenLayoutRegisterWindow() = 0;
    virtual void onOpenIndexLayoutSettingsWindow() = 0;
    virtual void onOpenRegistrationMarksWindow() = 0;
    // The dialogs' closing arrives at onCloseLayoutRegisterWindow and the other two.

    // ---- cascades ----
    void notifyOwnerChanged(model::Observer* originator);
    // Owner and model cascades take an originator, the ones for the links between and below them
    // do not. Whoever needs to know the cause of a change has to use it before going on to these.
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

private:
    // The index must be 0 to 7, as lengths_ has eight places; size_t rules out negative values but
    // not larger ones.
    void setLength(size_t index, Length length);
    // Takes the same index as setLength and stands for the hook of that length object, so the two
    // must agree on the order.
    void notifyLengthChanged(size_t index);
    void rereadCurrentLayoutCategoryType();
    // Refreshes the stored quarter turns, which go stale when the preview turns or another preview
    // is bound.
    void rereadPreviewUpsideAngle();
    // Both flags come from one orientation. A layout in portrait, 0, on a sheet lying across is
    // seen as 1, so IsPortrate becomes false and IsLandscape true; with None, 2, both are false.
    // The two must be renewed together, or the boxes could show both set.
    void rereadOrientation(bool tellBothFalseFirst);
    void readSettingValues();
    void readLayoutValues();
    void writeSwitchAlignmentInto(const std::shared_ptr<model::Layout>& layout);
    // Letting a weak pointer go does not end an observation, so taking the area off the objects it
    // follows is a step of its own.
    void stopObservingOwnerChain();
    // The panel, the main window and the preview hand out their identifiers through virtual
    // getters. These are known only at run time, so they cannot be constants in a fixed list and
    // have to be compared here, along with the source.
    bool receiveFromSurroundings(model::PropertyId id, model::Observable* source);

    // Weak, so that the area does not keep itself alive.
    std::weak_ptr<LayoutSettingsAreaPresentationModel> selfPointer_;
    std::weak_ptr<ILayoutSettingsAreaOwner> owner_;
    // The observable that belongs to owner_, kept because the interface has to be asked for it and
    // cannot be asked once the panel is gone. It owns nothing and does not turn null by itself:
    // compare it with a source freely, but call through it only while the owner is known to live.
    model::Observable* ownerObservable_ = nullptr;
    std::weak_ptr<ILayoutSettingsAreaMainWindow> mainWindow_;
    // Goes with mainWindow_ and has to change together with it; otherwise announcements would be
    // matched against the previous main window.
    model::Observable* mainWindowObservable_ = nullptr;
    std::weak_ptr<ILayoutSettingsAreaPreviewArea> previewArea_;
    model::Observable* previewAreaObservable_ = nullptr;
    // Weak throughout, so the area never prolongs the life of a model, a layout or a slot that the
    // application has dropped.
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
    // The one shared pointer among the bindings: a presentation object held for the user
    // interface, with layoutCategoryType_ as its weakly held counterpart in the model.
    std::shared_ptr<TypeInfoPresentationModel> currentLayoutCategoryType_;
    int32_t previewUpsideAngle_ = 0;
    // Shared, so the area keeps its length objects alive itself. The places start out null, and
    // their order is fixed by the getters and setters above.
    Length lengths_[8];
    // The children are declared after the bindings and so are destroyed before them. The derived
    // class's collaborators go earlier still, and by then a virtual call from this class no longer
    // reaches the derived hooks.
    std::shared_ptr<LayoutSettingsContextPresentationModel> context_;
    std::shared_ptr<LayoutSettingsAreaVisibilityPresentationModel> visibilities_;
    std::shared_ptr<LayoutSettingsAreaStateHandlerPresentationModel> stateHandler_;

    // The slot behind installVisibilitiesChangedCallback and
    // notifyForViewModelVisibilitiesChanged. The visibility object needs it spelled out because it
    // is not declared through the value macro that serves the shown values.
    QMK_PM_CALLBACK_SLOT(qmkVisibilitiesSlot_, "VisibilitiesChanged", Property)
};

} // namespace qmk::view_model
