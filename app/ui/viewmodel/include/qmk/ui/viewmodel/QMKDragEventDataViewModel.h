// One drag step's payload as the views hand it to the preview and the
// thumbnail strip, and the private payload a drag that starts in the
// thumbnail strip carries: a JSON object of the ten keys "x", "y" (the
// position truncated toward zero), "sourceType", "files", "itemIndexes",
// "itemImageIds", "validItemIndexes", "dropIndex", "allowedEffects" and
// "effects", under the private type kPboardType. It lives only for the
// length of one drag inside the application; nothing stores it.
#pragma once

#include "qmk/ui/viewmodel/QMKDragEventDataViewModelBase.h"

#include <memory>
#include <string>
#include <string_view>

namespace qmk::ui {

class QMKDragEventDataViewModel : public QMKDragEventDataViewModelBase {
public:
    static constexpr std::string_view kPboardType = "QMKDragEventDataViewModelPboardType";

    // A new drag data view model with its own presentation model: no
    // position, source type 0, empty lists, drop index -1, effects 0.
    static std::shared_ptr<QMKDragEventDataViewModel> create();

    // The payload of the ten keys.
    std::string encodedPayload() const;
    // A new view model from a payload, every value set through its setter
    // (so that each reaches the presentation model), the position a new
    // point of "x" and "y". Null for anything but a JSON object holding all
    // ten keys with values of their kinds (integers within 32 bits, a list
    // of texts, lists of such integers).
    static std::shared_ptr<QMKDragEventDataViewModel> decodePayload(std::string_view payload);
};

} // namespace qmk::ui
