# The generated part of a free-standing line in graphic units. Nothing it
# holds is observed.
# The form of a line: cmake/presentation_model_gen.py.

class       LineDrawDoublePresentationModelBase  LineDrawDoublePresentationModel  ObjectPresentationModel  model::Observer
# An editing-aid line in view points, read-only: its ends, dashes (a length of
# 0 or less draws it solid), colour, width, stacking order and the areas in
# which it is not drawn.
viewmodel   QMKLineDrawDoubleViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h
vminclude   qmk/common/RectValue.h
vminclude   optional
vminclude   vector

include     qmk/presentation/framework/ExcludeAreaInfoPresentationModel.h
include     qmk/presentation/framework/PointDoublePresentationModel.h
include     qmk/presentation/framework/RgbaColorPresentationModel.h
include     cstdint
include     memory

value   StartPoint_gunit         std::shared_ptr<PointDoublePresentationModel> view  vm=view/QMKPointDoubleViewModel:startPoint_gunit:FromModel
value   EndPoint_gunit           std::shared_ptr<PointDoublePresentationModel> view  vm=view/QMKPointDoubleViewModel:endPoint_gunit:FromModel
value   DashLength_gunit         double                                   =0.0 view  vm=number/double:dashLength_gunit:FromModel
value   DashSpace_gunit          double                                   =0.0 view  vm=number/double:dashSpace_gunit:FromModel
value   Stroke                   std::shared_ptr<RgbaColorPresentationModel> view  vm=view/QMKRgbaColorViewModel:stroke:FromModel
value   StrokeThickness          uint32_t                                 =0 view  vm=number/uint32_t:strokeThickness:FromModel
value   ZIndex                   int32_t                                  =0 view  vm=number/int32_t:zIndex:FromModel
value   ExcludeAreas_gunit       std::shared_ptr<ExcludeAreaInfoPresentationModel> view  vm=view/QMKExcludeAreaInfoViewModel:excludeAreas_gunit:FromModel
vmmember    std::optional<std::vector<common::RectValue<double>>> excludeAreasNSRectValues() const;
