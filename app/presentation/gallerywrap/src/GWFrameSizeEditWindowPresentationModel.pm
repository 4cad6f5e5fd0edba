# The generated part of the frame size edit dialog: the name, the width and
# the height of one custom frame size and their bounds, each length held and
# observed with its text mirrored in a text property (typed text goes to the
# length, the length's own re-formatting comes back), the unit taken over
# from the owning custom frame sizes dialog, the unit-dependent input
# settings, the range texts, the aspect-ratio lock and the result flag.
# The form of a line: cmake/presentation_model_gen.py.

class       GWFrameSizeEditWindowPresentationModelBase  GWFrameSizeEditWindowPresentationModel  WindowPresentationModel  model::Observer
parent      VisualPresentationModel*
# The frame size edit window of the gallery wrap: the name, width and height of
# one custom frame size as typed, the unit chosen, the aspect-ratio lock, and
# the ranges, limits and step the window shows.
viewmodel   QMKGWFrameSizeEditWindowViewModelBase  QMKWindowViewModel  qmk/ui/viewmodel/QMKWindowViewModel.h

include     qmk/common/Length100mm.h
include     qmk/common/UnitType.h
include     qmk/presentation/gallerywrap/GWFrameSizeInfoPresentationModel.h
include     cstdint
include     string
declare     qmk::view_model  GWFrameSizeSettingWindowPresentationModel
alias       GWFrameSizeRows  std::vector<std::shared_ptr<GWFrameSizeInfoPresentationModel>>
source      qmk/presentation/gallerywrap/GWFrameSizeSettingWindowPresentationModel.h
source      qmk/presentation/gallerywrap/GalleryWrapPropertyIds.h

# kind    name                      type                                        default / mirrored value / options          view model key
value     CustomFrameSizes          GWFrameSizeRows
value     TargetCustomFrameSizeID   std::string
# Each length is held and observed; its text is the text value below.
holder    Width_100mm               model::Length100mm                          root owned
holder    Height_100mm              model::Length100mm                          root owned
holder    MinWidth_100mm            model::Length100mm                          root owned
holder    MaxWidth_100mm            model::Length100mm                          root owned
holder    MinHeight_100mm           model::Length100mm                          root owned
holder    MaxHeight_100mm           model::Length100mm                          root owned
value     Name                      std::string                                 view edited                                 vm=text:name
value     Width                     std::string                                 from=Width_100mm.Text view pushed edited    vm=text:width
value     Height                    std::string                                 from=Height_100mm.Text view pushed edited   vm=text:height
value     WidthRange                std::string                                 view                                        vm=text:widthRange:FromModel
value     HeightRange               std::string                                 view                                        vm=text:heightRange:FromModel
value     MinWidth                  std::string                                 from=MinWidth_100mm.Text view pushed        vm=text:minWidth:FromModel
value     MaxWidth                  std::string                                 from=MaxWidth_100mm.Text view pushed        vm=text:maxWidth:FromModel
value     MinHeight                 std::string                                 from=MinHeight_100mm.Text view pushed       vm=text:minHeight:FromModel
value     MaxHeight                 std::string                                 from=MaxHeight_100mm.Text view pushed       vm=text:maxHeight:FromModel
value     NumberOfDecimals          uint8_t                                     =0 view                                     vm=number/uint8_t:numberOfDecimals:FromModel
value     MaxLengthOfName           uint8_t                                     =0 view                                     vm=number/uint8_t:maxLengthOfName:FromModel
value     MaxLengthOfLength         uint8_t                                     =0 view                                     vm=number/uint8_t:maxLengthOfLength:FromModel
value     UnitType                  model::UnitType                             =static_cast<model::UnitType>(0)
value     UseMilimeter              bool                                        =false view edited                          vm=flag:useMilimeter
value     UseInch                   bool                                        =false view edited                          vm=flag:useInch
value     Unit                      std::string                                 view                                        vm=text:unit:FromModel
value     IsAspectRatioFixed        bool                                        =false view edited                          vm=flag:isAspectRatioFixed
value     CanBeAspectRatioFixed     bool                                        =false view                                 vm=flag:canBeAspectRatioFixed:ViewOnly
value     IsOK                      bool                                        =false
value     IncrementConstant         std::string                                 view                                        vm=text:incrementConstant:FromModel
# The custom frame sizes dialog that opened this one: observed, the source
# of the unit (the derived class takes the unit over when it changes).
holder    Owner                     GWFrameSizeSettingWindowPresentationModel   root
field     OwnerUnitType             model::UnitType                             =static_cast<model::UnitType>(0) from=Owner.UnitType

command   ok
command   cancel
