# The layout settings area's generated half: every value the area shows, the
# values it writes back, the three dialogs it is the delegate of, the context,
# visibility settings and state handler it holds, the commands, and the chain
# of objects it finds through its owner (main window → preview; main model →
# mediator, printer → print setting, layout → page, slot, setting and
# registered layouts, layout category, gallery wrap → frame setting).
# The form of a line: cmake/presentation_model_gen.py.

class       LayoutSettingsAreaPresentationModelBase  LayoutSettingsAreaPresentationModel  ViewPresentationModel  model::Observable  model::Observer  IWindowPresentationModelDelegate
parent      VisualPresentationModel*
ids         qmk/presentation/layout/LayoutSettingsPropertyIds.h
self        LayoutSettingsAreaPresentationModel
# The layout settings area's keys; the view model adds the layout list's
# refresh and the continuous-change pairs.
viewmodel   QMKLayoutSettingsAreaViewModelBase  QMKViewViewModel  qmk/ui/viewmodel/QMKViewViewModel.h

include     qmk/vocabulary/LayoutDefinitions.h
include     cstdint
include     memory
include     string
include     vector
declare     qmk::model  GWFrameSetting GalleryWrap ImageSlotInfo Layout LayoutCategoryType LayoutInfo LayoutSetting Length100mm MainMediator MainModel Margin PrintSetting Printer Rect RegisterLayoutInfo
declare     qmk::view_model  ILayoutSettingsAreaMainWindow ILayoutSettingsAreaOwner ILayoutSettingsAreaPreviewArea TypeInfoPresentationModel
declare     qmk::view_model  CenterAlignmentPresentationModel IndexLayoutSettingsWindowPresentationModel LayoutRegisterWindowPresentationModel LayoutSettingsAreaPresentationModel LayoutSettingsAreaStateHandlerPresentationModel LayoutSettingsAreaVisibilityPresentationModel LayoutSettingsContextPresentationModel LayoutTypeInfoPresentationModel MarginAlignmentPresentationModel MarginLength100mmPresentationModel MarginPresentationModel PositionTypePresentationModel RectLength100mmPresentationModel RectPresentationModel RegistrationMarksWindowPresentationModel
using       LayoutTypeItems       std::vector<std::shared_ptr<LayoutTypeInfoPresentationModel>>
using       MarginAlignmentItems  std::vector<std::shared_ptr<MarginAlignmentPresentationModel>>
using       PositionTypeItems     std::vector<std::shared_ptr<PositionTypePresentationModel>>
using       CenterAlignmentItems  std::vector<std::shared_ptr<CenterAlignmentPresentationModel>>
source      qmk/common/Length100mm.h
source      qmk/common/Margin.h
source      qmk/common/Rect.h
source      qmk/core/document/DocumentDoor.h
source      qmk/core/document/MainModel.h
source      qmk/gallerywrap/GWFrameSetting.h
source      qmk/gallerywrap/GalleryWrap.h
source      qmk/layout/ImageSlotInfo.h
source      qmk/layout/Layout.h
source      qmk/layout/LayoutCategoryType.h
source      qmk/layout/LayoutInfo.h
source      qmk/layout/LayoutSetting.h
source      qmk/layout/RegisterLayoutInfo.h
source      qmk/presentation/framework/Observing.h
source      qmk/presentation/framework/TypeInfoPresentationModel.h
source      qmk/presentation/layout/ILayoutSettingsAreaMainWindow.h
source      qmk/presentation/layout/ILayoutSettingsAreaOwner.h
source      qmk/presentation/layout/ILayoutSettingsAreaPreviewArea.h
source      qmk/printsettings/PrintSetting.h
source      qmk/printsettings/Printer.h
source      qmk/presentation/framework/MarginLength100mmPresentationModel.h
source      qmk/presentation/framework/MarginPresentationModel.h
source      qmk/presentation/framework/RectLength100mmPresentationModel.h
source      qmk/presentation/framework/RectPresentationModel.h
source      qmk/presentation/layout/CenterAlignmentPresentationModel.h
source      qmk/presentation/layout/IndexLayoutSettingsWindowPresentationModel.h
source      qmk/presentation/layout/LayoutRegisterWindowPresentationModel.h
source      qmk/presentation/layout/LayoutSettingsAreaPresentationModel.h
source      qmk/presentation/layout/LayoutSettingsAreaStateHandlerPresentationModel.h
source      qmk/presentation/layout/LayoutSettingsAreaVisibilityPresentationModel.h
source      qmk/presentation/layout/LayoutSettingsContextPresentationModel.h
source      qmk/presentation/layout/LayoutTypeInfoPresentationModel.h
source      qmk/presentation/layout/MarginAlignmentPresentationModel.h
source      qmk/presentation/layout/PositionTypePresentationModel.h
source      qmk/presentation/layout/RegistrationMarksWindowPresentationModel.h

# The chain found through the owner, each link held weakly and observed.
# What hangs on a link (the links and values below naming it in from=) is
# read in the order of the lines; then the callbacks of the shown values in
# tree order, then each item's notify in line order, a link's own hook after
# everything hanging on it. The owner, the main window and the preview
# announce under identifiers they name at run time.
chain   Owner                       ILayoutSettingsAreaOwner        root observer-set nested announced=16701
chain   MainWindow                  ILayoutSettingsAreaMainWindow   from=Owner.getAreaOwnerMainWindow() runtime-id=AreaOwnerOwnerChangedId
chain   PreviewArea                 ILayoutSettingsAreaPreviewArea  from=MainWindow.getAreaPreviewArea() runtime-id=AreaMainWindowPreviewAreaChangedId
# In quarter turns.
field   PreviewUpsideAngle          int32_t                         =0 from=PreviewArea.getAreaPreviewUpsideAngle() runtime-id=AreaPreviewUpsideAngleChangedId
chain   Model                       model::MainModel                from=Owner.getAreaOwnerModel() runtime-id=AreaOwnerModelChangedId announced=16702
chain   Mediator                    model::MainMediator             from=Model.Mediator
chain   Printer                     model::Printer                  from=Model.Printer
chain   PrintSetting                model::PrintSetting             from=Printer.PrintSetting
# Set by hand, the layout is handed to the main model.
chain   Layout                      model::Layout                   from=Model.Layout pushed
chain   CurrentLayoutInfo           model::LayoutInfo               from=Layout.CurrentLayoutInfo
chain   CurrentImageSlotInfo        model::ImageSlotInfo            from=CurrentLayoutInfo.CurrentImageSlotInfo
chain   CurrentImageRect_100mm      model::Rect                     from=CurrentImageSlotInfo.Rect_100mm
chain   Setting                     model::LayoutSetting            from=Layout.Setting
chain   RegisterLayoutInfo          model::RegisterLayoutInfo       from=Layout.RegisterLayoutInfo
chain   LayoutCategoryType          model::LayoutCategoryType       from=Model.LayoutCategoryType
field   CurrentLayoutCategoryType   std::shared_ptr<TypeInfoPresentationModel>  from=LayoutCategoryType.CurrentLayoutCategoryType@TypeInfoPresentationModel
chain   GalleryWrap                 model::GalleryWrap              from=Model.GalleryWrap
chain   FrameSetting                model::GWFrameSetting           from=GalleryWrap.FrameSetting

# kind  name                          type                                                default / options                              view model key
value   IsExpanded                    bool                                                =false view announced=16703 edited             vm=flag:isExpanded
value   RegisteredPresetLayoutTypes   LayoutTypeItems                                     from=Setting.RegisteredPresetLayoutTypes@LayoutTypeInfoPresentationModel pushed
value   RegisteredCustomLayoutTypes   LayoutTypeItems                                     from=RegisterLayoutInfo.RegisteredCustomLayoutTypes@LayoutTypeInfoPresentationModel pushed
value   CustomLayoutTypeInfo          std::shared_ptr<LayoutTypeInfoPresentationModel>    from=Layout.CustomLayoutTypeInfo@LayoutTypeInfoPresentationModel pushed
value   CurrentLayoutTypeInfo         std::shared_ptr<LayoutTypeInfoPresentationModel>    from=Layout.CurrentLayoutTypeInfo@LayoutTypeInfoPresentationModel view written edited  vm=view/QMKLayoutTypeInfoViewModel:currentLayoutTypeInfo
value   RegisteredLayoutTypeItems     LayoutTypeItems                                     view edited                                    vm=list/QMKLayoutTypeInfoViewModel:registeredLayoutTypeItems
# The dialogs' view models, of whatever window class their presentation
# models were given.
window  LayoutRegisterWindow          LayoutRegisterWindowPresentationModel                                                              vm=view/QMKWindowViewModel:layoutRegisterWindow
window  IndexLayoutSettingsWindow     IndexLayoutSettingsWindowPresentationModel                                                         vm=view/QMKWindowViewModel:indexLayoutSettingsWindow
window  RegistrationMarksWindow       RegistrationMarksWindowPresentationModel                                                           vm=view/QMKWindowViewModel:registrationMarksWindow
value   MarginAlignments              MarginAlignmentItems                                from=Setting.MarginAlignments@MarginAlignmentPresentationModel view pushed edited  vm=list/QMKMarginAlignmentViewModel:marginAlignments
value   CurrentMarginAlignment        std::shared_ptr<MarginAlignmentPresentationModel>   from=Setting.CurrentMarginAlignment@MarginAlignmentPresentationModel view written edited  vm=view/QMKMarginAlignmentViewModel:currentMarginAlignment
# The page's orientation as the boxes show it: a new page is told as both
# flags cleared first, and a new paper reads it again.
value   IsPortrate                    bool                                                =false from=CurrentLayoutInfo.PaperOrient@convert:model::LayoutOrientation view written edited stepped also=Setting.PaperSizeInfo  vm=flag:isPortrate
value   IsLandscape                   bool                                                =false from=CurrentLayoutInfo.PaperOrient@convert:model::LayoutOrientation view written edited stepped  vm=flag:isLandscape
value   IsApplyingAllPages            bool                                                =false from=Setting.IsApplyingAllPages view written edited  vm=flag:isApplyingAllPages
value   IsApplyingAllImages           bool                                                =false from=Setting.IsApplyingAllImages view written edited  vm=flag:isApplyingAllImages
value   ImagePositionTypes            PositionTypeItems                                   from=Setting.ImagePositionTypes@PositionTypePresentationModel view pushed edited  vm=list/QMKPositionTypeViewModel:imagePositionTypes
value   CurrentImagePositionType      std::shared_ptr<PositionTypePresentationModel>      from=Setting.CurrentImagePositionType@PositionTypePresentationModel view written announced=16704 edited  vm=view/QMKPositionTypeViewModel:currentImagePositionType
# The eight length objects the derived class makes for the slot's fields,
# held and observed: each one's text is the field's, written back into it.
holder  CurrentImageRectLeft_Length100mm      model::Length100mm  root owned
holder  CurrentImageRectTop_Length100mm       model::Length100mm  root owned
holder  CurrentImageRectWidth_Length100mm     model::Length100mm  root owned
holder  CurrentImageRectHeight_Length100mm    model::Length100mm  root owned
holder  CurrentImageMarginLeft_Length100mm    model::Length100mm  root owned
holder  CurrentImageMarginTop_Length100mm     model::Length100mm  root owned
holder  CurrentImageMarginRight_Length100mm   model::Length100mm  root owned
holder  CurrentImageMarginBottom_Length100mm  model::Length100mm  root owned
# The eight slot texts.
value   CurrentImageRectLeft_100mm    std::string                                         from=CurrentImageRectLeft_Length100mm.Text view pushed edited  vm=text:currentImageRectLeft_100mm
value   CurrentImageRectTop_100mm     std::string                                         from=CurrentImageRectTop_Length100mm.Text view pushed edited  vm=text:currentImageRectTop_100mm
value   CurrentImageRectWidth_100mm   std::string                                         from=CurrentImageRectWidth_Length100mm.Text view pushed edited  vm=text:currentImageRectWidth_100mm
value   CurrentImageRectHeight_100mm  std::string                                         from=CurrentImageRectHeight_Length100mm.Text view pushed edited  vm=text:currentImageRectHeight_100mm
value   CurrentImageMarginLeft_100mm  std::string                                         from=CurrentImageMarginLeft_Length100mm.Text view pushed edited  vm=text:currentImageMarginLeft_100mm
value   CurrentImageMarginTop_100mm   std::string                                         from=CurrentImageMarginTop_Length100mm.Text view pushed edited  vm=text:currentImageMarginTop_100mm
value   CurrentImageMarginRight_100mm std::string                                         from=CurrentImageMarginRight_Length100mm.Text view pushed edited  vm=text:currentImageMarginRight_100mm
value   CurrentImageMarginBottom_100mm std::string                                        from=CurrentImageMarginBottom_Length100mm.Text view pushed edited  vm=text:currentImageMarginBottom_100mm
value   NumberOfDecimals              uint32_t                                            =0 view                                        vm=number/uint32_t:numberOfDecimals:FromModel
value   IncrementConstant             double                                              =0 view                                        vm=number/double:incrementConstant:FromModel
value   CurrentIsAspectRatioFixed     bool                                                =false from=CurrentImageSlotInfo.IsAspectRatioFixed view written edited  vm=flag:currentIsAspectRatioFixed
value   IsBlackBlankArea              bool                                                =false from=Setting.IsBlackBlankArea view written edited  vm=flag:isBlackBlankArea
# Read from the context, written back by the derived class.
value   IsUsingRegistrationMarks      bool                                                =false from=Context.IsUsingRegistrationMarks view written edited  vm=flag:isUsingRegistrationMarks
# The current slot's margins, a link of the layout.
chain   CurrentImageMargin_100mm      model::Margin                                       from=Layout.CurrentImageMargin_100mm
value   MinImageMargin_100mm          std::shared_ptr<MarginPresentationModel>            from=Layout.MinImageMargin_100mm@MarginPresentationModel pushed
value   MinImageMargin_Length100mm    std::shared_ptr<MarginLength100mmPresentationModel> view edited                                    vm=view/QMKMarginLength100mmViewModel:minImageMargin_Length100mm
value   MaxImageMargin_100mm          std::shared_ptr<MarginPresentationModel>            from=Layout.MaxImageMargin_100mm@MarginPresentationModel pushed
value   MaxImageMargin_Length100mm    std::shared_ptr<MarginLength100mmPresentationModel> view edited                                    vm=view/QMKMarginLength100mmViewModel:maxImageMargin_Length100mm
value   MinImageMarginPosition_100mm  std::shared_ptr<MarginPresentationModel>            from=Layout.MinImageMarginPosition_100mm@MarginPresentationModel pushed
value   MaxImageMarginPosition_100mm  std::shared_ptr<MarginPresentationModel>            from=Layout.MaxImageMarginPosition_100mm@MarginPresentationModel pushed
value   MinImageRect_100mm            std::shared_ptr<RectPresentationModel>              from=Layout.MinImageRect_100mm@RectPresentationModel pushed
value   MinImageRect_Length100mm      std::shared_ptr<RectLength100mmPresentationModel>   view edited                                    vm=view/QMKRectLength100mmViewModel:minImageRect_Length100mm
value   MaxImageRect_100mm            std::shared_ptr<RectPresentationModel>              from=Layout.MaxImageRect_100mm@RectPresentationModel pushed
value   MaxImageRect_Length100mm      std::shared_ptr<RectLength100mmPresentationModel>   view edited                                    vm=view/QMKRectLength100mmViewModel:maxImageRect_Length100mm
value   ImagePositionSettingText      std::string                                         view                                           vm=text:imagePositionSettingText:FromModel
value   ImageSizeSettingText          std::string                                         view                                           vm=text:imageSizeSettingText:FromModel
value   MarginLimitTopText            std::string                                         view                                           vm=text:marginLimitTopText:FromModel
value   MarginLimitBottomText         std::string                                         view                                           vm=text:marginLimitBottomText:FromModel
value   MarginLimitLeftText           std::string                                         view                                           vm=text:marginLimitLeftText:FromModel
value   MarginLimitRightText          std::string                                         view                                           vm=text:marginLimitRightText:FromModel
value   RectLimitTopText              std::string                                         view                                           vm=text:rectLimitTopText:FromModel
value   RectLimitLeftText             std::string                                         view                                           vm=text:rectLimitLeftText:FromModel
value   RectLimitHeightText           std::string                                         view                                           vm=text:rectLimitHeightText:FromModel
value   RectLimitWidthText            std::string                                         view                                           vm=text:rectLimitWidthText:FromModel
# Whether the preview lies turned aside, which the class sets: a new layout
# is given it.
value   SwitchAlignment               bool                                                =false from=Layout.SwitchAlignment pushed kept
value   IsBorderlessLayout            bool                                                =false from=Setting.IsBorderlessLayout
value   CenterAlignments              CenterAlignmentItems                                from=Setting.CenterAlignments@CenterAlignmentPresentationModel view pushed edited  vm=list/QMKCenterAlignmentViewModel:centerAlignments
value   CurrentCenterAlignment        std::shared_ptr<CenterAlignmentPresentationModel>   from=Setting.CurrentCenterAlignment@CenterAlignmentPresentationModel view written edited  vm=view/QMKCenterAlignmentViewModel:currentCenterAlignment
value   IsMoveSlotEnabled             bool                                                =false view announced=16705 edited             vm=flag:isMoveSlotEnabled

# The children: the context (its registration-marks flag read above), the
# visibility settings the user interface shows, and the state handler the
# area owns.
child   Context                       LayoutSettingsContextPresentationModel              announced=16706 made
child   Visibilities                  LayoutSettingsAreaVisibilityPresentationModel       view announced=16707 made                      vm=view/QMKLayoutSettingsAreaVisibilityViewModel:visibilities:FromModel
value   StateHandler                  std::shared_ptr<LayoutSettingsAreaStateHandlerPresentationModel>  held

# The commands, the derived class's.
command selectLayout                           empty
command openLayoutRegisterWindow
command openIndexLayoutSettingsWindow
command openRegistrationMarksWindow
command correctCurrentImageRectLeft_100mm      empty
command correctCurrentImageRectTop_100mm       empty
command correctCurrentImageRectWidth_100mm     empty
command correctCurrentImageRectHeight_100mm    empty
command correctCurrentImageMarginLeft_100mm    empty
command correctCurrentImageMarginTop_100mm     empty
command correctCurrentImageMarginRight_100mm   empty
command correctCurrentImageMarginBottom_100mm  empty
command startChangeCurrentImageSlotSizeContinuous    empty
command endChangeCurrentImageSlotSizeContinuous      empty
command startChangeCurrentImageSlotMarginContinuous  empty
command endChangeCurrentImageSlotMarginContinuous    empty
