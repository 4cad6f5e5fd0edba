# The generated part of the affine transform presentation model: the four
# matrix elements, the two offsets and the quarter-turn type, stored here
# and followed by the user interface. It follows no model.
# The form of a line: cmake/presentation_model_gen.py.

class       AffineTransformPresentationModelBase  AffineTransformPresentationModel  ObjectPresentationModel  model::Observer
# The generated part of the affine transform's view model: the four matrix
# elements and the two offsets, which the user interface may write, and the
# quarter turn, which only the presentation model changes.
viewmodel   QMKAffineTransformViewModelBase  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/common/AffineTransformRotateType.h

value   M11                      double                                   =1.0 view edited  vm=number/double:m11
value   M12                      double                                   =0.0 view edited  vm=number/double:m12
value   M21                      double                                   =0.0 view edited  vm=number/double:m21
value   M22                      double                                   =1.0 view edited  vm=number/double:m22
value   OffsetX                  double                                   =0.0 view edited  vm=number/double:offsetX
value   OffsetY                  double                                   =0.0 view edited  vm=number/double:offsetY
value   Rotate                   common::AffineTransformRotateType        =common::AffineTransformRotateType::Rotate0 view  vm=number/int32_t:rotate:FromModel
