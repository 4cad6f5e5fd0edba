# The generated part of a clip area: the rectangle it holds is observed (it
# is observable), but its changes are left to the rectangle's own callbacks.
# The form of a line: cmake/presentation_model_gen.py.

class       ClipAreaInfoPresentationModelBase  ClipAreaInfoPresentationModel  ObjectPresentationModel  model::Observer
# The rectangle a preview rectangle item is clipped to, read-only, in the
# item's coordinates.
viewmodel   QMKClipAreaInfoViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/presentation/framework/RectDoublePresentationModel.h

child   ClipRect                 RectDoublePresentationModel              view  vm=view/QMKRectDoubleViewModel:clipRect:FromModel
