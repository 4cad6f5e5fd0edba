# The generated part of an image split choice: the bound split's type and
# localised name, and the name of the icon the view shows.
# The form of a line: cmake/presentation_model_gen.py.

class       GWImageSplitInfoPresentationModelBase  GWImageSplitInfoPresentationModel  ObjectPresentationModel  model::Observer
# One way of splitting the image over gallery-wrap frames, with the name of
# its icon among the application's resources. Read-only; generated as one
# class.
viewmodel   QMKGWImageSplitInfoViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/gallerywrap/GWImageSplitInfo.h
include     string
declare     qmk::view_model  GWImageSplitInfoPresentationModel
source      qmk/presentation/gallerywrap/GWImageSplitInfoPresentationModel.h

model       model::GWImageSplitInfo  GWImageSplitInfoPresentationModel
value   Type       model::GWImageSplitType  from=Model.Type
value   Name       std::string              from=Model.Name view  vm=text:name:FromModel
value   IconName   std::string              view                  vm=text:iconName:FromModel
vmdescription  name
