# The generated part of the print progress window: the print mediator it
# holds and observes, the page counters and progress value mirrored from it
# (and handed back to it), and the copies line and contrast-reproduction note
# the owner sets.
# The form of a line: cmake/presentation_model_gen.py.

class       PrintProgressWindowPresentationModelBase  PrintProgressWindowPresentationModel  WindowPresentationModel  model::Observer
parent      VisualPresentationModel*
# The print progress window's mirrored keys: the page being printed, the
# page count and the progress value as the print reports them, the number of
# copies with its line hidden for a single copy, and whether the
# contrast-reproduction note is hidden; the command that stops the print.
viewmodel   QMKPrintProgressWindowViewModelBase  QMKWindowViewModel  qmk/ui/viewmodel/QMKWindowViewModel.h

include     cstdint
declare     qmk::model  PrintMediator
source      qmk/printjob/PrintMediator.h

# kind    name                        type       default / mirrored value / options                                   view model key
# The mediator is owned: the window keeps the print's model alive.
holder    Mediator                    model::PrintMediator  root owned
value     CurrentPageNumber           int32_t    =0 from=Mediator.CurrentPageNumber view pushed edited                  vm=number/int32_t:currentPageNumber
value     MaxPageNumber               uint32_t   =0 from=Mediator.TotalPageCount view pushed edited                     vm=number/uint32_t:maxPageNumber
value     CurrentPrintProgressValue   uint8_t    =0 from=Mediator.CurrentPrintProgressValue view pushed edited          vm=number/uint8_t:currentPrintProgressValue
value     CopiesNumber                uint32_t   =0 view                                                              vm=number/uint32_t:copiesNumber:FromModel
value     CopiesVisibility            bool       =false view                                                          vm=hidden/IsCopiesHidden:isCopiesHidden:FromModel
value     CrpMessageVisibility        bool       =false view                                                          vm=hidden/IsCrpMessageHidden:isCrpMessageHidden:FromModel

command   stopPrint
