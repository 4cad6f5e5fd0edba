# The generated part of an image drawing item's filter: the area drawn
# unfiltered (observed, as it is observable) and the alpha outside it.
# The form of a line: cmake/presentation_model_gen.py.

class       DrawFilterInfoPresentationModelBase  DrawFilterInfoPresentationModel  ObjectPresentationModel  model::Observer
# The filter of a preview image item, read-only: the area inside which the
# image is drawn unchanged and the alpha (0 to 255) of the part outside it,
# in the item's coordinates.
viewmodel   QMKDrawFilterInfoViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/presentation/framework/RectDoublePresentationModel.h
include     cstdint

child   DrawAreaRect             RectDoublePresentationModel              view  vm=view/QMKRectDoubleViewModel:drawAreaRect:FromModel
value   OutsideAlpha             int32_t                                  =0 view  vm=number/int32_t:outsideAlpha:FromModel
