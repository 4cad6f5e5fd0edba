# The generated part of the printer entry: one printer as the printer lists
# show it, bound to its printer record (one entry per record), with the
# texts the lists show, the check mark and the not-registered flag. It is
# observable: its mark (and the record it is bound to) reach the dialogs that
# watch it.
# The form of a line: cmake/presentation_model_gen.py.

class       PrinterInfoPresentationModelBase  PrinterInfoPresentationModel  ObjectPresentationModel  model::Observable  model::Observer
ids         qmk/presentation/printerhistory/PrinterHistoryPropertyIds.h
# One entry of a printer list: a printer, the add-printer or delete-printer
# row (printerInfoType 1 and 2) or a separator, whose texts are empty.
viewmodel   QMKPrinterInfoViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/presentation/printerhistory/PrinterInfoType.h
include     qmk/printsettings/PrinterInfo.h
include     string
declare     qmk::view_model  PrinterInfoPresentationModel
source      qmk/presentation/printerhistory/PrinterInfoPresentationModel.h

model       model::PrinterInfo  PrinterInfoPresentationModel  announced=629
value   PrinterId        std::shared_ptr<model::PrinterID>  from=Model.PrinterId
value   Name             std::string       from=Model.Name view edited       vm=text:name
value   DisplayName      std::string       view edited                       vm=text:displayName
value   ConnectionName   std::string       view edited                       vm=text:connectionName
value   PortName         std::string       from=Model.PortName view edited   vm=text:portName
value   IsSeparator      bool              =false view edited                vm=flag:isSeparator
value   PrinterInfoType  PrinterInfoType   =PrinterInfoType::Printer view edited  vm=number/int32_t:printerInfoType
# Every change is announced, also one from the view that keeps the value.
value   IsTarget         bool              =false view edited announced=628  vm=flag:isTarget
value   NotRegistered    bool              =true view edited                 vm=flag:notRegistered
value   SerialNo         std::string       from=Model.SerialNo view edited   vm=text:serialNo
value   PortType         model::PortType   from=Model.PortType view edited   vm=number/int32_t:portType
vmdescription  displayName
