# The generated part of the add-favourite window: its model (owned and
# observed), whose name, image file name, print time and comment it mirrors
# both ways, whether OK is offered, the favourite entries the new name is
# checked against and the two length limits the view applies.
# The form of a line: cmake/presentation_model_gen.py.

class       AddFavoriteSettingWindowPresentationModelBase  AddFavoriteSettingWindowPresentationModel  WindowPresentationModel  model::Observer
parent      VisualPresentationModel*
# The add-favourite window over a print history entry: the name and comment
# typed, the entry's image file name and print time, whether OK is offered
# and the longest name (50) and comment (255) allowed.
viewmodel   QMKAddFavoriteSettingWindowViewModelBase  QMKWindowViewModel  qmk/ui/viewmodel/QMKWindowViewModel.h

include     qmk/presentation/framework/DateTimePresentationModel.h
include     qmk/presentation/printerhistory/FavoriteInfoPresentationModel.h
include     qmk/userdata/AddFavoriteWindowManager.h
include     cstdint
include     string
alias       FavoriteInfoPresentationModels  std::vector<std::shared_ptr<FavoriteInfoPresentationModel>>

# kind    name                 type                                         default / mirrored value / options                                              view model key
# The manager is owned and observed; its four values are stored, told to
# the view, handed back to it, then hooked.
holder    AddFavoriteWindowManager  model::AddFavoriteWindowManager  root owned
value     Name                 std::string                                  from=AddFavoriteWindowManager.Name view pushed edited                             vm=text:name
value     ImageFileName        std::string                                  from=AddFavoriteWindowManager.ImgeFileName view pushed                            vm=text:imageFileName:FromModel
value     PrintTime            std::shared_ptr<DateTimePresentationModel>   from=AddFavoriteWindowManager.PrintTime@DateTimePresentationModel view pushed     vm=view/QMKDateTimeViewModel:printTime:FromModel
value     Comment              std::string                                  from=AddFavoriteWindowManager.Comment view pushed edited                          vm=text:comment
value     IsOkEnabled          bool                                         =false view                                                                     vm=flag:isOkEnabled:FromModel
value     CustomFavorites      FavoriteInfoPresentationModels
value     MaxLengthOfName      uint8_t                                      =0 view                                                                         vm=number/uint8_t:maxLengthOfName:FromModel
value     MaxLengthOfComment   uint8_t                                      =0 view                                                                         vm=number/uint8_t:maxLengthOfComment:FromModel
vmdescription  name

command   cancel
command   oK
