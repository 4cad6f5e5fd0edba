# The generated part of a frame thickness choice: the bound thickness's id,
# length and custom flag, and its display name, which the entry makes and
# writes back into the thickness.
# The form of a line: cmake/presentation_model_gen.py.

class       GWFrameThicknessInfoPresentationModelBase  GWFrameThicknessInfoPresentationModel  ObjectPresentationModel  model::Observer
# One gallery-wrap frame thickness choice: a preset or the custom choice.
# Read-only; generated as one class.
viewmodel   QMKGWFrameThicknessInfoViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/gallerywrap/GWFrameThicknessInfo.h
include     qmk/presentation/framework/Length100mmPresentationModel.h
include     string
declare     qmk::view_model  GWFrameThicknessInfoPresentationModel
source      qmk/presentation/gallerywrap/GWFrameThicknessInfoPresentationModel.h

model       model::GWFrameThicknessInfo  GWFrameThicknessInfoPresentationModel
value   Id                model::GWFrameThicknessID                       from=Model.Id
value   DisplayName       std::string                                     from=Model.DisplayName view  vm=text:displayName:FromModel
value   Thickness_100mm   std::shared_ptr<Length100mmPresentationModel>   from=Model.Thickness_100mm@Length100mmPresentationModel
value   IsCustom          bool                                            =false from=Model.IsCustom view  vm=flag:isCustom:FromModel
vmdescription  displayName
