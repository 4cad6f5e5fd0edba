# The add-favourite window as the history window opens it, under a parent
# that only holds it.
# The form of a line: cmake/presentation_model_gen.py.

class   AddFavoriteOwnerBase  AddFavoriteOwnerPresentationModel  WindowPresentationModel  model::Observer  IWindowPresentationModelDelegate
parent  VisualPresentationModel*

include qmk/presentation/printerhistory/AddFavoriteSettingWindowPresentationModel.h

window  AddWindow  AddFavoriteSettingWindowPresentationModel
