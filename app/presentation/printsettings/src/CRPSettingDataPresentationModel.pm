# The generated part of one image's row of the CRP setting window: the
# bound record's CRP and DRP switches, whether DRP can be used and the
# thumbnail (all written back), and the row's own DRP column title and
# image name (the name of its thumbnail for a screen reader).
# The form of a line: cmake/presentation_model_gen.py.

class       CRPSettingDataPresentationModelBase  CRPSettingDataPresentationModel  ObjectPresentationModel  model::Observer
# The CRP and DRP choice of one image of the CRP setting window, with its
# thumbnail; isDRPHidden is YES while DRP is not possible for the image.
viewmodel   QMKCRPSettingDataViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/color/CRPSettingData.h
include     memory
include     string
declare     qmk::view_model  CRPSettingDataPresentationModel
source      qmk/presentation/printsettings/CRPSettingDataPresentationModel.h

model       model::CRPSettingData  CRPSettingDataPresentationModel
value   IsCRP                    bool                                     from=Model.IsCRP view edited  vm=flag:isCRP
value   IsDRP                    bool                                     from=Model.IsDRP view edited  vm=flag:isDRP
value   CanDRP                   bool                                     from=Model.CanDRP view  vm=hidden/IsDRPHidden:isDRPHidden:FromModel
value   Thumbnail                std::shared_ptr<model::ImageData>        from=Model.Thumbnail view  vm=image:thumbnail
value   DrpTitle                 std::string                              view edited  vm=text:drpTitle
value   Name                     std::string                              view edited  vm=text:name
