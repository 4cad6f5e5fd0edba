# The generated part of the registration marks window: mirrors of the copy of
# the registration marks it edits (each user change goes into the copy at
# once, with the window as originator), the style names and labels, and the
# offset with its limits as lengths whose texts the window shows.
# The form of a line: cmake/presentation_model_gen.py.

class       RegistrationMarksWindowPresentationModelBase  RegistrationMarksWindowPresentationModel  WindowPresentationModel  model::Observer
parent      VisualPresentationModel*
# The registration marks dialog: corner, centre and inner corner marks, the
# style of the corner marks, and the offset of the marks as text with its
# unit and allowed range.
viewmodel   QMKRegistrationMarksWindowViewModelBase  QMKWindowViewModel  qmk/ui/viewmodel/QMKWindowViewModel.h

include     qmk/common/Length100mm.h
include     qmk/common/UnitType.h
include     qmk/printjob/RegistrationMarks.h
include     qmk/printjob/RegistrationMarksLength100mm.h
include     string
include     vector
using       Length  model::RegistrationMarksLength100mm

# kind    name                         type                      default / mirrored value / options                            view model key
# The copy the owner hands over: binding it reads the seven mirrors from it.
holder    CopyRegistrationMarks        model::RegistrationMarks  root owned
# The offset and its limits, each observed; a text is taken into the matching
# text value, and a typed offset goes to the offset length, which parses it.
holder    OffsetPositionMinimum        model::Length100mm        root owned
holder    OffsetPositionMaximum        model::Length100mm        root owned
holder    OffsetPosition               model::Length100mm        root owned
value     IsUsingCornerMarks           bool                      =false from=CopyRegistrationMarks.IsUsingCornerMarks view pushed edited             vm=flag:isUsingCornerMarks
value     CornerMarksItems             std::vector<std::string>  view edited                                                   vm=values/std::string:cornerMarksItems
value     CornerMarksTypes             std::vector<int>          from=CopyRegistrationMarks.CornerMarksTypes view pushed edited                      vm=values/int:cornerMarksTypes
value     CurrentCornerMarksTypeIndex  int                       =0 from=CopyRegistrationMarks.CurrentCornerMarksTypeIndex view pushed edited        vm=number/int32_t:currentCornerMarksTypeIndex
value     IsUsingCenterMarks           bool                      =false from=CopyRegistrationMarks.IsUsingCenterMarks view pushed edited             vm=flag:isUsingCenterMarks
value     OffsetPositionUnit           model::UnitType           =static_cast<model::UnitType>(0) from=CopyRegistrationMarks.OffsetPositionUnit view pushed edited  vm=number/int32_t:offsetPositionUnit
value     OffsetPositionUnitStr        std::string               view edited                                                   vm=text:offsetPositionUnitStr
value     OffsetPositionMinimumStr     std::string               from=OffsetPositionMinimum.Text view                          vm=text:offsetPositionMinimumStr:FromModel
value     OffsetPositionMaximumStr     std::string               from=OffsetPositionMaximum.Text view                          vm=text:offsetPositionMaximumStr:FromModel
value     OffsetPositionRangeLabel     std::string               view edited                                                   vm=text:offsetPositionRangeLabel
value     OffsetPositionStr            std::string               from=OffsetPosition.Text view pushed edited                   vm=text:offsetPositionStr
value     NumberOfDecimals             int                       =0 from=CopyRegistrationMarks.NumberOfDecimals view pushed edited                   vm=number/int32_t:numberOfDecimals
value     IsUsingInnerCornerMarks      bool                      =false from=CopyRegistrationMarks.IsUsingInnerCornerMarks view pushed edited        vm=flag:isUsingInnerCornerMarks
value     UsingInnerCornerMarksEnable  bool                      =false view edited                                            vm=flag:usingInnerCornerMarksEnable

command   ok
command   cancel
