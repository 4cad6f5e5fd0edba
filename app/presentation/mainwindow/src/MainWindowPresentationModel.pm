# The main window presentation model's generated half: the window's areas
# (the two settings panels, the layout settings area, the tool bar, the
# thumbnail strip, the footer, the preview and the mouse cursor), the lists
# and current entries of the layout categories, favourites and printers, the
# dialogs it opens, its arrangement and deployed areas, and the enabled state
# of its menu and tool-bar commands. The window publishes its own changes to
# its observers and is the window delegate of the dialogs it holds. It follows
# its owner, the main model and the main model's objects, and the flags of the
# tool bar, the thumbnail strip, the footer and the cursor; what it does with
# them, and the commands the areas do not take, are the derived class's.
# The form of a line: cmake/presentation_model_gen.py.

class       MainWindowPresentationModelBase  MainWindowPresentationModel  WindowPresentationModel  model::Observable  model::Observer  IWindowPresentationModelDelegate
parent      VisualPresentationModel*
ids         qmk/presentation/mainwindow/MainWindowPropertyIds.h
# The main window: the main model's print mode, the areas it holds (the
# basic settings and colour settings panels, the layout settings area, the
# tool bar, the thumbnail strip and the preview), the number of copies, the
# layout categories offered and the chosen one, the dialogs it opens (one
# window key each, nil while the dialog is closed: printer status, search
# and removal, preferences, favourite register, print confirmation, history
# and progress, privacy policy), the window's arrangement, deployed areas
# and mouse cursor, and the enabled state of its menu and tool-bar commands
# (a key named can followed by the command's name enables that command's
# menu item; the commands themselves are passed on whatever the key holds).
# The keys whose presentation model takes nothing from this side
# (canPageAdd, canUndoAction, ...) change only for their observers until the
# presentation model's next report.
viewmodel   QMKMainWindowViewModelBase  QMKWindowViewModel  qmk/ui/viewmodel/QMKWindowViewModel.h
vminclude   qmk/ui/viewmodel/QMKDragEventDataViewModel.h
# The window's areas and dialogs hand themselves the window as its derived
# class.
self        MainWindowPresentationModel

include     qmk/core/document/MainModel.h
include     qmk/gallerywrap/GWPreviewType.h
include     qmk/presentation/mainwindow/MainWindowPropertyIds.h
include     qmk/presentation/preview/MouseCursorTypes.h
include     cstdint
declare     qmk::model  GWFrameSet GalleryWrap LayoutInfo LayoutPageInfo LayoutSetting
declare     qmk::view_model  ApplicationPresentationModel BasicSettingsPanelUserControlPresentationModel ColorSettingsPanelUserControlPresentationModel DragEventDataPresentationModel FavoriteInfoPresentationModel FavoriteRegisterWindowPresentationModel FooterAreaContextPresentationModel LayoutSettingsAreaPresentationModel MainWindowPresentationModel MouseCursorPresentationModel OtherSettingsWindowPresentationModel PreviewAreaPresentationModel PrintConfirmWindowPresentationModel PrintHistoryWindowPresentationModel PrintProgressWindowPresentationModel PrinterInfoPresentationModel PrinterRemoveWindowPresentationModel PrinterSearchWindowPresentationModel PrinterStatusWindowPresentationModel PrivacyPolicyWindowPresentationModel ThumbnailAreaPresentationModel ToolBarAreaPresentationModel TypeInfoPresentationModel
source      qmk/presentation/color/ColorSettingsPanelUserControlPresentationModel.h
source      qmk/presentation/framework/TypeInfoPresentationModel.h
source      qmk/presentation/layout/LayoutSettingsAreaPresentationModel.h
source      qmk/presentation/mainwindow/BasicSettingsPanelUserControlPresentationModel.h
source      qmk/presentation/mainwindow/FooterAreaContextPresentationModel.h
source      qmk/presentation/mainwindow/MainWindowPresentationModel.h
source      qmk/presentation/mainwindow/PrivacyPolicyWindowPresentationModel.h
source      qmk/presentation/preferences/OtherSettingsWindowPresentationModel.h
source      qmk/presentation/preview/MouseCursorPresentationModel.h
source      qmk/presentation/preview/PreviewAreaPresentationModel.h
source      qmk/presentation/printerhistory/FavoriteInfoPresentationModel.h
source      qmk/presentation/printerhistory/FavoriteRegisterWindowPresentationModel.h
source      qmk/presentation/printerhistory/PrintConfirmWindowPresentationModel.h
source      qmk/presentation/printerhistory/PrintHistoryWindowPresentationModel.h
source      qmk/presentation/printerhistory/PrintProgressWindowPresentationModel.h
source      qmk/presentation/printerhistory/PrinterInfoPresentationModel.h
source      qmk/presentation/printerhistory/PrinterRemoveWindowPresentationModel.h
source      qmk/presentation/printerhistory/PrinterSearchWindowPresentationModel.h
source      qmk/presentation/printerhistory/PrinterStatusWindowPresentationModel.h
source      qmk/presentation/toolbar/ThumbnailAreaPresentationModel.h
source      qmk/presentation/toolbar/ToolBarAreaPresentationModel.h
source      qmk/common/EnvironmentPropertyIds.h
source      qmk/gallerywrap/GalleryWrapPropertyIds.h
source      qmk/image/ImagePropertyIds.h
source      qmk/layout/LayoutPropertyIds.h
source      qmk/printsettings/PrintSettingsPropertyIds.h
source      qmk/presentation/preview/PreviewPropertyIds.h
source      qmk/presentation/toolbar/ToolBarPropertyIds.h
source      qmk/presentation/mainwindow/ApplicationPresentationModel.h
source      qmk/core/document/DocumentDoor.h
source      qmk/gallerywrap/GWFrameSet.h
source      qmk/gallerywrap/GalleryWrap.h
source      qmk/imagemodel/ImageRoot.h
source      qmk/imagemodel/Thumbnail.h
source      qmk/layout/Layout.h
source      qmk/layout/LayoutCategoryType.h
source      qmk/mediator/OtherSettingData.h
source      qmk/printsettings/Printer.h
source      qmk/userdata/Favorite.h
source      qmk/userdata/OperationHistory.h

# The registered printers' entries.
alias       PrinterInfoPresentationModelList   std::vector<std::shared_ptr<PrinterInfoPresentationModel>>
# The window layout the user interface chose; 3 is the default.
alias       WindowLayout                       int32_t
# 0 for window layout 3, 1 for any other.
alias       DisplayOrientation                 int32_t
# The favourites' entries, and those of the favourite pop-up.
alias       FavoriteInfoPresentationModelList  std::vector<std::shared_ptr<FavoriteInfoPresentationModel>>
# The layout categories the window offers.
alias       TypeInfoPresentationModelList      std::vector<std::shared_ptr<TypeInfoPresentationModel>>

# The dialogs' identifiers, which nothing announces, kept with their numbers.
announces   PrinterStatusWindow    460
announces   PrinterSearchWindow    459
announces   PrinterRemoveWindow    458
announces   OtherSettingsWindow    453
announces   FavoriteRegisterWindow 431
announces   PrintConfirmWindow     456
announces   PrintHistoryWindow     461
announces   PrintProgressWindow    463
announces   PrivacyPolicyWindow    464

# kind  name                                    type                                                             default / options                 view model key
# The chain: the owner, the application presentation model, and its main
# model, with the main model's objects below it, each observed while held.
# Binding one stores what hangs on it, calls the shown values' callbacks,
# then announces, in this order, each value read from it and each object
# below it (its own values first), then itself, naming no originator; the
# owner's and the model's own announcements last name the binder's.
chain   Owner                                   ApplicationPresentationModel                                     root observer-set announced=454
# Set by hand too (the preferences and tests bind a main model of their own).
chain   Model                                   model::MainModel                                                 from=Owner.MainModel settable announced=446
chain   Mediator                                model::MainMediator                                              from=Model.Mediator announced=445
# The main model's print mode as the window shows it (the derived class's
# conversion), 0 without a model.
value   PrintMode                               int32_t                                                          =0 from=Model.PrintMode@convert:model::PrintMode view announced=462  vm=number/int32_t:printMode:FromModel
chain   Printer                                 model::Printer                                                   from=Model.Printer announced=457
# The layout document, its setting, its current layout and that layout's
# current page.
chain   Layout                                  model::Layout                                                    from=Model.Layout announced=441
chain   LayoutSetting                           model::LayoutSetting                                             from=Layout.Setting announced=443
chain   CurrentLayoutInfo                       model::LayoutInfo                                                from=Layout.CurrentLayoutInfo announced=424
chain   CurrentLayoutPageInfo                   model::LayoutPageInfo                                            from=CurrentLayoutInfo.CurrentLayoutPageInfo announced=425
chain   ImageRoot                               model::ImageRoot                                                 from=Model.ImageRoot announced=434
chain   OtherSettingData                        model::OtherSettingData                                          from=Model.OtherSettingData announced=452
chain   Thumbnail                               model::Thumbnail                                                 from=Model.Thumbnail announced=467
chain   LayoutCategoryType                      model::LayoutCategoryType                                        from=Model.LayoutCategoryType announced=442
chain   Favorite                                model::Favorite                                                  from=Model.Favorite announced=429
chain   Environment                             model::Environment                                               from=Model.Environment announced=428
# The gallery wrap's frame set (its hook the derived class's) and preview
# type.
chain   GalleryWrap                             model::GalleryWrap                                               from=Model.GalleryWrap
chain   FrameSet                                model::GWFrameSet                                                from=GalleryWrap.FrameSet
value   CurrentGWPreviewType                    model::GWPreviewType                                             =0 from=GalleryWrap.CurrentPreviewType announced=422
chain   OperationHistory                        model::OperationHistory                                          from=Model.OperationHistory announced=450
# ---- the window's areas, observed while held (the derived class's hooks)
value   BasicSettingsPanelUserControlViewModel  std::shared_ptr<BasicSettingsPanelUserControlPresentationModel>  view edited announced=391          vm=view/QMKBasicSettingsPanelUserControlViewModel:basicSettingsPanelUserControlViewModel
value   ColorSettingsPanelUserControlViewModel  std::shared_ptr<ColorSettingsPanelUserControlPresentationModel>  view edited announced=419          vm=view/QMKColorSettingsPanelUserControlViewModel:colorSettingsPanelUserControlViewModel
# Set by the user interface only; observed, with no owner.
value   LayoutSettingsArea                      std::shared_ptr<LayoutSettingsAreaPresentationModel>             view edited announced=444          vm=view/QMKLayoutSettingsAreaViewModel:layoutSettingsArea
value   ToolBarArea                             std::shared_ptr<ToolBarAreaPresentationModel>                    view edited announced=469          vm=view/QMKToolBarAreaViewModel:toolBarArea
value   ThumbnailArea                           std::shared_ptr<ThumbnailAreaPresentationModel>                  view edited announced=468          vm=view/QMKThumbnailAreaViewModel:thumbnailArea
# The presentation model takes no preview from this side.
value   PreviewArea                             std::shared_ptr<PreviewAreaPresentationModel>                    view announced=455                 vm=view/QMKPreviewAreaViewModel:previewArea:ViewOnly
value   NumberOfCopy                            int32_t                                                          =1 view edited announced=449      vm=number/int32_t:numberOfCopy
# The layout category type's categories (those the print setting allows),
# in the presentation model's order, and the chosen one among them.
value   Types                                   TypeInfoPresentationModelList                                    from=LayoutCategoryType.LayoutCategoryTypes@TypeInfoPresentationModel view edited announced=470          vm=list/QMKTypeInfoViewModel:types
value   CurrentType                             std::shared_ptr<TypeInfoPresentationModel>                       from=LayoutCategoryType.CurrentLayoutCategoryType@TypeInfoPresentationModel view edited announced=427          vm=view/QMKTypeInfoViewModel:currentType
# ---- the favourites and the printer lists
# What the favourite pop-up lists.
value   FavoriteItems                           FavoriteInfoPresentationModelList                                view edited announced=430          vm=list/QMKFavoriteInfoViewModel:favoriteItems
# The favourite model's favourites (their entries, in its order).
value   Favorites                               FavoriteInfoPresentationModelList                                from=Favorite.Favorites@FavoriteInfoPresentationModel view announced=432
# The favourite model's current favourite and index. A pick is not written
# back: applying it is the mediator's.
value   CurrentFavorite                         std::shared_ptr<FavoriteInfoPresentationModel>                   from=Favorite.CurrentFavorite@FavoriteInfoPresentationModel view edited announced=420          vm=view/QMKFavoriteInfoViewModel:currentFavorite
value   CurrentFavoriteIndex                    int32_t                                                          =0 from=Favorite.CurrentFavoriteIndex view edited announced=421      vm=number/int32_t:currentFavoriteIndex
# The printer model's registered printers (their entries, in its order);
# a new list re-reads the current printer too, told when it changed.
value   RegisteredPrinters                      PrinterInfoPresentationModelList                                 from=Printer.RegisteredPrinters@PrinterInfoPresentationModel rereads=CurrentPrinter view announced=466
value   CurrentPrinter                          std::shared_ptr<PrinterInfoPresentationModel>                    from=Printer.CurrentPrinter@PrinterInfoPresentationModel view edited announced=426          vm=view/QMKPrinterInfoViewModel:currentPrinter
# What the printer pop-up lists.
value   RegisteredPrinterItems                  PrinterInfoPresentationModelList                                 view edited announced=465          vm=list/QMKPrinterInfoViewModel:registeredPrinterItems
# ---- the printer dialogs
window  PrinterStatusWindow                     PrinterStatusWindowPresentationModel                                                               vm=view/QMKPrinterStatusWindowViewModel:printerStatusWindow
window  PrinterSearchWindow                     PrinterSearchWindowPresentationModel                                                               vm=view/QMKPrinterSearchWindowViewModel:printerSearchWindow
window  PrinterRemoveWindow                     PrinterRemoveWindowPresentationModel                                                               vm=view/QMKPrinterRemoveWindowViewModel:printerRemoveWindow
value   CanOpenImageFile                        bool                                                             =false view edited announced=402  vm=flag:canOpenImageFile
# The preferences window, open while set.
window  OtherSettingsWindow                     OtherSettingsWindowPresentationModel                                                               vm=view/QMKOtherSettingsWindowViewModel:otherSettingsWindow
# The flags read from the thumbnail strip.
value   CanSortByDefaults                       bool                                                             =false follows=ThumbnailArea.CanSortByDefaults view edited announced=412  vm=flag:canSortByDefaults
value   CanSortByDate                           bool                                                             =false follows=ThumbnailArea.CanSortByDate view edited announced=411  vm=flag:canSortByDate
value   CanSortByName                           bool                                                             =false follows=ThumbnailArea.CanSortByName view edited announced=413  vm=flag:canSortByName
value   CanSortByOrientation                    bool                                                             =false follows=ThumbnailArea.CanSortByOrientation view edited announced=414  vm=flag:canSortByOrientation
value   CanSortByReversing                      bool                                                             =false follows=ThumbnailArea.CanSortByReversing view edited announced=415  vm=flag:canSortByReversing
window  FavoriteRegisterWindow                  FavoriteRegisterWindowPresentationModel                                                            vm=view/QMKFavoriteRegisterWindowViewModel:favoriteRegisterWindow
value   CurrentLayout                           WindowLayout                                                     =3 view edited announced=423      vm=number/int64_t:currentLayout
value   Orientation                             DisplayOrientation                                               =0 view edited announced=451      vm=number/int64_t:orientation
value   IsFavoriteAreaExpanded                  bool                                                             =false view edited announced=435  vm=flag:isFavoriteAreaExpanded
value   IsThumbnailAreaDeployed                 bool                                                             =false follows=ThumbnailArea.IsDeployed view edited announced=437  vm=flag:isThumbnailAreaDeployed
value   IsSettingsAreaDeployed                  bool                                                             =true view edited announced=436   vm=flag:isSettingsAreaDeployed
# ---- the print dialogs and the history
window  PrintConfirmWindow                      PrintConfirmWindowPresentationModel                                                                vm=view/QMKPrintConfirmWindowViewModel:printConfirmWindow
window  PrintHistoryWindow                      PrintHistoryWindowPresentationModel                                                                vm=view/QMKPrintHistoryWindowViewModel:printHistoryWindow
window  PrintProgressWindow                     PrintProgressWindowPresentationModel                                                               vm=view/QMKPrintProgressWindowViewModel:printProgressWindow
window  PrivacyPolicyWindow                     PrivacyPolicyWindowPresentationModel                                                               vm=view/QMKPrivacyPolicyWindowViewModel:privacyPolicyWindow
value   IsVisiblePrivacyPolicy                  bool                                                             =false view announced=438         vm=hidden/IsVisiblePrivacyPolicyHidden:isVisiblePrivacyPolicyHidden:FromModel
value   IsVisiblePrivacyPolicyMenuItem          bool                                                             =false view announced=439         vm=hidden/IsVisiblePrivacyPolicyMenuItemHidden:isVisiblePrivacyPolicyMenuItemHidden:FromModel
# ---- command availability the edit commands keep
value   CanPasteSlot                            bool                                                             =false view announced=405         vm=flag:canPasteSlot:FromModel
value   CanCopySlot                             bool                                                             =false view announced=395         vm=flag:canCopySlot:FromModel
value   CanCreateImageSlot                      bool                                                             =false view announced=396         vm=flag:canCreateImageSlot:FromModel
value   CanDeleteSlot                           bool                                                             =false view announced=397         vm=flag:canDeleteSlot:FromModel
value   CanRotateSlotRight                      bool                                                             =false view announced=408         vm=flag:canRotateSlotRight:FromModel
value   CanRotateSlotLeft                       bool                                                             =false view announced=407         vm=flag:canRotateSlotLeft:FromModel
value   CanBingToFront                          bool                                                             =false view announced=394         vm=flag:canBingToFront:FromModel
value   CanSendToBack                           bool                                                             =false view announced=410         vm=flag:canSendToBack:FromModel
# The footer's IsPrintEnable: announced by nobody.
value   IsPrintEnable                           bool                                                             =false follows=FooterAreaContext.IsPrintEnable view                       vm=flag:isPrintEnable:FromModel
# The flags read from the tool bar.
value   CanPageAdd                              bool                                                             =false follows=ToolBarArea.IsPageAddEnable view announced=403         vm=flag:canPageAdd:ViewOnly
value   CanPageDelete                           bool                                                             =false follows=ToolBarArea.IsPageDeleteEnable view announced=404         vm=flag:canPageDelete:ViewOnly
value   CanZoomOut                              bool                                                             =false follows=ToolBarArea.IsZoomOutEnable view announced=418         vm=flag:canZoomOut:ViewOnly
value   CanZoomIn                               bool                                                             =false follows=ToolBarArea.IsZoomInEnable view announced=417         vm=flag:canZoomIn:ViewOnly
value   CanGotoPreviousPage                     bool                                                             =false follows=ToolBarArea.IsGotoPreviousPageEnable view announced=401         vm=flag:canGotoPreviousPage:ViewOnly
value   CanGotoNextPage                         bool                                                             =false follows=ToolBarArea.IsGotoNextPageEnable view announced=400         vm=flag:canGotoNextPage:ViewOnly
value   CanAutoArrangeSlots                     bool                                                             =false follows=ToolBarArea.IsAutoArrangeSlotEnable view announced=393         vm=flag:canAutoArrangeSlots:ViewOnly
value   CanDeleteThumbnail                      bool                                                             =false follows=ThumbnailArea.CanDeleteThumbnail view edited announced=398  vm=flag:canDeleteThumbnail
value   IsVisibleThumbnailContextMenu           bool                                                             =false view announced=440         vm=hidden/IsVisibleThumbnailContextMenuHidden:isVisibleThumbnailContextMenuHidden:FromModel
value   CanAlignSlotCenter                      bool                                                             =false view                       vm=flag:canAlignSlotCenter:ViewOnly
value   CanAlignSlotHorizontalCenter            bool                                                             =false view                       vm=flag:canAlignSlotHorizontalCenter:ViewOnly
value   CanAlignSlotVerticalCenter              bool                                                             =false view                       vm=flag:canAlignSlotVerticalCenter:ViewOnly
# The operation history's CanUndo and CanRedo.
value   CanUndoAction                           bool                                                             =false from=OperationHistory.CanUndo view announced=416         vm=flag:canUndoAction:ViewOnly
value   CanRedoAction                           bool                                                             =false from=OperationHistory.CanRedo view announced=406         vm=flag:canRedoAction:ViewOnly
value   CanSelectAllSlot                        bool                                                             =false view announced=409         vm=flag:canSelectAllSlot:ViewOnly
value   CanDeselectAllSlot                      bool                                                             =false view announced=399         vm=flag:canDeselectAllSlot:ViewOnly
# The cursor shown over the window (a MouseCursorTypeID number): the
# presentation model's changes arrive, and a cursor written here is pushed
# into the window's cursor.
value   MouseCursorType                         MouseCursorTypeID                                                =MouseCursorTypeID::None follows=MouseCursor.MouseCursorType view edited announced=448  vm=number/int32_t:mouseCursorType
# ---- shown by no key
# The image root's flag.
value   CanAddImageFile                         bool                                                             =false from=ImageRoot.CanAddImageFile view announced=392
value   FooterAreaContext                       std::shared_ptr<FooterAreaContextPresentationModel>              view announced=433
# The window's cursor, observed while held; MouseCursorType follows its
# cursor type (None without one).
value   MouseCursor                             std::shared_ptr<MouseCursorPresentationModel>                    view announced=447

# The commands, each the derived class's (empty: nothing unless it does
# something; to=: handed to the thumbnail strip or the tool bar while the
# window holds one).
command showPrintSettings              empty
command startPrint
command updatePaperInfo                empty
command systemDidChangeMonitorProfile  empty
command favoriteSelectChanged
command printerSelectionChanged
command openImageFile
command contentRendered
command sortByDefaults                 to=ThumbnailArea
command sortByDate                     to=ThumbnailArea
command sortByName                     to=ThumbnailArea
command sortByOrientation              to=ThumbnailArea
command sortByReversing                to=ThumbnailArea
command switchThumbnailAreaDeployed    to=ThumbnailArea.switchDeployed
command switchSettingsAreaDeployed     empty
command showInstructions
command showPrivacyPolicy
command copySlot
command pasteSlot
command deleteSlot
command rotateSlotRight
command rotateSlotLeft
command bingToFront
command sendToBack
command createImageSlot
command pageAdd                        to=ToolBarArea
command pageDelete                     to=ToolBarArea
command zoomOut                        to=ToolBarArea
command zoomIn                         to=ToolBarArea
command gotoPreviousPage               to=ToolBarArea
command gotoNextPage                   to=ToolBarArea
command autoArrangeSlots               to=ToolBarArea
command setZoomPresetWidthFit
command setZoomPresetAllDisplay
command setZoomPreset400
command setZoomPreset200
command setZoomPreset100
command setZoomPreset75
command setZoomPreset50
command setZoomPreset25
command deleteThumbnail                to=ThumbnailArea
command alignSlotCenter
command alignSlotVerticalCenter
command alignSlotHorizontalCenter
command undoAction
command redoAction
command selectAllSlot
command deselectAllSlot
command openPrinterStatusWindow
command openPrinterSearchWindow
command openPrinterRemoveWindow
command openOtherSettingsWindow
command openFavoriteRegisterWindow
command openPrintConfirmWindow
command openPrintHistoryWindow
command openPrintProgressWindow
command openPrivacyPolicyWindow
# Something dragged over, or dropped on, the window or its preview, and
# files dragged over the window's file-drop target: the view model hands
# them on through members of its own.
command draggingOver                   arg=std::shared_ptr<DragEventDataPresentationModel>  unshown
command acceptDrop                     arg=std::shared_ptr<DragEventDataPresentationModel>  unshown
command draggingOverImageFile          arg=std::shared_ptr<DragEventDataPresentationModel>  unshown

# What the layout's announcements change in the edit commands' flags, and
# the conditions for opening image files, heard from whichever object
# announces them; each hook the derived class's.
hears   LayoutInfo_CurrentImageSlotInfo               onEditConditionChanged
hears   LayoutInfo_CurrentLayoutPageInfo              onEditConditionChanged
hears   LayoutPageInfo_ImageSlots                     onEditConditionChanged
hears   LayoutSetting_IsBorderlessLayout              onEditConditionChanged
hears   Layout_CurrentLayoutInfo                      onEditConditionChanged
hears   Layout_IsAlignSlotCenterEnable                onEditConditionChanged
hears   Layout_IsAlignSlotHorizontalCenterEnable      onEditConditionChanged
hears   Layout_IsAlignSlotVerticalCenterEnable        onEditConditionChanged
hears   Layout_IsAreaSelectMode                       onEditConditionChanged
hears   LayoutCategoryType_CurrentLayoutCategoryType  onOpenImageConditionChanged onEditConditionChanged
hears   Environment_LaunchType                        onOpenImageConditionChanged
hears   GalleryWrap_CurrentPreviewType                onOpenImageConditionChanged
hears   ImageRoot_CanAddImageFile                     onOpenImageConditionChanged
hears   Printer_RegisteredPrinters                    onOpenImageConditionChanged

# The view model's drags: the drag data's own presentation model is handed
# on (an empty one for no drag data), which sets the effects the caller
# reads afterwards; nothing once the presentation model is gone. Files
# dropped on the window's file-drop target are imported, without the drop
# position, when image files may be opened now, through the window's strip
# owner's member.
vmmember    void draggingOver(const std::shared_ptr<QMKDragEventDataViewModel>& data);
vmmember    void acceptDrop(const std::shared_ptr<QMKDragEventDataViewModel>& data);
vmmember    void draggingOverImageFile(const std::shared_ptr<QMKDragEventDataViewModel>& data);
vmmember    void acceptDropImageFile(const std::shared_ptr<QMKDragEventDataViewModel>& data);
