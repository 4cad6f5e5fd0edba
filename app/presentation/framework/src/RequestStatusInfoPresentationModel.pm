# The generated half of an image draw's request state as the presentation
# models see it. Only presentation models observe it (the image drawing
# items and the progress item), so it has no user-interface callbacks;
# nothing set here reaches the model.
# The form of a line: cmake/presentation_model_gen.py.

class       RequestStatusInfoPresentationModelBase  RequestStatusInfoPresentationModel  ObjectPresentationModel  model::Observable  model::Observer
ids         qmk/presentation/framework/FrameworkPropertyIds.h
unmirrored

include     qmk/printjob/RequestStatusInfo.h
declare     qmk::view_model  RequestStatusInfoPresentationModel
source      qmk/presentation/framework/RequestStatusInfoPresentationModel.h

# kind  name            type                       default / mirrored value / options
model                   model::RequestStatusInfo  RequestStatusInfoPresentationModel  read-only announced=16000
value   RequestStatus   model::ImageRequestStatus  from=Model.RequestStatus announced=792
