# The generated part of one line of an information list: a label and its
# value, bound to no model.
# The form of a line: cmake/presentation_model_gen.py.

class       ItemContentPresentationModelBase  ItemContentPresentationModel  ObjectPresentationModel  model::Observer
# One line of an information list, read-only: a label and the value shown
# with it (tool tips of the preview's items, the print history's detail
# lists). An empty text is nullopt.
viewmodel   QMKItemContentViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     string

value   Item                     std::string                              view  vm=text:item:FromModel
value   Content                  std::string                              view  vm=text:content:FromModel
