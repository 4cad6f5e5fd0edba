// The model of the small window that adds a printed entry to the favourites:
// the favourite prepared from the entry's stored settings, with its name,
// image file name, print time and comment to show; the name and the comment
// can be edited.
#pragma once

#include "qmk/userdata/AddFavoriteWindowManagerBase.h"

#include <memory>

namespace qmk::model {

class PrintHistoryInfo;

class AddFavoriteWindowManager : public AddFavoriteWindowManagerBase {
public:
    static std::shared_ptr<AddFavoriteWindowManager> create();
    // A registered favourite named as the entry, with a copy of its
    // settings; a nesting print shows its paper as the roll's width by 18 m.
    static std::shared_ptr<AddFavoriteWindowManager> create(const PrintHistoryInfo& entry);

    // The favourite with the edited name and comment; the same object on
    // every call. Its file name is still the entry's until the favourite
    // model takes it over.
    std::shared_ptr<FavoriteInfo> getAddFavoriteInfo();

protected:
    // Fills the texts from the favourite; only the name without settings.
    void onFavoriteInfoChanged() override;
};

} // namespace qmk::model
