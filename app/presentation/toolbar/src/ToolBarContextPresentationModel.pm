# The tool bar's paging context, its generated half: the layout information
# (default mode) or the gallery-wrap frame set (gallery-wrap mode) it follows,
# held weakly, one at a time; a copy of the seven paging values of each; the
# seven values shown, written from whichever copy changed last (the derived
# class's hooks); and whether page add and delete are shown. Only the shown
# values and the visibility are announced; no view model mirrors the context.
# The form of a line: cmake/presentation_model_gen.py.

class       ToolBarContextPresentationModelBase  ToolBarContextPresentationModel  ObjectPresentationModel  model::Observable  model::Observer
unmirrored
ids         qmk/presentation/toolbar/ToolBarPropertyIds.h

include     qmk/vocabulary/LayoutDefinitions.h
include     cstdint
declare     qmk::model  GWFrameSet LayoutInfo
source      qmk/gallerywrap/GWFrameSet.h
source      qmk/layout/LayoutInfo.h

# kind  name                             type                       default / mirrored value / options
value   IsPageAddEnable                  bool                       =false announced=17400
value   IsPageDeleteEnable               bool                       =false announced=17401
value   PaperOrient                      model::LayoutOrientation   =model::LayoutOrientationPortrait announced=17402
value   IsGotoPreviousPageEnable         bool                       =false announced=17403
value   IsGotoNextPageEnable             bool                       =false announced=17404
value   CurrentPageNum                   uint32_t                   =0 announced=17405
value   TotalPageCount                   uint32_t                   =0 announced=17406
value   IsPageAddDeleteVisibility        bool                       =false announced=17407
# The two sources, held weakly and observed, and the copies of their values.
holder  LayoutInfo                       model::LayoutInfo          root
holder  GwFrameSet                       model::GWFrameSet          root
value   IsGWPageAddEnable                bool                       =false from=GwFrameSet.IsPageAddEnable
value   IsGWPageDeleteEnable             bool                       =false from=GwFrameSet.IsPageDeleteEnable
value   GwPaperOrient                    model::LayoutOrientation   =model::LayoutOrientationPortrait from=GwFrameSet.PaperOrient
value   IsGWGotoPreviousPageEnable       bool                       =false from=GwFrameSet.IsGotoPreviousPageEnable
value   IsGWGotoNextPageEnable           bool                       =false from=GwFrameSet.IsGotoNextPageEnable
value   GwCurrentPageNum                 uint32_t                   =0 from=GwFrameSet.CurrentPageNum
value   GwTotalPageCount                 uint32_t                   =0 from=GwFrameSet.TotalPageCount
value   IsDefaultPageAddEnable           bool                       =false from=LayoutInfo.IsPageAddEnable
value   IsDefaultPageDeleteEnable        bool                       =false from=LayoutInfo.IsPageDeleteEnable
value   DefaultPaperOrient               model::LayoutOrientation   =model::LayoutOrientationPortrait from=LayoutInfo.PaperOrient
value   IsDefaultGotoPreviousPageEnable  bool                       =false from=LayoutInfo.IsGotoPreviousPageEnable
value   IsDefaultGotoNextPageEnable      bool                       =false from=LayoutInfo.IsGotoNextPageEnable
value   DefaultCurrentPageNum            uint32_t                   =0 from=LayoutInfo.CurrentPageNum
value   DefaultTotalPageCount            uint32_t                   =0 from=LayoutInfo.TotalPageCount
