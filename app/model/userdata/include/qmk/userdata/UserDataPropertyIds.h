// The property identifiers of the user data models (the favourite model and
// entry, the undo history, the print history).
// Numbers from the design are written out; the area has no reserve block of
// its own yet (colour and gallery wrap use 15000-15299 of the shared block
// 15000-15999). How an area declares its identifiers: qmk/common/PropertyId.h.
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
    X(PrintHistory_PrintHistoryInfoManager, 654)

QMK_PROPERTY_ID_AREA(userdata, 0, -1, QMK_USERDATA_PROPERTY_IDS)
