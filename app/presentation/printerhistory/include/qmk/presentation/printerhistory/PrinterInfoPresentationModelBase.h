// The generated part of the printer entry: one printer as the printer lists
// show it, bound to its printer record (one entry per record), with the
// texts the lists show, the check mark and the not-registered flag. It is
// observable: its mark (and the record it is bound to) reach the dialogs that
// watch it.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/printerhistory/PrinterHistoryPropertyIds.h"
#include "qmk/printsettings/PrinterInfo.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qmk::view_model {

class PrinterInfoPresentationModel;

// What an entry of the printer pop-up stands for.
enum class PrinterInfoType : int32_t {
    Printer = 0,
    AddPrinter = 1,
    RemovePrinter = 2,
};

class PrinterInfoPresentationModelBase : public ObjectPresentationModel,
                                         public model::Observable,
                                         public model::Observer {
    QMK_PM_CLASS(PrinterInfoPresentationModelBase, "PrinterInfoPresentationModel")
    QMK_PM_OBSERVABLE_MODEL(model::PrinterInfo, PrinterInfoPresentationModel,
                            PrinterInfoPresentationModel_Model)
    QMK_PM_BOUND_NO_VIEW(std::shared_ptr<model::PrinterID>, PrinterId, PrinterInfo_PrinterId)
    QMK_PM_BOUND(std::string, Name, PrinterInfo_Name)
    QMK_PM_FROM_VIEW_MODEL(Name)
    QMK_PM_PROPERTY(std::string, DisplayName)
    QMK_PM_FROM_VIEW_MODEL(DisplayName)
    QMK_PM_PROPERTY(std::string, ConnectionName)
    QMK_PM_FROM_VIEW_MODEL(ConnectionName)
    QMK_PM_BOUND(std::string, PortName, PrinterInfo_PortName)
    QMK_PM_FROM_VIEW_MODEL(PortName)
    QMK_PM_PROPERTY(bool, IsSeparator, false)
    QMK_PM_FROM_VIEW_MODEL(IsSeparator)
    QMK_PM_PROPERTY(PrinterInfoType, PrinterInfoType, PrinterInfoType::Printer)
    QMK_PM_FROM_VIEW_MODEL(PrinterInfoType)
    // Every change is announced, also one from the view that keeps the value.
    QMK_PM_OBSERVABLE_PROPERTY(bool, IsTarget, PrinterInfoPresentationModel_IsTarget, false)
    QMK_PM_FROM_VIEW_MODEL(IsTarget)
    QMK_PM_PROPERTY(bool, NotRegistered, true)
    QMK_PM_FROM_VIEW_MODEL(NotRegistered)
    QMK_PM_BOUND(std::string, SerialNo, PrinterInfo_SerialNo)
    QMK_PM_FROM_VIEW_MODEL(SerialNo)
    QMK_PM_BOUND(model::PortType, PortType, PrinterInfo_PortType)
    QMK_PM_FROM_VIEW_MODEL(PortType)
};

} // namespace qmk::view_model
