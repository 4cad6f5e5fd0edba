# The generated part of a print history entry: the entry's name, the result
# of the print, the image file name as shown and the print time, read only
# for the user interface. The bound entry (Model) is held weakly; no change
# of it is followed.
# The form of a line: cmake/presentation_model_gen.py.

class       PrintHistoryInfoPresentationModelBase  PrintHistoryInfoPresentationModel  ObjectPresentationModel  model::Observer
# One recorded print in the print history list: its name, the print's
# result (the history's result number), the image file name and the print
# time. Every key changes only through the presentation model.
viewmodel   QMKPrintHistoryInfoViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/presentation/framework/DateTimePresentationModel.h
include     qmk/userdata/PrintHistoryInfo.h
include     cstdint
include     memory
include     string
declare     qmk::view_model  PrintHistoryInfoPresentationModel
source      qmk/presentation/printerhistory/PrintHistoryInfoPresentationModel.h

model       model::PrintHistoryInfo  PrintHistoryInfoPresentationModel
value   Name                     std::string                              view  vm=text:name:FromModel
# The recorded outcome: 0 printed, 1 cancelled, 2 failed, 3 the other.
value   Result                   int32_t                                  =0 view  vm=number/int32_t:result:FromModel
value   ImageFileName            std::string                              view  vm=text:imageFileName:FromModel
value   PrintTime                std::shared_ptr<DateTimePresentationModel> view  vm=view/QMKDateTimeViewModel:printTime:FromModel
vmdescription  name
