# The footer area's generated half: the layout information or the
# gallery-wrap frame set it follows (held weakly, one at a time), whether
# either can be printed, and IsPrintEnable, the only value it announces. No
# view model mirrors it; only the main window reads it.
# The form of a line: cmake/presentation_model_gen.py.

class       FooterAreaContextPresentationModelBase  FooterAreaContextPresentationModel  ObjectPresentationModel  model::Observable  model::Observer
unmirrored
ids         qmk/presentation/mainwindow/MainWindowPropertyIds.h

declare     qmk::model  GWFrameSet LayoutInfo
source      qmk/gallerywrap/GWFrameSet.h
source      qmk/layout/LayoutInfo.h

# kind  name                   type               default / mirrored value / options
holder  LayoutInfo             model::LayoutInfo  root
holder  GwFrameSet             model::GWFrameSet  root
value   IsPrintEnable          bool               =false announced=129
value   IsDefaultPrintEnable   bool               =false from=LayoutInfo.IsExistEffectivePage
value   IsGWPrintEnable        bool               =false from=GwFrameSet.IsExistEffectiveFrame
