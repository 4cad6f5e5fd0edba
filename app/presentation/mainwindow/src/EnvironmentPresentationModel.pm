# The generated part of the environment presentation model: the language
# type, the language identifier and the unit of the model environment, each
# following the environment and pushed into it when the user interface
# changes it.
# The form of a line: cmake/presentation_model_gen.py.

class       EnvironmentPresentationModelBase  EnvironmentPresentationModel  ObjectPresentationModel  model::Observer
# The generated part of the environment's view model: the current language
# type, the language identifier and the unit, read-only mirrors of the
# application's environment (the user interface only reads them).
viewmodel   QMKEnvironmentViewModelBase  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/common/Environment.h
include     string
declare     qmk::view_model  EnvironmentPresentationModel
source      qmk/presentation/mainwindow/EnvironmentPresentationModel.h

model       model::Environment  EnvironmentPresentationModel
value   CurrentLanguageType      model::LanguageType                      from=Model.CurrentLanguageType view  vm=number/int32_t:currentLanguageType:FromModel
value   CurrentLanguageID        std::string                              from=Model.CurrentLanguageID view  vm=text:currentLanguageID:FromModel
value   CurrentUnitType          model::UnitType                          from=Model.CurrentUnitType view  vm=number/int32_t:currentUnitType:FromModel
