// The property identifiers of the application, main window and footer
// presentation models, in the area's block 16100-16299 (the numbers below
// 10000 are the design's). How an area declares its identifiers:
// qmk/common/PropertyId.h.
#pragma once

#include "qmk/common/PropertyId.h"

#define QMK_PM_MAIN_PROPERTY_IDS(X)                                                                \
    X(ApplicationPresentationModel_ConfirmWindowHandler, 5)                                        \
    X(ApplicationPresentationModel_Environment, 6)                                                 \
    X(ApplicationPresentationModel_MainModel, 7)                                                   \
    X(ApplicationPresentationModel_MainWindow, 8)                                                  \
    X(ApplicationPresentationModel_Preferences, 9)                                                 \
    X(ApplicationPresentationModel_PrintMode, 10)                                                  \
    X(ApplicationPresentationModel_ShowWindowType, 11)                                             \
    X(ApplicationPresentationModel_TaskState, 12)                                                  \
    X(FooterAreaContextPresentationModel_IsPrintEnable, 129)                                       \
    X(MainWindowPresentationModel_BasicSettingsPanelUserControlViewModel, 391)                     \
    X(MainWindowPresentationModel_CanAddImageFile, 392)                                            \
    X(MainWindowPresentationModel_CanAutoArrangeSlots, 393)                                        \
    X(MainWindowPresentationModel_CanBingToFront, 394)                                             \
    X(MainWindowPresentationModel_CanCopySlot, 395)                                                \
    X(MainWindowPresentationModel_CanCreateImageSlot, 396)                                         \
    X(MainWindowPresentationModel_CanDeleteSlot, 397)                                              \
    X(MainWindowPresentationModel_CanDeleteThumbnail, 398)                                         \
    X(MainWindowPresentationModel_CanDeselectAllSlot, 399)                                         \
    X(MainWindowPresentationModel_CanGotoNextPage, 400)                                            \
    X(MainWindowPresentationModel_CanGotoPreviousPage, 401)                                        \
    X(MainWindowPresentationModel_CanOpenImageFile, 402)                                           \
    X(MainWindowPresentationModel_CanPageAdd, 403)                                                 \
    X(MainWindowPresentationModel_CanPageDelete, 404)                                              \
    X(MainWindowPresentationModel_CanPasteSlot, 405)                                               \
    X(MainWindowPresentationModel_CanRedoAction, 406)                                              \
    X(MainWindowPresentationModel_CanRotateSlotLeft, 407)                                          \
    X(MainWindowPresentationModel_CanRotateSlotRight, 408)                                         \
    X(MainWindowPresentationModel_CanSelectAllSlot, 409)                                           \
    X(MainWindowPresentationModel_CanSendToBack, 410)                                              \
    X(MainWindowPresentationModel_CanSortByDate, 411)                                              \
    X(MainWindowPresentationModel_CanSortByDefaults, 412)                                          \
    X(MainWindowPresentationModel_CanSortByName, 413)                                              \
    X(MainWindowPresentationModel_CanSortByOrientation, 414)                                       \
    X(MainWindowPresentationModel_CanSortByReversing, 415)                                         \
    X(MainWindowPresentationModel_CanUndoAction, 416)                                              \
    X(MainWindowPresentationModel_CanZoomIn, 417)                                                  \
    X(MainWindowPresentationModel_CanZoomOut, 418)                                                 \
    X(MainWindowPresentationModel_ColorSettingsPanelUserControlViewModel, 419)                     \
    X(MainWindowPresentationModel_CurrentFavorite, 420)                                            \
    X(MainWindowPresentationModel_CurrentFavoriteIndex, 421)                                       \
    X(MainWindowPresentationModel_CurrentGWPreviewType, 422)                                       \
    X(MainWindowPresentationModel_CurrentLayout, 423)                                              \
    X(MainWindowPresentationModel_CurrentLayoutInfo, 424)                                          \
    X(MainWindowPresentationModel_CurrentLayoutPageInfo, 425)                                      \
    X(MainWindowPresentationModel_CurrentPrinter, 426)                                             \
    X(MainWindowPresentationModel_CurrentType, 427)                                                \
    X(MainWindowPresentationModel_Environment, 428)                                                \
    X(MainWindowPresentationModel_Favorite, 429)                                                   \
    X(MainWindowPresentationModel_FavoriteItems, 430)                                              \
    X(MainWindowPresentationModel_FavoriteRegisterWindow, 431)                                     \
    X(MainWindowPresentationModel_Favorites, 432)                                                  \
    X(MainWindowPresentationModel_FooterAreaContext, 433)                                          \
    X(MainWindowPresentationModel_ImageRoot, 434)                                                  \
    X(MainWindowPresentationModel_IsFavoriteAreaExpanded, 435)                                     \
    X(MainWindowPresentationModel_IsSettingsAreaDeployed, 436)                                     \
    X(MainWindowPresentationModel_IsThumbnailAreaDeployed, 437)                                    \
    X(MainWindowPresentationModel_IsVisiblePrivacyPolicy, 438)                                     \
    X(MainWindowPresentationModel_IsVisiblePrivacyPolicyMenuItem, 439)                             \
    X(MainWindowPresentationModel_IsVisibleThumbnailContextMenu, 440)                              \
    X(MainWindowPresentationModel_Layout, 441)                                                     \
    X(MainWindowPresentationModel_LayoutCategoryType, 442)                                         \
    X(MainWindowPresentationModel_LayoutSetting, 443)                                              \
    X(MainWindowPresentationModel_LayoutSettingsArea, 444)                                         \
    X(MainWindowPresentationModel_Mediator, 445)                                                   \
    X(MainWindowPresentationModel_Model, 446)                                                      \
    X(MainWindowPresentationModel_MouseCursor, 447)                                                \
    X(MainWindowPresentationModel_MouseCursorType, 448)                                            \
    X(MainWindowPresentationModel_NumberOfCopy, 449)                                               \
    X(MainWindowPresentationModel_OperationHistory, 450)                                           \
    X(MainWindowPresentationModel_Orientation, 451)                                                \
    X(MainWindowPresentationModel_OtherSettingData, 452)                                           \
    X(MainWindowPresentationModel_OtherSettingsWindow, 453)                                        \
    X(MainWindowPresentationModel_Owner, 454)                                                      \
    X(MainWindowPresentationModel_PreviewArea, 455)                                                \
    X(MainWindowPresentationModel_PrintConfirmWindow, 456)                                         \
    X(MainWindowPresentationModel_Printer, 457)                                                    \
    X(MainWindowPresentationModel_PrinterRemoveWindow, 458)                                        \
    X(MainWindowPresentationModel_PrinterSearchWindow, 459)                                        \
    X(MainWindowPresentationModel_PrinterStatusWindow, 460)                                        \
    X(MainWindowPresentationModel_PrintHistoryWindow, 461)                                         \
    X(MainWindowPresentationModel_PrintMode, 462)                                                  \
    X(MainWindowPresentationModel_PrintProgressWindow, 463)                                        \
    X(MainWindowPresentationModel_PrivacyPolicyWindow, 464)                                        \
    X(MainWindowPresentationModel_RegisteredPrinterItems, 465)                                     \
    X(MainWindowPresentationModel_RegisteredPrinters, 466)                                         \
    X(MainWindowPresentationModel_Thumbnail, 467)                                                  \
    X(MainWindowPresentationModel_ThumbnailArea, 468)                                              \
    X(MainWindowPresentationModel_ToolBarArea, 469)                                                \
    X(MainWindowPresentationModel_Types, 470)                                                      \
    X(BasicSettingsPanelUserControlPresentationModel_Owner, 16100)                                 \
    X(BasicSettingsPanelUserControlPresentationModel_PrintSettingsAreaViewModel, 16101)            \
    X(BasicSettingsPanelUserControlPresentationModel_LayoutSettingsAreaViewModel, 16102)           \
    X(BasicSettingsPanelUserControlPresentationModel_ColorManagementSettingsAreaViewModel, 16103)  \
    X(BasicSettingsPanelUserControlPresentationModel_GwFrameSettingsAreaViewModel, 16104)          \
    X(BasicSettingsPanelUserControlPresentationModel_Model, 16105)                                 \
    X(BasicSettingsPanelUserControlPresentationModel_TextSettingsArea, 16106)

QMK_PROPERTY_ID_AREA(pm_main, 16100, 16299, QMK_PM_MAIN_PROPERTY_IDS)
