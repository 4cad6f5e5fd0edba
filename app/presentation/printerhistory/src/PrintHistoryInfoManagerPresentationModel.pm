# The generated part of the print history's manager: only its bound manager
# (one presentation model per manager through convert); it follows nothing
# and publishes nothing to the view.
# The form of a line: cmake/presentation_model_gen.py.

class       PrintHistoryInfoManagerPresentationModelBase  PrintHistoryInfoManagerPresentationModel  ObjectPresentationModel  model::Observer
unmirrored

include     qmk/userdata/PrintHistoryInfoManager.h
declare     qmk::view_model  PrintHistoryInfoManagerPresentationModel
source      qmk/presentation/printerhistory/PrintHistoryInfoManagerPresentationModel.h

model       model::PrintHistoryInfoManager  PrintHistoryInfoManagerPresentationModel
