// The property identifiers of the user data models (the favourite model and
// entry, the undo history, the print history).
// Numbers from the design are written out; the add-favourite window's, which
// the design numbers from 0, take the area's reserve block 15300-15399 (colour
// and gallery wrap use 15000-15299 of the shared block 15000-15999). How an
// area declares its identifiers: qmk/common/PropertyId.h.
#pragma once

#include "qmk/common/PropertyId.h"

#define QMK_USERDATA_PROPERTY_IDS(X)                                                               \
    X(FavoriteInfo_FileName, 123)                                                                  \
    X(FavoriteInfo_Name, 124)                                                                      \
    X(FavoriteInfo_TypeId, 125)                                                                    \
    X(Favorite_CurrentFavorite, 126)                                                               \
    X(Favorite_CurrentFavoriteIndex, 127)                                                          \
    X(Favorite_Favorites, 128)                                                                     \
    X(OperationHistory_CanRedo, 503)                                                               \
    X(OperationHistory_CanUndo, 504)                                                               \
    X(PrintHistoryInfoManager_PrintHistories, 648)                                                 \
    X(PrintHistoryWindowManager_ApplyPrintHistory, 649)                                            \
    X(PrintHistoryWindowManager_CurrentFavoriteIndex, 650)                                         \
    X(PrintHistoryWindowManager_CurrentPrintHistoryIndex, 651)                                     \
    X(PrintHistoryWindowManager_Favorites, 652)                                                    \
    X(PrintHistoryWindowManager_PrintHistories, 653)                                               \
    X(PrintHistory_PrintHistoryInfoManager, 654)                                                   \
    X(AddFavoriteWindowManager_Comment, 15300)                                                     \
    X(AddFavoriteWindowManager_FavoriteInfo, 15301)                                                \
    X(AddFavoriteWindowManager_ImgeFileName, 15302)                                                \
    X(AddFavoriteWindowManager_Name, 15303)                                                        \
    X(AddFavoriteWindowManager_PrintTime, 15304)

QMK_PROPERTY_ID_AREA(userdata, 15300, 15399, QMK_USERDATA_PROPERTY_IDS)
