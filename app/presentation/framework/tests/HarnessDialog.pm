# The harness's probe dialog: a window with one shown value, the answer to
# the question it asks.
# The form of a line: cmake/presentation_model_gen.py.

class   HarnessDialogBase  HarnessDialogPresentationModel  WindowPresentationModel  model::Observer
parent  VisualPresentationModel*

value   Answer  int32_t  =0  view
