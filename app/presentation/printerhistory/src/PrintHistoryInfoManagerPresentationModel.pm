# The print history's manager: only its bound manager (one presentation
# model per manager through convert); it follows nothing and publishes
# nothing to the view.
# The class is generated whole; the form of a line:
# cmake/presentation_model_gen.py.

class       PrintHistoryInfoManagerPresentationModel  PrintHistoryInfoManagerPresentationModel  ObjectPresentationModel  model::Observer
# Bound to no manager.
create
unmirrored

include     qmk/userdata/PrintHistoryInfoManager.h

model       model::PrintHistoryInfoManager  PrintHistoryInfoManagerPresentationModel
