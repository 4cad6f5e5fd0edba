// The generated part of the preview's floating menu: its owner (the menu
// controller) with the main model, mediator, printer and print setting
// taken from it, the paper-size lists of the print setting, the rows and
// states the menu view shows, the windows it opens, and its commands. Not
// observable itself; its announcements reach only its own hooks and the
// user interface.
#pragma once

#include "qmk/common/Observable.h"
#include "qmk/presentation/framework/IWindowPresentationModelDelegate.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/ViewPresentationModel.h"
#include "qmk/presentation/framework/WindowPresentationModel.h"
#include "qmk/presentation/preview/PreviewTypes.h"

#include <memory>
#include <vector>

namespace qmk::model {
// Declared by name alone, because this header just passes these types around in smart pointers. A
// source file that calls one of their members has to include the full definition itself.
class MainMediator;
class MainModel;
class Printer;
class PrintSetting;
} // namespace qmk::model

namespace qmk::view_model {

class PaperSizeDataPresentationModel;
class PaperSizeSettingWindowPresentationModel;
class RectDoublePresentationModel;
class MenuControllerPresentationModel;

// The menu receives changes as an Observer but is no Observable, so code that wants to follow it
// has to override a hook or sit in the view. The class stays abstract: a derived menu has to
// supply the three open-window hooks and the apply-to-all switch. Data comes down the chain from
// owner to main model to mediator, printer and print setting, and from there into the paper-size
// lists. Commands go the other way, from a public method into a protected hook.
class PreviewFloatingMenuPresentationModelBase : public ViewPresentationModel,
                                                 public model::Observer,
                                                 public IWindowPresentationModelDelegate {
    // The name given here is the derived menu's, without "Base", so it has to be kept in step by
    // hand when that class is renamed.
    QMK_PM_CLASS(PreviewFloatingMenuPresentationModelBase, "PreviewFloatingMenuPresentationModel")
    QMK_PM_WINDOW_OWNER()

public:
    using PaperSizeList = std::vector<std::shared_ptr<PaperSizeDataPresentationModel>>;

    using ViewPresentationModel::ViewPresentationModel;

    // ---- Owner: the menu controller, observed ----
    std::shared_ptr<MenuControllerPresentationModel> getOwner() const { return owner_.lock(); }
    void setOwner(const std::shared_ptr<MenuControllerPresentationModel>& owner);
    virtual void setFromObserverOwner(const std::shared_ptr<MenuControllerPresentationModel>& owner,
                                      model::Observer* originator, bool notifyView);
    void setForSelfOwner(const std::shared_ptr<MenuControllerPresentationModel>& owner);

    // ---- the model chain below the owner, each observed ----
    std::shared_ptr<model::MainModel> getModel() const { return model_.lock(); }
    void setModel(const std::shared_ptr<model::MainModel>& model);
    virtual void setFromObserverModel(const std::shared_ptr<model::MainModel>& model,
                                      model::Observer* originator, bool notifyView);
    void setForSelfModel(const std::shared_ptr<model::MainModel>& model);
    void setForObservableModel(const std::shared_ptr<model::MainModel>& model,
                               model::Observer* originator);

    // Null when no mediator is set as well as after it is destroyed, so a live main model does not
    // imply a mediator. Lock once into a local variable and test that: a second call may give null
    // where the first did not.
    std::shared_ptr<model::MainMediator> getMediator() const { return mediator_.lock(); }
    void setMediator(const std::shared_ptr<model::MainMediator>& mediator);
    virtual void setFromObserverMediator(const std::shared_ptr<model::MainMediator>& mediator,
                                         model::Observer* originator, bool notifyView);
    void setForSelfMediator(const std::shared_ptr<model::MainMediator>& mediator);

    std::shared_ptr<model::Printer> getPrinter() const { return printer_.lock(); }
    void setPrinter(const std::shared_ptr<model::Printer>& printer);
    virtual void setFromObserverPrinter(const std::shared_ptr<model::Printer>& printer,
                                        model::Observer* originator, bool notifyView);
    void setForSelfPrinter(const std::shared_ptr<model::Printer>& printer);

    std::shared_ptr<model::PrintSetting> getPrintSetting() const { return printSetting_.lock(); }
    void setPrintSetting(const std::shared_ptr<model::PrintSetting>& setting);
    virtual void setFromObserverPrintSetting(const std::shared_ptr<model::PrintSetting>& setting,
                                             model::Observer* originator, bool notifyView);
    void setForSelfPrintSetting(const std::shared_ptr<model::PrintSetting>& setting);

    // ---- the rectangles, observed ----
    std::shared_ptr<RectDoublePresentationModel> getDisplayAreaRect() const {
        // Hands out the menu's own rectangle, not a copy: a caller that changes its values changes
        // them for the menu too. Null until a rectangle is set.
        return m_DisplayAreaRect;
    }
    void setDisplayAreaRect(const std::shared_ptr<RectDoublePresentationModel>& rect);
    void setFromViewModelDisplayAreaRect(const std::shared_ptr<RectDoublePresentationModel>& rect);
    virtual void
    setFromObserverDisplayAreaRect(const std::shared_ptr<RectDoublePresentationModel>& rect,
                                   model::Observer* originator, bool notifyView);
    void setForSelfDisplayAreaRect(const std::shared_ptr<RectDoublePresentationModel>& rect);
    QMK_PM_VIEW_(DisplayAreaRect)

public:
    std::shared_ptr<RectDoublePresentationModel> getDstRect() const { return m_DstRect; }
    void setDstRect(const std::shared_ptr<RectDoublePresentationModel>& rect);
    void setFromViewModelDstRect(const std::shared_ptr<RectDoublePresentationModel>& rect);
    virtual void setFromObserverDstRect(const std::shared_ptr<RectDoublePresentationModel>& rect,
                                        model::Observer* originator, bool notifyView);
    void setForSelfDstRect(const std::shared_ptr<RectDoublePresentationModel>& rect);
    QMK_PM_VIEW_(DstRect)

public:
    // ---- the print setting's lists, converted row by row ----
    PaperSizeList getPrinterPaperSizes() const { return m_PrinterPaperSizes; }
    // These getters return the vector by value but share its rows. With 3 rows in the menu, a
    // push_back on the result makes 4 in the caller's copy and leaves the menu at 3, while a
    // change to one of the rows is seen on both sides.
    PaperSizeList getCustomPaperSizes() const { return m_CustomPaperSizes; }
    PaperSizeList getSlotPaperSizes() const { return m_SlotPaperSizes; }
    PaperSizeList getSlotCustomPaperSizes() const { return m_SlotCustomPaperSizes; }
    PaperSizeList getSelectHistorySlotSizes() const { return m_SelectHistorySlotSizes; }

    // The list the view shows, separate from the five source lists above. The derived menu puts it
    // together from them and its fixed rows, so a row written straight into it is lost at the next
    // rebuild.
    QMK_PM_PROPERTY(PaperSizeList, PaperSizeItems, )
    QMK_PM_FROM_VIEW_MODEL(PaperSizeItems)
    QMK_PM_PROPERTY(std::shared_ptr<PaperSizeDataPresentationModel>, SelectedPaperSize, )
    QMK_PM_FROM_VIEW_MODEL(SelectedPaperSize)
    QMK_PM_PROPERTY(int32_t, TurnDirection, 0)
    QMK_PM_FROM_VIEW_MODEL(TurnDirection)

public:
    // ---- IsInscribe: a change by the user applies to every selected slot ----
    bool getIsInscribe() const { return m_IsInscribe; }
    void setIsInscribe(bool value);
    void setFromViewModelIsInscribe(bool value);
    // With notifyView false the change came from the view itself, which is then not told again.
    // The derived menu overrides this step to tell such a change from one made by the program.
    virtual void setFromObserverIsInscribe(bool value, model::Observer* originator,
                                           bool notifyView);
    // Stores the value and calls no hook. The field is private, so an override has to call this
    // version, or getIsInscribe keeps returning the old value.
    virtual void setForSelfIsInscribe(bool value) { m_IsInscribe = value; }
    QMK_PM_VIEW_(IsInscribe)

public:
    QMK_PM_WINDOW(PaperSizeSettingWindowPresentationModel, PaperSizeSettingWindow)
    QMK_PM_PROPERTY(bool, IsVisible, false)
    QMK_PM_FROM_VIEW_MODEL(IsVisible)
    QMK_PM_PROPERTY(bool, CanSetImageSlotSize, false)
    QMK_PM_FROM_VIEW_MODEL(CanSetImageSlotSize)
    QMK_PM_PROPERTY(bool, CanSwitchInscribe, false)
    QMK_PM_FROM_VIEW_MODEL(CanSwitchInscribe)
    QMK_PM_PROPERTY(bool, CanTrim, false)
    QMK_PM_FROM_VIEW_MODEL(CanTrim)
    QMK_PM_PROPERTY(bool, CanRotate, false)
    QMK_PM_FROM_VIEW_MODEL(CanRotate)
    QMK_PM_PROPERTY(Visibility, AddImageSlotVisibility, 0)
    // The trim and gallery-wrap image-edit windows, made by the factory their
    // library installs (IFloatingMenuEditWindowFactory).
    QMK_PM_WINDOW(WindowPresentationModel, TrimSettingWindow)
    QMK_PM_WINDOW(WindowPresentationModel, GwImageEditWindow)

public:
    Rotate getPreviewUpsideAngle() const { return m_PreviewUpsideAngle; }
    // A bare store: neither onPreviewUpsideAngleChanged nor the view is called from here, so a
    // caller that needs either has to see to it itself.
    void setForSelfPreviewUpsideAngle(Rotate angle) { m_PreviewUpsideAngle = angle; }

    QMK_PM_PROPERTY(bool, SlotSizeSettingVisibility, false)
    QMK_PM_PROPERTY(bool, SwitchInscribeVisibility, false)

public:
    // All observed objects report through this one method. The two rectangles share a type, so the
    // id alone cannot tell them apart; source has to. The spelling of the name is the Observer
    // interface's, and an override spelled otherwise would not compile.
    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

    // ---- commands ----
    void setImageSlotSize() { onSetImageSlotSize(); }
    // Commands take no arguments and return nothing. What a hook works on has to be in the menu's
    // state beforehand, and where a hook is left empty the call does nothing, without a sign to
    // the caller.
    void setImageSlotContent() { onSetImageSlotContent(); }
    void trim() { onTrim(); }
    void rotate() { onRotate(); }
    void openPaperSizeSettingWindow() { onOpenPaperSizeSettingWindow(); }
    void openTrimSettingWindow() { onOpenTrimSettingWindow(); }
    void openGwImageEditWindow() { onOpenGwImageEditWindow(); }

protected:
    // Hooks carry no value, so an override reads the new one through the getter; the field
    // therefore has to be stored before its hook runs. The empty bodies let a derived class
    // override just the ones it needs.
    virtual void onOwnerChanged() {}
    virtual void onModelChanged() {}
    virtual void onMediatorChanged() {}
    virtual void onDisplayAreaRectChanged() {}
    virtual void onDstRectChanged() {}
    virtual void onPrinterChanged() {}
    virtual void onPrintSettingChanged() {}
    virtual void onPrinterPaperSizesChanged() {}
    virtual void onCustomPaperSizesChanged() {}
    virtual void onIsInscribeChanged() {}
    virtual void onPreviewUpsideAngleChanged() {}
    virtual void onSlotPaperSizesChanged() {}
    virtual void onSlotCustomPaperSizesChanged() {}
    virtual void onSelectHistorySlotSizesChanged() {}

    virtual void onSetImageSlotSize() {}
    virtual void onSetImageSlotContent() {}
    virtual void onTrim() {}
    virtual void onRotate() {}
    // Pure, unlike the slot operations above: a derived menu that leaves out one of the open hooks
    // cannot be instantiated.
    virtual void onOpenPaperSizeSettingWindow() = 0;
    virtual void onOpenTrimSettingWindow() = 0;
    virtual void onOpenGwImageEditWindow() = 0;
    // The apply-to-all-selected-slots mode of the slot operations.
    virtual void setForSelfIsApplyAllSelectedImageSlot(bool all) = 0;

private:
    // The hooks of the print setting's lists, then the print setting's own.
    void runPrintSettingHooks();
    // The hooks of a new main model: mediator, print setting, printer, model.
    void runModelHooks();
    // Has to run before runPrintSettingHooks, since the list hooks take no argument and their
    // overrides would otherwise read the previous setting's rows.
    void readPrintSettingLists();

    // Weak, so the menu keeps neither its owner nor the model objects alive and forms no ownership
    // cycle with them. Once one is destroyed its getter returns null by itself.
    std::weak_ptr<MenuControllerPresentationModel> owner_;
    std::weak_ptr<model::MainModel> model_;
    std::weak_ptr<model::MainMediator> mediator_;
    std::weak_ptr<model::Printer> printer_;
    std::weak_ptr<model::PrintSetting> printSetting_;
    // Held strongly, unlike the chain above: a rectangle lives at least as long as the menu refers
    // to it.
    std::shared_ptr<RectDoublePresentationModel> m_DisplayAreaRect;
    std::shared_ptr<RectDoublePresentationModel> m_DstRect;
    // Private, with no setter declared for these five lists, so a derived menu can read them
    // through the getters but not replace them.
    PaperSizeList m_PrinterPaperSizes;
    PaperSizeList m_CustomPaperSizes;
    PaperSizeList m_SlotPaperSizes;
    PaperSizeList m_SlotCustomPaperSizes;
    PaperSizeList m_SelectHistorySlotSizes;
    bool m_IsInscribe = false;
    // Not the same state as the derived menu's rotateType_, which has its own type and getter;
    // setting one leaves the other as it was.
    Rotate m_PreviewUpsideAngle = 0;
    // What the bound objects' announcements do (the source file lists them).
    QMK_PM_RECEIVERS()
};

} // namespace qmk::view_model
