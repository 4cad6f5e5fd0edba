# The generated part of the information strip under the preview: the item
# at its left and the item at its right, compared by identity. The view
# only shows them; the preview area hands new items over, and each is
# announced.
# The form of a line: cmake/presentation_model_gen.py.

class       PreviewInformationAreaPresentationModelBase  PreviewInformationAreaPresentationModel  ViewPresentationModel  model::Observable  model::Observer
parent      VisualPresentationModel*
ids         qmk/presentation/preview/PreviewPropertyIds.h
# The information strip under the preview, read-only: the item at its right
# and the item at its left, each the view model attached to the item's
# presentation model. Observers of a side see both a new item handed over
# and, through the item's own keys, a change inside it.
viewmodel   QMKPreviewInformationAreaViewModel  QMKViewViewModel  qmk/ui/viewmodel/QMKViewViewModel.h

include     qmk/presentation/preview/PreviewInformationItemPresentationModel.h

# kind    name               type                                                     options                 view model key
value     RightContentItem   std::shared_ptr<PreviewInformationItemPresentationModel>  view announced=16301   vm=view/QMKPreviewInformationItemViewModel:rightContentItem:FromModel
value     LeftContentItem    std::shared_ptr<PreviewInformationItemPresentationModel>  view announced=16300   vm=view/QMKPreviewInformationItemViewModel:leftContentItem:FromModel
