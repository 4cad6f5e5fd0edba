/*
 * Binds the floating menu to a chain of objects: the owning menu controller, its main model, the
 * model's mediator and printer, and the printer's print setting with five size lists. Setters come
 * in layers. The plain one compares and passes on; setFromObserver stores, writes back to the
 * object above where there is one, and runs the hooks; setForSelf stores, observes and re-reads
 * what lies below. Hooks run once the storing is complete, so that they see one consistent state.
 * Announcements from the bound objects enter through recievePropertyChanged, which drops those
 * this object caused.
 */
#include "qmk/presentation/preview/PreviewFloatingMenuPresentationModelBase.h"
#include "qmk/core/document/DocumentDoor.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/printsettings/PaperSizeDataPresentationModel.h"
#include "qmk/presentation/printsettings/PaperSizeSettingWindowPresentationModel.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"

#include "qmk/presentation/framework/Observing.h"
#include "qmk/presentation/preview/MenuControllerPresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(PreviewFloatingMenuPresentationModelBase)

namespace pid = model::pid;

// Stores nothing, so the lists must have been read before. The hooks of the single lists come
// first, and onPrintSettingChanged can count on their work being done.
void PreviewFloatingMenuPresentationModelBase::runPrintSettingHooks() {
    onPrinterPaperSizesChanged();
    onCustomPaperSizesChanged();
    onSlotPaperSizesChanged();
    onSlotCustomPaperSizesChanged();
    onSelectHistorySlotSizesChanged();
    onPrintSettingChanged();
}

// Needs setForSelfModel to have run. onModelChanged comes last, when everything below the model
// has been told of.
void PreviewFloatingMenuPresentationModelBase::runModelHooks() {
    onMediatorChanged();
    runPrintSettingHooks();
    onPrinterChanged();
    onModelChanged();
}

// ---- Owner ----

void PreviewFloatingMenuPresentationModelBase::setOwner(
    const std::shared_ptr<MenuControllerPresentationModel>& owner) {
    // owner_ is a weak pointer, so the menu does not keep its controller alive, and an owner that
    // is gone reads as null here.
    if (owner_.lock() != owner) {
        setFromObserverOwner(owner, qmkOwnObserver(), true);
    }
}

void PreviewFloatingMenuPresentationModelBase::setFromObserverOwner(
    const std::shared_ptr<MenuControllerPresentationModel>& owner, model::Observer*, bool) {
    // Stores model, rectangle and angle in one go without running a hook, so that the first hook
    // below already sees the new owner's values throughout.
    setForSelfOwner(owner);
    notifyForViewModelDisplayAreaRectChanged(true);
    runModelHooks();
    onDisplayAreaRectChanged();
    onPreviewUpsideAngleChanged();
    onOwnerChanged();
}

void PreviewFloatingMenuPresentationModelBase::setForSelfOwner(
    const std::shared_ptr<MenuControllerPresentationModel>& owner) {
    Observing::follow(owner_, owner, qmkOwnObserver());
    if (owner) {
        // The storing form is used and not setFromObserverModel, because the model comes from the
        // owner and need not be written back to it.
        setForSelfModel(owner->getModel());
        setForSelfDisplayAreaRect(owner->getDisplayArea_gunit());
        m_PreviewUpsideAngle = owner->getPreviewUpsideAngle();
    } else {
        // Null goes on down to mediator, printer, print setting and lists, so nothing of the
        // former owner remains.
        setForSelfModel(nullptr);
        setForSelfDisplayAreaRect(nullptr);
        m_PreviewUpsideAngle = 0;
    }
}

// ---- Model, Mediator, Printer, PrintSetting ----

void PreviewFloatingMenuPresentationModelBase::setModel(
    const std::shared_ptr<model::MainModel>& model) {
    // Without this test, setting the same model again would rebuild the size lists and run all the
    // hooks.
    if (model_.lock() != model) {
        setFromObserverModel(model, qmkOwnObserver(), true);
    }
}

void PreviewFloatingMenuPresentationModelBase::setFromObserverModel(
    const std::shared_ptr<model::MainModel>& model, model::Observer*, bool) {
    setForSelfModel(model);
    // The owner is told with this object's observer as originator. When its announcement comes
    // back, recievePropertyChanged knows it by that and drops it; otherwise the model would be
    // read and the hooks run a second time.
    setForObservableModel(model, qmkOwnObserver());
    runModelHooks();
}

void PreviewFloatingMenuPresentationModelBase::setForSelfModel(
    const std::shared_ptr<model::MainModel>& model) {
    Observing::follow(model_, model, qmkOwnObserver());
    // The printer in turn brings its print setting and the size lists. A null model clears them
    // all.
    setForSelfMediator(model ? model->getMediator() : nullptr);
    setForSelfPrinter(model ? model->getPrinter() : nullptr);
}

void PreviewFloatingMenuPresentationModelBase::setForObservableModel(
    const std::shared_ptr<model::MainModel>& model, model::Observer* originator) {
    // With no owner there is nobody to write back to, and the menu just keeps the model for
    // itself.
    if (const auto owner = getOwner()) {
        owner->setFromObserverModel(model, originator, true);
    }
}

void PreviewFloatingMenuPresentationModelBase::setMediator(
    const std::shared_ptr<model::MainMediator>& mediator) {
    if (mediator_.lock() != mediator) {
        setFromObserverMediator(mediator, qmkOwnObserver(), true);
    }
}

void PreviewFloatingMenuPresentationModelBase::setFromObserverMediator(
    const std::shared_ptr<model::MainMediator>& mediator, model::Observer*, bool) {
    setForSelfMediator(mediator);
    // This object reads its mediator from the model, so a mediator set here is written back there;
    // otherwise the next read from the model could bring the former one back.
    if (const auto model = getModel()) {
        model->setFromObserverMediator(mediator, qmkOwnObserver());
    }
    onMediatorChanged();
}

void PreviewFloatingMenuPresentationModelBase::setForSelfMediator(
    const std::shared_ptr<model::MainMediator>& mediator) {
    Observing::follow(mediator_, mediator, qmkOwnObserver());
}

void PreviewFloatingMenuPresentationModelBase::setPrinter(
    const std::shared_ptr<model::Printer>& printer) {
    if (printer_.lock() != printer) {
        setFromObserverPrinter(printer, qmkOwnObserver(), true);
    }
}

void PreviewFloatingMenuPresentationModelBase::setFromObserverPrinter(
    const std::shared_ptr<model::Printer>& printer, model::Observer*, bool) {
    // Takes the printer's print setting along, which is why the print setting hooks run below,
    // ahead of onPrinterChanged.
    setForSelfPrinter(printer);
    if (const auto model = getModel()) {
        model->setFromObserverPrinter(printer, qmkOwnObserver());
    }
    runPrintSettingHooks();
    onPrinterChanged();
}

void PreviewFloatingMenuPresentationModelBase::setForSelfPrinter(
    const std::shared_ptr<model::Printer>& printer) {
    Observing::follow(printer_, printer, qmkOwnObserver());
    setForSelfPrintSetting(printer ? printer->getPrintSetting() : nullptr);
}

void PreviewFloatingMenuPresentationModelBase::setPrintSetting(
    const std::shared_ptr<model::PrintSetting>& setting) {
    if (printSetting_.lock() != setting) {
        setFromObserverPrintSetting(setting, qmkOwnObserver(), true);
    }
}

void PreviewFloatingMenuPresentationModelBase::setFromObserverPrintSetting(
    const std::shared_ptr<model::PrintSetting>& setting, model::Observer*, bool) {
    setForSelfPrintSetting(setting);
    // The same write-back as for the printer, one level down. onPrinterChanged is not called,
    // since the printer itself stays.
    if (const auto printer = getPrinter()) {
        printer->setFromObserverPrintSetting(setting, qmkOwnObserver());
    }
    runPrintSettingHooks();
}

void PreviewFloatingMenuPresentationModelBase::setForSelfPrintSetting(
    const std::shared_ptr<model::PrintSetting>& setting) {
    Observing::follow(printSetting_, setting, qmkOwnObserver());
    // Must come after follow: the lists are read through getPrintSetting, which would otherwise
    // still give the former setting.
    readPrintSettingLists();
}

void PreviewFloatingMenuPresentationModelBase::readPrintSettingLists() {
    const auto setting = getPrintSetting();
    // The lists are emptied and not left as they were, so that sizes of a setting that is gone are
    // not offered.
    if (!setting) {
        m_PrinterPaperSizes.clear();
        m_CustomPaperSizes.clear();
        m_SlotPaperSizes.clear();
        m_SlotCustomPaperSizes.clear();
        m_SelectHistorySlotSizes.clear();
        return;
    }
    // Each list is replaced whole, so a row kept from an earlier read is not to be taken for a
    // member of the new list.
    m_PrinterPaperSizes = PaperSizeDataPresentationModel::convert(setting->getPrinterPaperSizes());
    m_CustomPaperSizes = PaperSizeDataPresentationModel::convert(setting->getCustomPaperSizes());
    m_SlotPaperSizes = PaperSizeDataPresentationModel::convert(setting->getSlotPaperSizes());
    m_SlotCustomPaperSizes =
        PaperSizeDataPresentationModel::convert(setting->getSlotCustomPaperSizes());
    m_SelectHistorySlotSizes =
        PaperSizeDataPresentationModel::convert(setting->getSelectHistorySlotSizes());
}

// ---- the rectangles ----

void PreviewFloatingMenuPresentationModelBase::setDisplayAreaRect(
    const std::shared_ptr<RectDoublePresentationModel>& rect) {
    // Pointers are compared and not coordinates: another object with the same left, top, width and
    // height counts as a change.
    if (m_DisplayAreaRect != rect) {
        setFromObserverDisplayAreaRect(rect, qmkOwnObserver(), true);
    }
}

void PreviewFloatingMenuPresentationModelBase::setFromViewModelDisplayAreaRect(
    const std::shared_ptr<RectDoublePresentationModel>& rect) {
    // No comparison here, and notifyView is false because the view already has the value.
    // onDisplayAreaRectChanged still runs.
    setFromObserverDisplayAreaRect(rect, qmkOwnObserver(), false);
}

void PreviewFloatingMenuPresentationModelBase::setFromObserverDisplayAreaRect(
    const std::shared_ptr<RectDoublePresentationModel>& rect, model::Observer*, bool notifyView) {
    setForSelfDisplayAreaRect(rect);
    notifyForViewModelDisplayAreaRectChanged(notifyView);
    onDisplayAreaRectChanged();
}

void PreviewFloatingMenuPresentationModelBase::setForSelfDisplayAreaRect(
    const std::shared_ptr<RectDoublePresentationModel>& rect) {
    Observing::follow(m_DisplayAreaRect, rect, qmkOwnObserver());
}

void PreviewFloatingMenuPresentationModelBase::setDstRect(
    const std::shared_ptr<RectDoublePresentationModel>& rect) {
    if (m_DstRect != rect) {
        setFromObserverDstRect(rect, qmkOwnObserver(), true);
    }
}

void PreviewFloatingMenuPresentationModelBase::setFromViewModelDstRect(
    const std::shared_ptr<RectDoublePresentationModel>& rect) {
    setFromObserverDstRect(rect, qmkOwnObserver(), false);
}

void PreviewFloatingMenuPresentationModelBase::setFromObserverDstRect(
    const std::shared_ptr<RectDoublePresentationModel>& rect, model::Observer*, bool notifyView) {
    setForSelfDstRect(rect);
    notifyForViewModelDstRectChanged(notifyView);
    onDstRectChanged();
}

// A change of owner leaves this rectangle alone, as it comes from the menu's placement and is not
// read from the controller.
void PreviewFloatingMenuPresentationModelBase::setForSelfDstRect(
    const std::shared_ptr<RectDoublePresentationModel>& rect) {
    Observing::follow(m_DstRect, rect, qmkOwnObserver());
}

// ---- IsInscribe ----

void PreviewFloatingMenuPresentationModelBase::setIsInscribe(bool value) {
    if (m_IsInscribe != value) {
        setFromObserverIsInscribe(value, qmkOwnObserver(), true);
    }
}

void PreviewFloatingMenuPresentationModelBase::setFromViewModelIsInscribe(bool value) {
    // The flag is raised before and lowered after this one change, so the three calls must stay in
    // this order. setIsInscribe, for changes made in code, does not raise it.
    setForSelfIsApplyAllSelectedImageSlot(true);
    setFromObserverIsInscribe(value, qmkOwnObserver(), false);
    setForSelfIsApplyAllSelectedImageSlot(false);
}

void PreviewFloatingMenuPresentationModelBase::setFromObserverIsInscribe(bool value,
                                                                         model::Observer*,
                                                                         bool notifyView) {
    // Stored first, so that the view and the hook find the new value in place.
    setForSelfIsInscribe(value);
    notifyForViewModelIsInscribeChanged(notifyView);
    onIsInscribeChanged();
}

// ---- what the bound objects announce ----

// What the bound objects' announcements do: the main model's, the owning menu
// controller's, the printer's and the print setting's lists of sizes.
// clang-format off
QMK_PM_DEFINE_RECEIVERS(PreviewFloatingMenuPresentationModelBase) = {
    QMK_PM_ON_HELD(MainModel_Mediator, self.getModel(), {
        self.setForSelfMediator(holder->getMediator());
        self.onMediatorChanged();
    })
    QMK_PM_ON_HELD(MainModel_Printer, self.getModel(), {
        self.setForSelfPrinter(holder->getPrinter());
        self.runPrintSettingHooks();
        self.onPrinterChanged();
    })
    QMK_PM_ON_HELD(MenuControllerPresentationModel_DisplayArea_gunit, self.getOwner(), {
        self.setForSelfDisplayAreaRect(holder->getDisplayArea_gunit());
        self.notifyForViewModelDisplayAreaRectChanged(true);
        self.onDisplayAreaRectChanged();
    })
    QMK_PM_ON_HELD(MenuControllerPresentationModel_Model, self.getOwner(), {
        self.setForSelfModel(holder->getModel());
        self.runModelHooks();
    })
    QMK_PM_ON_HELD(MenuControllerPresentationModel_PreviewUpsideAngle, self.getOwner(), {
        self.m_PreviewUpsideAngle = holder->getPreviewUpsideAngle();
        self.onPreviewUpsideAngleChanged();
    })
    QMK_PM_ON_HELD(Printer_PrintSetting, self.getPrinter(), {
        self.setForSelfPrintSetting(holder->getPrintSetting());
        self.runPrintSettingHooks();
    })
    QMK_PM_ON_HELD(PrintSetting_CustomPaperSizes, self.getPrintSetting(), {
        self.m_CustomPaperSizes =
            PaperSizeDataPresentationModel::convert(holder->getCustomPaperSizes());
        self.onCustomPaperSizesChanged();
    })
    QMK_PM_ON_HELD(PrintSetting_PrinterPaperSizes, self.getPrintSetting(), {
        self.m_PrinterPaperSizes =
            PaperSizeDataPresentationModel::convert(holder->getPrinterPaperSizes());
        self.onPrinterPaperSizesChanged();
    })
    QMK_PM_ON_HELD(PrintSetting_SelectHistorySlotSizes, self.getPrintSetting(), {
        self.m_SelectHistorySlotSizes =
            PaperSizeDataPresentationModel::convert(holder->getSelectHistorySlotSizes());
        self.onSelectHistorySlotSizesChanged();
    })
    QMK_PM_ON_HELD(PrintSetting_SlotCustomPaperSizes, self.getPrintSetting(), {
        self.m_SlotCustomPaperSizes =
            PaperSizeDataPresentationModel::convert(holder->getSlotCustomPaperSizes());
        self.onSlotCustomPaperSizesChanged();
    })
    QMK_PM_ON_HELD(PrintSetting_SlotPaperSizes, self.getPrintSetting(), {
        self.m_SlotPaperSizes =
            PaperSizeDataPresentationModel::convert(holder->getSlotPaperSizes());
        self.onSlotPaperSizesChanged();
    })
};
// clang-format on

void PreviewFloatingMenuPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                                      model::Observable* source,
                                                                      model::Observer* originator) {
    // What this object writes to its owner, model or printer can come back as an announcement with
    // its own observer as originator. The setter has stored the value and runs the hooks itself,
    // so acting on the echo would do the work twice.
    if (originator == qmkOwnObserver()) {
        return;
    }
    // The entries above store the new value first and run their hooks second. A changed printer
    // re-reads its print setting and all five lists, whereas a change to one list, such as the
    // slot sizes, replaces that list and runs its one hook.
    QMK_PM_RECEIVE(id, source);
}

} // namespace qmk::view_model
