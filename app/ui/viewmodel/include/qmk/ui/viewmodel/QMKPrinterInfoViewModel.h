// One entry of a printer list: a printer, the add-printer or delete-printer
// row (printerInfoType 1 and 2) or a separator, whose texts are empty.
#pragma once

#include "qmk/presentation/printerhistory/PrinterInfoPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKPrinterInfoViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKPrinterInfoViewModel, view_model::PrinterInfoPresentationModelBase)
    QMK_VM_TEXT(name, Name, Both)
    QMK_VM_TEXT(displayName, DisplayName, Both)
    QMK_VM_TEXT(connectionName, ConnectionName, Both)
    QMK_VM_TEXT(portName, PortName, Both)
    QMK_VM_FLAG(isSeparator, IsSeparator, Both)
    QMK_VM_NUMBER(int32_t, printerInfoType, PrinterInfoType, Both)
    QMK_VM_FLAG(isTarget, IsTarget, Both)
    QMK_VM_FLAG(notRegistered, NotRegistered, Both)
    QMK_VM_TEXT(serialNo, SerialNo, Both)
    QMK_VM_NUMBER(int32_t, portType, PortType, Both)
    QMK_VM_DESCRIPTION(displayName)
};

} // namespace qmk::ui
