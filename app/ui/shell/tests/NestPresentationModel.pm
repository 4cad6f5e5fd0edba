# A window presentation model that opens a window of its own kind, so that
# dialogs nest as deep as a test likes, and shows a caption.
# The form of a line: cmake/presentation_model_gen.py.

class   NestPresentationModelBase  NestPresentationModel  WindowPresentationModel  model::Observer  IWindowPresentationModelDelegate
parent  VisualPresentationModel*

window  Child    NestPresentationModelBase
value   Caption  std::string                view
