# The generated part of an excluded area: a list of rectangles, compared
# object by object and not observed.
# The form of a line: cmake/presentation_model_gen.py.

class       ExcludeAreaInfoPresentationModelBase  ExcludeAreaInfoPresentationModel  ObjectPresentationModel  model::Observer
# The rectangles an editing-aid rectangle or line leaves out when drawn,
# read-only, in list order and in the item's coordinates.
viewmodel   QMKExcludeAreaInfoViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h
vminclude   qmk/common/RectValue.h
vminclude   vector

include     qmk/presentation/framework/RectDoublePresentationModel.h

value   ExcludeRects             std::vector<std::shared_ptr<RectDoublePresentationModel>> view  vm=list/QMKRectDoubleViewModel:excludeRects:FromModel
vmmember    std::vector<common::RectValue<double>> NSRectValues() const;
