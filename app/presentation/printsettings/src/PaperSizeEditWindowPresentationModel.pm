# The paper size edit window's generated half: the name, the width and the
# height of one custom paper size and their allowed limits, each length bound
# to a model length whose text the window mirrors (the user's typing goes to
# the length at once, the length's own re-formatting comes back), the
# unit-dependent input settings, the range texts and the result flag.
# The form of a line: cmake/presentation_model_gen.py.

class       PaperSizeEditWindowPresentationModelBase  PaperSizeEditWindowPresentationModel  WindowPresentationModel  model::Observer
parent      VisualPresentationModel*
# The paper size edit window's keys.
viewmodel   QMKPaperSizeEditWindowViewModelBase  QMKWindowViewModel  qmk/ui/viewmodel/QMKWindowViewModel.h
vmdescription  name

include     qmk/common/Length100mm.h
include     qmk/common/UnitType.h
include     qmk/presentation/printsettings/PaperSizeDataPresentationModel.h
include     cstdint
include     string
alias       PaperSizeRows  std::vector<std::shared_ptr<PaperSizeDataPresentationModel>>

# kind  name                     type                 default / mirrored value / options                 view model key
value   CustomPaperSizes         PaperSizeRows
value   TargetCustomPaperSizeID  std::string
# The bound lengths; each one's text is the value below that mirrors it.
child   Width_100mm              model::Length100mm
child   Height_100mm             model::Length100mm
child   MinWidth_100mm           model::Length100mm
child   MaxWidth_100mm           model::Length100mm
child   MinHeight_100mm          model::Length100mm
child   MaxHeight_100mm          model::Length100mm
value   Name                     std::string          view edited                                         vm=text:name
value   Width                    std::string          from=Width_100mm.Text view pushed edited            vm=text:width
value   Height                   std::string          from=Height_100mm.Text view pushed edited           vm=text:height
value   WidthRange               std::string          view                                                vm=text:widthRange:FromModel
value   HeightRange              std::string          view                                                vm=text:heightRange:FromModel
value   MinWidth                 std::string          from=MinWidth_100mm.Text view pushed                vm=text:minWidth:FromModel
value   MaxWidth                 std::string          from=MaxWidth_100mm.Text view pushed                vm=text:maxWidth:FromModel
value   MinHeight                std::string          from=MinHeight_100mm.Text view pushed               vm=text:minHeight:FromModel
value   MaxHeight                std::string          from=MaxHeight_100mm.Text view pushed               vm=text:maxHeight:FromModel
value   NumberOfDecimals         uint8_t              =0 view                                             vm=number/uint8_t:numberOfDecimals:FromModel
value   MaxLengthOfName          uint8_t              =0 view                                             vm=number/uint8_t:maxLengthOfName:FromModel
value   MaxLengthOfLength        uint8_t              =0 view                                             vm=number/uint8_t:maxLengthOfLength:FromModel
value   UnitType                 model::UnitType      =static_cast<model::UnitType>(0)
value   IsMetric                 bool                 =true view                                          vm=flag:isMetric:FromModel
value   Unit                     std::string          view                                                vm=text:unit:FromModel
value   IsOK                     bool                 =false
value   IncrementConstant        std::string          view                                                vm=text:incrementConstant:FromModel

command ok      empty
command cancel  empty
