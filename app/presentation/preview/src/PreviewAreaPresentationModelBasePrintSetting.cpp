/*
 * Follows a chain of model objects, from printer to print setting to input bin and roll paper
 * option, and keeps copies of the values the preview area needs from them. The setForSelf methods
 * store and observe an object, then walk on down the chain without telling anybody. The notify
 * methods tell of values already stored and change no field here. A change therefore takes two
 * steps in a fixed order, store first and tell second, and the receiver table keeps to that order
 * for each announcement.
 */
#include "qmk/presentation/framework/Observing.h"
#include "qmk/presentation/preview/PreviewAreaPresentationModelBase.h"
#include "qmk/presentation/printsettings/PaperSizeDataPresentationModel.h"
#include "qmk/printsettings/InputBin.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/printsettings/RollPaperOption.h"

namespace qmk::view_model {

namespace pid = model::pid;

// ---- Printer and print setting ----

void PreviewAreaPresentationModelBase::setForSelfPrinter(
    const std::shared_ptr<model::Printer>& printer) {
    // A true result has to mean that there is a printer to read, as it is dereferenced straight
    // away. Without one, null goes down the chain, so that no input bin, option or paper size of
    // the former printer stays behind.
    if (Observing::follow(m_Printer, printer, qmkOwnObserver())) {
        setForSelfPrintSetting(printer->getPrintSetting());
    } else {
        setForSelfPrintSetting(nullptr);
    }
}

// A new printer brings its own print setting, so everything that hangs on the setting is told
// first and the printer's hook comes last.
void PreviewAreaPresentationModelBase::notifyPrinterChanged(model::Observer*) {
    notifyPrintSettingChanged(nullptr);
    onPrinterChanged();
}

void PreviewAreaPresentationModelBase::setForSelfPrintSetting(
    const std::shared_ptr<model::PrintSetting>& setting) {
    if (Observing::follow(m_PrintSetting, setting, qmkOwnObserver())) {
        setForSelfCurrentInputBin(setting->getFixedCurrentInputBin());
        m_IsPreviewTypeVisibility = setting->getHasRollPaper();
        setForSelfRollPaperOption(setting->getRollPaperOption());
        m_CurrentPaperSize =
            PaperSizeDataPresentationModel::convert(setting->getCurrentPaperSize());
        m_IsCurrentRotate90Angle = setting->getIsRotate90Angle();
    } else {
        // Resets the same five things that are filled above. A field added to one branch needs its
        // counterpart in the other, or it would keep the value of a setting that is gone.
        setForSelfCurrentInputBin(nullptr);
        m_IsPreviewTypeVisibility = false;
        setForSelfRollPaperOption(nullptr);
        m_CurrentPaperSize = nullptr;
        m_IsCurrentRotate90Angle = false;
    }
}

// Expects setForSelfPrintSetting to have run, so that each hook finds all the fields in their new
// state, whichever hook comes first.
void PreviewAreaPresentationModelBase::notifyPrintSettingChanged(model::Observer*) {
    notifyCanRollPaperPreviewChanged(nullptr);
    onCurrentInputBinChanged();
    notifyIsPreviewTypeVisibilityChanged(nullptr);
    onRollPaperInfoItemsChanged();
    onCurrentRollPaperIndexChanged();
    onRollPaperOptionChanged();
    onCurrentPaperSizeChanged();
    onIsCurrentRotate90AngleChanged();
    onPrintSettingChanged();
}

void PreviewAreaPresentationModelBase::setForSelfCurrentInputBin(
    const std::shared_ptr<model::InputBin>& bin) {
    // The && both guards and decides: with no bin, follow gives false, getIsRollPaper is not
    // called and the flag becomes false. With a bin, the flag is the bin's own answer.
    m_CanRollPaperPreview =
        Observing::follow(m_CurrentInputBin, bin, qmkOwnObserver()) && bin->getIsRollPaper();
}

// Whether roll paper can be previewed depends on the bin, so a change of bin tells of both.
void PreviewAreaPresentationModelBase::notifyCurrentInputBinChanged(model::Observer*) {
    notifyCanRollPaperPreviewChanged(nullptr);
    onCurrentInputBinChanged();
}

// The originator is handed on with the announcement; the callers here pass null, which names
// nobody.
void PreviewAreaPresentationModelBase::notifyCanRollPaperPreviewChanged(
    model::Observer* originator) {
    notifyPropertyChanged(pid::PreviewAreaPresentationModel_CanRollPaperPreview, this, originator);
    onCanRollPaperPreviewChanged();
}

void PreviewAreaPresentationModelBase::notifyIsPreviewTypeVisibilityChanged(
    model::Observer* originator) {
    notifyPropertyChanged(pid::PreviewAreaPresentationModel_IsPreviewTypeVisibility, this,
                          originator);
    onIsPreviewTypeVisibilityChanged();
}

void PreviewAreaPresentationModelBase::setForSelfRollPaperOption(
    const std::shared_ptr<model::RollPaperOption>& option) {
    if (Observing::follow(m_RollPaperOption, option, qmkOwnObserver())) {
        m_RollPaperInfoItems = option->getRollPaperOptions();
        m_CurrentRollPaperIndex = option->getCurrentRollPaperIndex();
    } else {
        m_RollPaperInfoItems.clear();
        // Index 0 goes with an empty list here, so it is a resting value and no proof that there
        // is an item to look up.
        m_CurrentRollPaperIndex = 0;
    }
}

// The list and the index into it are both stored before the first hook runs. When the option
// itself stays and just its list or index changes, the receiver table calls the one matching hook
// instead.
void PreviewAreaPresentationModelBase::notifyRollPaperOptionChanged(model::Observer*) {
    onRollPaperInfoItemsChanged();
    onCurrentRollPaperIndexChanged();
    onRollPaperOptionChanged();
}

// ---- what the printer objects announce ----

bool PreviewAreaPresentationModelBase::receivePrintSettingAnnouncement(model::PropertyId id,
                                                                       model::Observable* source) {
    // clang-format off
    static constexpr detail::PmReceiver<PreviewAreaPresentationModelBase> receivers[] = {
        // The printer, its print setting, input bin and roll paper option.
        QMK_PM_ON_HELD(Printer_PrintSetting, self.getPrinter(), {
            self.setForSelfPrintSetting(holder->getPrintSetting());
            self.notifyPrintSettingChanged(nullptr);
        })
        QMK_PM_ON_HELD(PrintSetting_CurrentPaperSize, self.getPrintSetting(), {
            self.m_CurrentPaperSize =
                PaperSizeDataPresentationModel::convert(holder->getCurrentPaperSize());
            self.onCurrentPaperSizeChanged();
        })
        QMK_PM_ON_HELD(PrintSetting_FixedCurrentInputBin, self.getPrintSetting(), {
            self.setForSelfCurrentInputBin(holder->getFixedCurrentInputBin());
            self.notifyCurrentInputBinChanged(nullptr);
        })
        QMK_PM_ON_HELD(PrintSetting_HasRollPaper, self.getPrintSetting(), {
            self.m_IsPreviewTypeVisibility = holder->getHasRollPaper();
            self.notifyIsPreviewTypeVisibilityChanged(nullptr);
        })
        QMK_PM_ON_HELD(PrintSetting_IsRotate90Angle, self.getPrintSetting(), {
            self.m_IsCurrentRotate90Angle = holder->getIsRotate90Angle();
            self.onIsCurrentRotate90AngleChanged();
        })
        QMK_PM_ON_HELD(PrintSetting_RollPaperOption, self.getPrintSetting(), {
            self.setForSelfRollPaperOption(holder->getRollPaperOption());
            self.notifyRollPaperOptionChanged(nullptr);
        })
        QMK_PM_ON_HELD(InputBin_IsRollPaper, self.getCurrentInputBin(), {
            self.m_CanRollPaperPreview = holder->getIsRollPaper();
            self.notifyCanRollPaperPreviewChanged(nullptr);
        })
        QMK_PM_ON_HELD(RollPaperOption_RollPaperOptions, self.getRollPaperOption(), {
            self.m_RollPaperInfoItems = holder->getRollPaperOptions();
            self.onRollPaperInfoItemsChanged();
        })
        QMK_PM_ON_HELD(RollPaperOption_CurrentRollPaperIndex, self.getRollPaperOption(), {
            self.m_CurrentRollPaperIndex = holder->getCurrentRollPaperIndex();
            self.onCurrentRollPaperIndexChanged();
        })
    };
    // clang-format on
    return detail::receiveBy(receivers, *this, id, source);
}

} // namespace qmk::view_model
