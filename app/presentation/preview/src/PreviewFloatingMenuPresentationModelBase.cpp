#include "qmk/presentation/preview/PreviewFloatingMenuPresentationModelBase.h"
#include "qmk/core/MainMediator.h"
#include "qmk/core/MainModel.h"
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

void PreviewFloatingMenuPresentationModelBase::runPrintSettingHooks() {
    onPrinterPaperSizesChanged();
    onCustomPaperSizesChanged();
    onSlotPaperSizesChanged();
    onSlotCustomPaperSizesChanged();
    onSelectHistorySlotSizesChanged();
    onPrintSettingChanged();
}

void PreviewFloatingMenuPresentationModelBase::runModelHooks() {
    onMediatorChanged();
    runPrintSettingHooks();
    onPrinterChanged();
    onModelChanged();
}

// ---- Owner ----

void PreviewFloatingMenuPresentationModelBase::setOwner(
    const std::shared_ptr<MenuControllerPresentationModel>& owner) {
    if (owner_.lock() != owner) {
        setFromObserverOwner(owner, qmkOwnObserver(), true);
    }
}

void PreviewFloatingMenuPresentationModelBase::setFromObserverOwner(
    const std::shared_ptr<MenuControllerPresentationModel>& owner, model::Observer*, bool) {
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
        setForSelfModel(owner->getModel());
        setForSelfDisplayAreaRect(owner->getDisplayArea_gunit());
        m_PreviewUpsideAngle = owner->getPreviewUpsideAngle();
    } else {
        setForSelfModel(nullptr);
        setForSelfDisplayAreaRect(nullptr);
        m_PreviewUpsideAngle = 0;
    }
}

// ---- Model, Mediator, Printer, PrintSetting ----

void PreviewFloatingMenuPresentationModelBase::setModel(
    const std::shared_ptr<model::MainModel>& model) {
    if (model_.lock() != model) {
        setFromObserverModel(model, qmkOwnObserver(), true);
    }
}

void PreviewFloatingMenuPresentationModelBase::setFromObserverModel(
    const std::shared_ptr<model::MainModel>& model, model::Observer*, bool) {
    setForSelfModel(model);
    setForObservableModel(model, qmkOwnObserver());
    runModelHooks();
}

void PreviewFloatingMenuPresentationModelBase::setForSelfModel(
    const std::shared_ptr<model::MainModel>& model) {
    Observing::follow(model_, model, qmkOwnObserver());
    setForSelfMediator(model ? model->getMediator() : nullptr);
    setForSelfPrinter(model ? model->getPrinter() : nullptr);
}

void PreviewFloatingMenuPresentationModelBase::setForObservableModel(
    const std::shared_ptr<model::MainModel>& model, model::Observer* originator) {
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
    if (const auto printer = getPrinter()) {
        printer->setFromObserverPrintSetting(setting, qmkOwnObserver());
    }
    runPrintSettingHooks();
}

void PreviewFloatingMenuPresentationModelBase::setForSelfPrintSetting(
    const std::shared_ptr<model::PrintSetting>& setting) {
    Observing::follow(printSetting_, setting, qmkOwnObserver());
    readPrintSettingLists();
}

void PreviewFloatingMenuPresentationModelBase::readPrintSettingLists() {
    const auto setting = getPrintSetting();
    if (!setting) {
        m_PrinterPaperSizes.clear();
        m_CustomPaperSizes.clear();
        m_SlotPaperSizes.clear();
        m_SlotCustomPaperSizes.clear();
        m_SelectHistorySlotSizes.clear();
        return;
    }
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
    if (m_DisplayAreaRect != rect) {
        setFromObserverDisplayAreaRect(rect, qmkOwnObserver(), true);
    }
}

void PreviewFloatingMenuPresentationModelBase::setFromViewModelDisplayAreaRect(
    const std::shared_ptr<RectDoublePresentationModel>& rect) {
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
    setForSelfIsApplyAllSelectedImageSlot(true);
    setFromObserverIsInscribe(value, qmkOwnObserver(), false);
    setForSelfIsApplyAllSelectedImageSlot(false);
}

void PreviewFloatingMenuPresentationModelBase::setFromObserverIsInscribe(bool value,
                                                                         model::Observer*,
                                                                         bool notifyView) {
    setForSelfIsInscribe(value);
    notifyForViewModelIsInscribeChanged(notifyView);
    onIsInscribeChanged();
}

// ---- what the bound objects announce ----

void PreviewFloatingMenuPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                                      model::Observable*,
                                                                      model::Observer* originator) {
    if (originator == qmkOwnObserver()) {
        return;
    }
    if (id == pid::MainModel_Mediator) {
        if (const auto model = getModel()) {
            setForSelfMediator(model->getMediator());
            onMediatorChanged();
        }
    } else if (id == pid::MainModel_Printer) {
        if (const auto model = getModel()) {
            setForSelfPrinter(model->getPrinter());
            runPrintSettingHooks();
            onPrinterChanged();
        }
    } else if (id == pid::MenuControllerPresentationModel_DisplayArea_gunit) {
        if (const auto owner = getOwner()) {
            setForSelfDisplayAreaRect(owner->getDisplayArea_gunit());
            notifyForViewModelDisplayAreaRectChanged(true);
            onDisplayAreaRectChanged();
        }
    } else if (id == pid::MenuControllerPresentationModel_Model) {
        if (const auto owner = getOwner()) {
            setForSelfModel(owner->getModel());
            runModelHooks();
        }
    } else if (id == pid::MenuControllerPresentationModel_PreviewUpsideAngle) {
        if (const auto owner = getOwner()) {
            m_PreviewUpsideAngle = owner->getPreviewUpsideAngle();
            onPreviewUpsideAngleChanged();
        }
    } else if (id == pid::Printer_PrintSetting) {
        if (const auto printer = getPrinter()) {
            setForSelfPrintSetting(printer->getPrintSetting());
            runPrintSettingHooks();
        }
    } else if (const auto setting = getPrintSetting()) {
        if (id == pid::PrintSetting_CustomPaperSizes) {
            m_CustomPaperSizes =
                PaperSizeDataPresentationModel::convert(setting->getCustomPaperSizes());
            onCustomPaperSizesChanged();
        } else if (id == pid::PrintSetting_PrinterPaperSizes) {
            m_PrinterPaperSizes =
                PaperSizeDataPresentationModel::convert(setting->getPrinterPaperSizes());
            onPrinterPaperSizesChanged();
        } else if (id == pid::PrintSetting_SelectHistorySlotSizes) {
            m_SelectHistorySlotSizes =
                PaperSizeDataPresentationModel::convert(setting->getSelectHistorySlotSizes());
            onSelectHistorySlotSizesChanged();
        } else if (id == pid::PrintSetting_SlotCustomPaperSizes) {
            m_SlotCustomPaperSizes =
                PaperSizeDataPresentationModel::convert(setting->getSlotCustomPaperSizes());
            onSlotCustomPaperSizesChanged();
        } else if (id == pid::PrintSetting_SlotPaperSizes) {
            m_SlotPaperSizes =
                PaperSizeDataPresentationModel::convert(setting->getSlotPaperSizes());
            onSlotPaperSizesChanged();
        }
    }
}

} // namespace qmk::view_model
