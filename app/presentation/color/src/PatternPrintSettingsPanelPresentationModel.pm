# The pattern print settings panel's generated half: the pattern print model
# it shows (held weakly and observed) with its mediator, printer, print
# setting, colour management, pattern print settings and corrections; the
# paper-size rows of the print setting, the pattern kind (colour balance or
# brightness and contrast), the colour-balance direction, the pattern and the
# parameter size with their rows; and the label and enablement of the
# colour-balance choice that the window sets.
#
# Binding the model re-binds every object below it, then calls the callbacks
# of the paper-size and pattern values and runs the hooks in tree order. A
# change of a bound object re-reads what it concerns from the object the
# panel holds; what the panel wrote itself is ignored. The derived class
# writes the user's pattern choices inside one model operation of the
# mediator (nothing at all without one); the user's paper is only kept here
# until the paper-size selection command applies it. Main thread only.
# The form of a line: cmake/presentation_model_gen.py.

class       PatternPrintSettingsPanelPresentationModelBase  PatternPrintSettingsPanelPresentationModel  ViewPresentationModel  model::Observer
parent      VisualPresentationModel*
# The pattern print window's settings panel as the bridge makes it: the
# paper sizes offered and the chosen one, the radio pair of colour balance
# (monochrome tone in a monochrome mode) and contrast with the colour-balance
# choice's label and enablement, and the lists of colour-balance types,
# pattern sizes and parameter sizes with their chosen entries. Writing the
# chosen paper only stores it in the pattern print model's print setting;
# selectedPaperSize applies it.
viewmodel   QMKPatternPrintSettingsPanelViewModel  QMKViewViewModel  qmk/ui/viewmodel/QMKViewViewModel.h

include     qmk/layoutgen/PatternPrintDefinitions.h
include     string
include     vector
declare     qmk::model  ColorManagement CorrectionSettings MainMediator MainModel PatternPrintSettings PrintSetting Printer
declare     qmk::view_model  PaperSizeDataPresentationModel PatternPrintColorBalanceTypePresentationModel PatternPrintParameterSizePresentationModel PatternPrintPatternSizePresentationModel
alias       PaperSizeDataPresentationModels  std::vector<std::shared_ptr<PaperSizeDataPresentationModel>>
alias       PatternPrintColorBalanceTypePresentationModels  std::vector<std::shared_ptr<PatternPrintColorBalanceTypePresentationModel>>
alias       PatternPrintPatternSizePresentationModels  std::vector<std::shared_ptr<PatternPrintPatternSizePresentationModel>>
alias       PatternPrintParameterSizePresentationModels  std::vector<std::shared_ptr<PatternPrintParameterSizePresentationModel>>
source      qmk/color/ColorManagement.h
source      qmk/color/CorrectionSettings.h
source      qmk/core/document/MainModel.h
source      qmk/layoutgen/PatternPrintSettings.h
source      qmk/core/document/DocumentDoor.h
source      qmk/presentation/color/PatternPrintColorBalanceTypePresentationModel.h
source      qmk/presentation/color/PatternPrintParameterSizePresentationModel.h
source      qmk/presentation/color/PatternPrintPatternSizePresentationModel.h
source      qmk/presentation/printsettings/PaperSizeDataPresentationModel.h
source      qmk/printsettings/PrintSetting.h
source      qmk/printsettings/Printer.h

# kind  name                      type                                                            default / mirrored value / options                                                         view model key
# The pattern-print main model; binding it binds the objects below it.
holder  Model                     model::MainModel                                                root
# Runs the model operations and hands out services.
holder  Mediator                  model::MainMediator                                             from=Model.Mediator
holder  Printer                   model::Printer                                                  from=Model.Printer
holder  PrintSetting              model::PrintSetting                                             from=Printer.PrintSetting
# Read for the current colour mode.
holder  ColorManagement           model::ColorManagement                                          from=Model.ColorManagement
holder  PatternPrintSettings      model::PatternPrintSettings                                     from=Model.PatternPrintSettings
# Only observed.
holder  CorrectionSettings        model::CorrectionSettings                                       from=Model.CorrectionSettings
value   PaperSizes                PaperSizeDataPresentationModels                                 from=PrintSetting.AllPaperSizes@PaperSizeDataPresentationModel view                        vm=list/QMKPaperSizeDataViewModel:paperSizes:FromModel
# Not written into the print setting: the paper-size selection command
# applies the paper through the print setting's service.
value   CurrentPaperSize          std::shared_ptr<PaperSizeDataPresentationModel>                 from=PrintSetting.CurrentPaperSize@PaperSizeDataPresentationModel view edited              vm=view/QMKPaperSizeDataViewModel:currentPaperSize
value   ColorBalanceName          std::string                                                     view                                                                                       vm=text:colorBalanceName:FromModel
value   ColorBalanceEnabled       bool                                                            =false view                                                                                vm=flag:colorBalanceEnabled:FromModel
# Correction type 0 and 1 as the two flags, and back (-1: neither): the
# derived class's, which writes them inside a model operation and clears the
# other flag.
value   IsColorBalance            bool                                                            =false from=PatternPrintSettings.CorrectionType@convert:model::PatternPrintCorrectionTypeID view pushed edited  vm=flag:isColorBalance
value   IsContrast                bool                                                            =false from=PatternPrintSettings.CorrectionType@convert:model::PatternPrintCorrectionTypeID view pushed edited  vm=flag:isContrast
value   ColorBalanceTypes         PatternPrintColorBalanceTypePresentationModels                  from=PatternPrintSettings.ColorBalanceTypes@PatternPrintColorBalanceTypePresentationModel view  vm=list/QMKPatternPrintColorBalanceTypeViewModel:colorBalanceTypes:FromModel
value   CurrentColorBalanceType   std::shared_ptr<PatternPrintColorBalanceTypePresentationModel>  from=PatternPrintSettings.ColorBalanceType@PatternPrintColorBalanceTypePresentationModel view pushed edited  vm=view/QMKPatternPrintColorBalanceTypeViewModel:currentColorBalanceType
value   IsColorBalanceTypeEnable  bool                                                            =false view                                                                                vm=flag:isColorBalanceTypeEnable:FromModel
value   PatternSizes              PatternPrintPatternSizePresentationModels                       from=PatternPrintSettings.PatternSizes@PatternPrintPatternSizePresentationModel view       vm=list/QMKPatternPrintPatternSizeViewModel:patternSizes:FromModel
value   CurrentPatternSize        std::shared_ptr<PatternPrintPatternSizePresentationModel>       from=PatternPrintSettings.PatternSize@PatternPrintPatternSizePresentationModel view pushed edited  vm=view/QMKPatternPrintPatternSizeViewModel:currentPatternSize
value   ParameterSizes            PatternPrintParameterSizePresentationModels                     from=PatternPrintSettings.ParameterSizes@PatternPrintParameterSizePresentationModel view   vm=list/QMKPatternPrintParameterSizeViewModel:parameterSizes:FromModel
value   CurrentParameterSize      std::shared_ptr<PatternPrintParameterSizePresentationModel>     from=PatternPrintSettings.ParameterSize@PatternPrintParameterSizePresentationModel view pushed edited  vm=view/QMKPatternPrintParameterSizeViewModel:currentParameterSize

command reset              empty
# The user picked the paper now in CurrentPaperSize.
command selectedPaperSize  empty
