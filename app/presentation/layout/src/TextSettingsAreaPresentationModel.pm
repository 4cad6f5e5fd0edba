# The text settings area's generated half: the chain it follows through its
# owner, the settings panel (the panel's main model → mediator and layout →
# the layout's text settings), the sixteen values it mirrors from the text
# settings, the user's choices it hands on (the derived class's write-backs),
# and the visibility switches the panel sets for the layout category. A
# change the area caused itself is never processed again.
# The form of a line: cmake/presentation_model_gen.py.

class       TextSettingsAreaPresentationModelBase  TextSettingsAreaPresentationModel  ViewPresentationModel  model::Observable  model::Observer
parent      VisualPresentationModel*
ids         qmk/presentation/layout/LayoutSettingsPropertyIds.h
# The text settings area of the basic settings panel: printing the print
# settings, the photo information, a header and a footer, their texts, the
# paper edge header and footer run along, and aligning the photo information
# with it. The five visibilities are published as hidden flags. No commands.
viewmodel   QMKTextSettingsAreaViewModel  QMKViewViewModel  qmk/ui/viewmodel/QMKViewViewModel.h

include     qmk/core/document/MainModel.h
include     qmk/layout/ITextSettingModel.h
include     qmk/presentation/layout/ILayoutSettingsAreaOwner.h
include     qmk/presentation/layout/LayoutSettingsPropertyIds.h
include     qmk/vocabulary/LayoutDefinitions.h
include     cstdint
include     string
declare     qmk::model  Layout MainMediator
source      qmk/core/document/DocumentDoor.h
source      qmk/layout/Layout.h
source      qmk/layoutgen/LayoutGenPropertyIds.h
source      qmk/presentation/layout/TextSettingsAreaPresentationModel.h

# kind  name                                            type                              default / mirrored value / options                                     view model key
# The chain: binding the owner binds everything found through it. The panel
# announces its main model under an identifier it names.
holder  Owner                                           ILayoutSettingsAreaOwner          root
holder  Model                                           model::MainModel                  from=Owner.AreaOwnerModel runtime-id=AreaOwnerModelChangedId
holder  Mediator                                        model::MainMediator               from=Model.Mediator
holder  Layout                                          model::Layout                     from=Model.Layout settable
holder  TextSetting                                     model::ITextSettingModel          from=Layout.TextSetting ids=TextSetting settable

value   IsExpanded                                      bool                              =false view announced=16708 edited                                    vm=flag:isExpanded
value   IsPrintPrintSettings                            bool                              =false from=TextSetting.IsPrintPrintSettings view written edited       vm=flag:isPrintPrintSettings
value   IsEnabledPrintPrintSettings                     bool                              =false from=TextSetting.CanPrintPrintSettings view                     vm=flag:isEnabledPrintPrintSettings:FromModel
value   IsPrintPhotoInfo                                bool                              =false from=TextSetting.IsPrintPhotoInfo view written edited           vm=flag:isPrintPhotoInfo
value   IsEnabledPrintPhotoInfo                         bool                              =false from=TextSetting.CanPrintPhotoInfo view                         vm=flag:isEnabledPrintPhotoInfo:FromModel
value   TextSettingsAreaVisibility                      bool                              =false view edited                                                     vm=hidden/IsTextSettingsAreaHidden:isTextSettingsAreaHidden
value   IsPrintHeaderSettings                           bool                              =false from=TextSetting.IsPrintHeaderSettings view written edited      vm=flag:isPrintHeaderSettings
value   IsPrintFooterSettings                           bool                              =false from=TextSetting.IsPrintFooterSettings view written edited      vm=flag:isPrintFooterSettings
value   IsEnabledPrintHeaderSettings                    bool                              =false from=TextSetting.CanPrintHeaderSettings view                    vm=flag:isEnabledPrintHeaderSettings:FromModel
value   IsEnabledPrintFooterSettings                    bool                              =false from=TextSetting.CanPrintFooterSettings view                    vm=flag:isEnabledPrintFooterSettings:FromModel
value   HeaderText                                      std::string                       from=TextSetting.HeaderText view written edited                        vm=text:headerText
value   FooterText                                      std::string                       from=TextSetting.FooterText view written edited                        vm=text:footerText
value   HeaderPrintSettingsVisibility                   bool                              =false view edited                                                     vm=hidden/IsHeaderPrintSettingsHidden:isHeaderPrintSettingsHidden
value   FooterSettingsVisibility                        bool                              =false view edited                                                     vm=hidden/IsFooterSettingsHidden:isFooterSettingsHidden
value   HeaderTextMaxLength                             uint32_t                          =0 from=TextSetting.HeaderTextMaxLength view                           vm=number/uint32_t:headerTextMaxLength:FromModel
value   FooterTextMaxLength                             uint32_t                          =0 from=TextSetting.FooterTextMaxLength view                           vm=number/uint32_t:footerTextMaxLength:FromModel
value   HeaderFooterPositionItems                       std::vector<std::string>          view edited                                                            vm=values/std::string:headerFooterPositionItems
# The edge the header and footer run along; a change of it, of its
# availability or of the alignment re-reads the alignment rows after it.
value   CurrentHeaderFooterPositionIndex                model::HeaderFooterPositionID     from=TextSetting.CurrentHeaderFooterPositionIndex view written edited cascade  vm=number/int32_t:currentHeaderFooterPositionIndex
value   IsEnabledHeaderFooterPositionSettings           bool                              =false from=TextSetting.CanHeaderFooterPositionSettings view cascade   vm=flag:isEnabledHeaderFooterPositionSettings:FromModel
value   HeaderFooterPositionSettingsVisibility          bool                              =false view edited                                                     vm=hidden/IsHeaderFooterPositionSettingsHidden:isHeaderFooterPositionSettingsHidden
# Aligned until a text setting says otherwise. Pushed through
# setFromViewModelIsAlignPhotoInfoWithHFPosition, which the design's
# setFromrViewModelIsAlignPhotoInfoWithHFPosition forwards to.
value   IsAlignPhotoInfoWithHFPosition                  bool                              =true from=TextSetting.IsAlignPhotoInfoWithHFPosition view written edited cascade  vm=flag:isAlignPhotoInfoWithHFPosition
value   IsEnabledAlignPhotoInfoWithHFPosition           bool                              =false from=TextSetting.CanAlignPhotoInfoWithHFPosition view           vm=flag:isEnabledAlignPhotoInfoWithHFPosition:FromModel
value   AlignPhotoInfoWithHFPositionSettingsVisibility  bool                              =false view edited                                                     vm=hidden/IsAlignPhotoInfoWithHFPositionSettingsHidden:isAlignPhotoInfoWithHFPositionSettingsHidden
