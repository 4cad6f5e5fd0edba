# The generated part of one text of the preview's information strip: the
# text and whether it is shown, bound to no model.
# The form of a line: cmake/presentation_model_gen.py.

class       PreviewInformationItemPresentationModelBase  PreviewInformationItemPresentationModel  ObjectPresentationModel  model::Observer
# One text of the information strip under the preview, read-only: the text
# shown and whether it is hidden (the negation of the presentation model's
# visibility). An empty text is nullopt.
viewmodel   QMKPreviewInformationItemViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     string

value   Content                  std::string                              view  vm=text:content:FromModel
value   IsVisibility             bool                                     =false view  vm=hidden/IsHidden:isHidden:FromModel
