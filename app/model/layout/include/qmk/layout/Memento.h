// An undo snapshot of the working state: the favourite of the state (its
// kind, name, file name and every stored setting) and, unless the layout did
// not capture itself (nesting), the layout's exact geometry and selection,
// which a favourite record cannot hold.
#pragma once

#include "qmk/layout/LayoutMemento.h"
#include "qmk/userdata/FavoriteInfo.h"

#include <memory>
#include <string>
#include <utility>

namespace qmk::model {

class Memento {
public:
    explicit Memento(std::shared_ptr<FavoriteInfo> favoriteInfo)
        : favoriteInfo_(std::move(favoriteInfo)) {}
    Memento(Memento&&) noexcept = default;
    Memento& operator=(Memento&&) noexcept = default;

    const std::shared_ptr<FavoriteInfo>& favoriteInfo() const { return favoriteInfo_; }
    // The favourite's kind and file name; a printer default and an empty
    // name without a favourite.
    FavoriteTypeID typeId() const {
        return favoriteInfo_ ? favoriteInfo_->getTypeId() : FavoriteTypePrinterDefault;
    }
    std::string fileName() const { return favoriteInfo_ ? favoriteInfo_->getFileName() : ""; }

    // Created empty on the first call, then the same one.
    LayoutMemento* createLayoutMemento() {
        if (!layoutMemento_) {
            layoutMemento_ = std::make_unique<LayoutMemento>();
        }
        return layoutMemento_.get();
    }
    // None until createLayoutMemento.
    const LayoutMemento* layoutMemento() const { return layoutMemento_.get(); }

private:
    std::shared_ptr<FavoriteInfo> favoriteInfo_;
    std::unique_ptr<LayoutMemento> layoutMemento_;
};

} // namespace qmk::model
