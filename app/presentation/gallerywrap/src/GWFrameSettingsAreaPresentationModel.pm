# The gallery-wrap frame settings area's generated half: the chain of model
# objects it mirrors (settings panel → main model → gallery wrap → frame
# setting → split, frame size, thickness with its current entry and length,
# folding amount with its length, side effect), each held weakly and
# observed, the values taken from them, the area's own values, the commands
# and the custom frame sizes dialog as its child window.
#
# A rebinding refreshes everything taken from the rebound object (store
# only), calls the view callbacks of what the view shows and then runs the
# hooks, in declaration order under the frame setting. What the user changes
# goes back into the mirrored object (the derived class sends it through the
# gallery-wrap services instead); the model's echo of a change the area made
# itself is ignored.
# The form of a line: cmake/presentation_model_gen.py.

class       GWFrameSettingsAreaPresentationModelBase  GWFrameSettingsAreaPresentationModel  ViewPresentationModel  model::Observable  model::Observer  IWindowPresentationModelDelegate
parent      VisualPresentationModel*
ids         qmk/presentation/gallerywrap/GalleryWrapPropertyIds.h
# The gallery-wrap frame settings area's keys.
viewmodel   QMKGWFrameSettingsAreaViewModel  QMKViewViewModel  qmk/ui/viewmodel/QMKViewViewModel.h

include     qmk/core/document/MainModel.h
include     qmk/presentation/framework/Length100mmPresentationModel.h
include     qmk/presentation/gallerywrap/GWFrameSideEffectInfoPresentationModel.h
include     qmk/presentation/gallerywrap/GWFrameSizeInfoPresentationModel.h
include     qmk/presentation/gallerywrap/GWFrameThicknessInfoPresentationModel.h
include     qmk/presentation/gallerywrap/GWImageSplitInfoPresentationModel.h
include     qmk/presentation/gallerywrap/GalleryWrapPropertyIds.h
include     cstdint
include     functional
include     string
include     vector
declare     qmk::model  GWFoldingAmount GWFrameSetting GWFrameSideEffect GWFrameSize GWFrameThickness GWFrameThicknessInfo GWImageSplit GalleryWrap Length100mm MainMediator
declare     qmk::view_model  BasicSettingsPanelUserControlPresentationModel GWFrameSizeSettingWindowPresentationModel
alias       GWImageSplitRows  std::vector<std::shared_ptr<GWImageSplitInfoPresentationModel>>
alias       GWFrameThicknessRows  std::vector<std::shared_ptr<GWFrameThicknessInfoPresentationModel>>
alias       GWFrameSideEffectRows  std::vector<std::shared_ptr<GWFrameSideEffectInfoPresentationModel>>
alias       GWFrameSizeInfoRows  std::vector<std::shared_ptr<GWFrameSizeInfoPresentationModel>>
source      qmk/common/CommonPropertyIds.h
source      qmk/common/Length100mm.h
source      qmk/core/document/DocumentDoor.h
source      qmk/gallerywrap/GWFoldingAmount.h
source      qmk/gallerywrap/GWFrameSetting.h
source      qmk/gallerywrap/GWFrameSideEffect.h
source      qmk/gallerywrap/GWFrameSize.h
source      qmk/gallerywrap/GWFrameThickness.h
source      qmk/gallerywrap/GWFrameThicknessInfo.h
source      qmk/gallerywrap/GWImageSplit.h
source      qmk/gallerywrap/GalleryWrap.h
source      qmk/mediator/MediatorPropertyIds.h
source      qmk/presentation/gallerywrap/GWFrameSizeSettingWindowPresentationModel.h

# kind  name                                 type                                                     default / mirrored value / options                                                                 view model key
# The settings panel that holds the area; binding it binds its main model.
link    Owner                                BasicSettingsPanelUserControlPresentationModel           model=Model
holder  Model                                model::MainModel                                         root
holder  Mediator                             model::MainMediator                                      from=Model.Mediator
holder  GalleryWrap                          model::GalleryWrap                                       from=Model.GalleryWrap
holder  Setting                              model::GWFrameSetting                                    from=GalleryWrap.FrameSetting inorder
value   IsExpanded                           bool                                                     =false view edited announced=17300                                                                 vm=flag:isExpanded
value   GwFrameSettingsAreaVisibility        bool                                                     =false view                                                                                        vm=hidden/IsGwFrameSettingsAreaHidden:isGwFrameSettingsAreaHidden:FromModel
holder  ImageSplit                           model::GWImageSplit                                      from=Setting.ImageSplit
value   ImageSplits                          GWImageSplitRows                                         from=ImageSplit.ImageSplits@GWImageSplitInfoPresentationModel view                                  vm=list/QMKGWImageSplitInfoViewModel:imageSplits:FromModel
value   CurrentImageSplit                    std::shared_ptr<GWImageSplitInfoPresentationModel>       from=ImageSplit.CurrentImageSplit@GWImageSplitInfoPresentationModel view pushed edited              vm=view/QMKGWImageSplitInfoViewModel:currentImageSplit
holder  FrameSize                            model::GWFrameSize                                       from=Setting.FrameSize
value   FrameSizes                           GWFrameSizeInfoRows                                      from=FrameSize.FrameSizes@GWFrameSizeInfoPresentationModel
value   DisplayFrameSizes                    GWFrameSizeInfoRows                                      view                                                                                               vm=list/QMKGWFrameSizeInfoViewModel:displayFrameSizes:FromModel
value   CurrentFrameSize                     std::shared_ptr<GWFrameSizeInfoPresentationModel>        from=FrameSize.CurrentFrameSize@GWFrameSizeInfoPresentationModel view pushed edited                 vm=view/QMKGWFrameSizeInfoViewModel:currentFrameSize
value   IsImageRotate90                      bool                                                     =false from=Setting.IsImageRotate90 view pushed edited                                            vm=flag:isImageRotate90
holder  FrameThickness                       model::GWFrameThickness                                  from=Setting.FrameThickness inorder
value   FrameThicknesses                     GWFrameThicknessRows                                     from=FrameThickness.FrameThicknesses@GWFrameThicknessInfoPresentationModel view                    vm=list/QMKGWFrameThicknessInfoViewModel:frameThicknesses:FromModel
value   CurrentFrameThickness                std::shared_ptr<GWFrameThicknessInfoPresentationModel>   from=FrameThickness.CurrentFrameThickness@GWFrameThicknessInfoPresentationModel view pushed edited  vm=view/QMKGWFrameThicknessInfoViewModel:currentFrameThickness
holder  CurrentFrameThicknessInfo            model::GWFrameThicknessInfo                              from=FrameThickness.CurrentFrameThickness
holder  FrameThickness_length100mm           model::Length100mm                                       from=CurrentFrameThicknessInfo.Thickness_100mm
value   FrameThickness_100mm                 std::string                                              from=FrameThickness_length100mm.Text view pushed edited                                           vm=text:frameThickness_100mm
value   CustomFrameThicknessLabel            std::string                                              view                                                                                               vm=text:customFrameThicknessLabel:FromModel
value   CustomFrameThicknessLabelVisibility  bool                                                     =false view                                                                                        vm=hidden/IsCustomFrameThicknessLabelHidden:isCustomFrameThicknessLabelHidden:FromModel
holder  FoldingAmount                        model::GWFoldingAmount                                   from=Setting.FoldingAmount inorder
value   IsUsingFoldingAmount                 bool                                                     =false from=FoldingAmount.IsUsing view pushed edited                                              vm=flag:isUsingFoldingAmount
holder  FoldingAmount_length100mm            model::Length100mm                                       from=FoldingAmount.Length_100mm
value   FoldingAmount_100mm                  std::string                                              from=FoldingAmount_length100mm.Text view pushed edited                                            vm=text:foldingAmount_100mm
value   FoldingAmountLabel                   std::string                                              view                                                                                               vm=text:foldingAmountLabel:FromModel
holder  FrameSideEffect                      model::GWFrameSideEffect                                 from=Setting.FrameSideEffect
value   FrameSideEffects                     GWFrameSideEffectRows                                    from=FrameSideEffect.FrameSideEffects@GWFrameSideEffectInfoPresentationModel view                  vm=list/QMKGWFrameSideEffectInfoViewModel:frameSideEffects:FromModel
value   CurrentFrameSideEffect               std::shared_ptr<GWFrameSideEffectInfoPresentationModel>  from=FrameSideEffect.CurrentFrameSideEffect@GWFrameSideEffectInfoPresentationModel view pushed edited  vm=view/QMKGWFrameSideEffectInfoViewModel:currentFrameSideEffect
value   HasFoldLine                          bool                                                     =false from=Setting.HasFoldLine view pushed edited                                                vm=flag:hasFoldLine
value   NumberOfDecimals                     uint32_t                                                 =0 view                                                                                            vm=number/uint32_t:numberOfDecimals:FromModel
value   IncrementConstant                    double                                                   =0.0 view                                                                                          vm=number/double:incrementConstant:FromModel
# The frame size setting dialog; its view model is of whatever window class
# its presentation model was given.
window  FrameSizeSettingWindow               GWFrameSizeSettingWindowPresentationModel                vm=view/QMKWindowViewModel:frameSizeSettingWindow
value   MinFrameThickness_100mm              std::shared_ptr<Length100mmPresentationModel>            from=FrameThickness.MinFrameThickness_100mm@Length100mmPresentationModel view                      vm=view/QMKLength100mmViewModel:minFrameThickness_100mm:FromModel
value   MaxFrameThickness_100mm              std::shared_ptr<Length100mmPresentationModel>            from=FrameThickness.MaxFrameThickness_100mm@Length100mmPresentationModel view                      vm=view/QMKLength100mmViewModel:maxFrameThickness_100mm:FromModel
value   MinFoldingAmount_100mm               std::shared_ptr<Length100mmPresentationModel>            from=FoldingAmount.MinLength_100mm@Length100mmPresentationModel view                               vm=view/QMKLength100mmViewModel:minFoldingAmount_100mm:FromModel
value   MaxFoldingAmount_100mm               std::shared_ptr<Length100mmPresentationModel>            from=FoldingAmount.MaxLength_100mm@Length100mmPresentationModel view                               vm=view/QMKLength100mmViewModel:maxFoldingAmount_100mm:FromModel

command selectedFrameSize                  empty
command setDefaultSettings                 empty
command startChangeFrameSettingContinuous  empty
command endChangeFrameSettingContinuous    empty
command openFrameSizeSettingWindow
