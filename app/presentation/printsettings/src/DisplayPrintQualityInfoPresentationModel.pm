# The generated part of a row of the print quality menu: its kind, its text
# and the printer quality it stands for (-1 for rows that are no quality).
# The form of a line: cmake/presentation_model_gen.py.

class       DisplayPrintQualityInfoPresentationModelBase  DisplayPrintQualityInfoPresentationModel  ObjectPresentationModel  model::Observer
# One row of the print settings area's print-quality menu: a printer
# quality, the custom-quality row, the row that opens the custom quality
# settings or the finest-quality row (type, as DisplayQualityType's number).
viewmodel   QMKDisplayPrintQualityInfoViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/presentation/printsettings/DisplayQualityType.h
include     dp/PrintSettingEnums.h
include     string

value   Type                     DisplayQualityType                       =DisplayQualityType::Quality view edited  vm=number/int32_t:type
value   Name                     std::string                              view edited  vm=text:name
value   Id                       dp::PrintQuality                         =static_cast<dp::PrintQuality>(0)
vmdescription  name
