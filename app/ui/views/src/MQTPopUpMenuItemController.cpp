/*
 * Keeps one item of a tool pop-up in step with two text values of a view model, one naming its
 * picture and the other its tool tip. Two observers, rooted at the same model, call back on this
 * object; the picture callback derives a second name for the highlighted picture and sets both
 * together.
 */
#include "qmk/ui/views/MQTPopUpMenuItemController.h"

#include "qmk/ui/viewmodel/QMKObjectViewModel.h"
#include "qmk/ui/views/MQTSkinImages.h"
#include "qmk/ui/views/MQTToolPopUpButton.h"

#include <any>
#include <optional>
#include <utility>

namespace qmk::ui {

namespace {

// A value of another type, or an optional that holds nothing, becomes an empty string, so the
// callers need no error path.
QString popUpItemText(const std::any& value) {
    if (const auto* text = std::any_cast<std::optional<std::string>>(&value); text && *text) {
        return QString::fromStdString(**text);
    }
    return {};
}

} // namespace

MQTPopUpMenuItemController::MQTPopUpMenuItemController(MQTToolPopUpButton* popUp, int itemIndex,
                                                       std::shared_ptr<QMKObjectViewModel> model,
                                                       std::string imageNameKey,
                                                       std::string toolTipKey)
    : popUp_(popUp)
    , itemIndex_(itemIndex)
    , model_(std::move(model))
    , imageNameKey_(std::move(imageNameKey))
    , toolTipKey_(std::move(toolTipKey))
    , imageName_(imageNameKey_, [this](const std::any&) { updateImages(); })
    , toolTip_(toolTipKey_, [this](const std::any& value) {
        // The index is checked at the time of the call, since the pop-up's item count can change
        // after construction.
        if (popUp_ && itemIndex_ >= 0 && itemIndex_ < popUp_->count()) {
            // A picture-only item is named by its tool tip for a screen
            // reader too.
            const QString tip = popUpItemText(value);
            popUp_->setItemData(itemIndex_, tip, Qt::ToolTipRole);
            popUp_->setItemData(itemIndex_, tip, Qt::AccessibleTextRole);
        }
    }) {
    toolTip_.setRoot(model_);
    imageName_.setRoot(model_);
}

// The last character is replaced by R, so "icon_N" gives "icon_R"; an empty name stays empty.
QString MQTPopUpMenuItemController::hilightNameFromNormalName(const QString& name) {
    if (name.isEmpty()) {
        return name;
    }
    return name.left(name.size() - 1) + QLatin1Char('R');
}

void MQTPopUpMenuItemController::updateImages() {
    if (!popUp_) {
        return;
    }
    const QString name = popUpItemText(imageName_.value());
    const QString highlight = hilightNameFromNormalName(name);
    // An empty name is passed on as a null image, without a lookup.
    popUp_->setMenuItemImages(itemIndex_, name.isEmpty() ? QImage() : MQTNamedImage(name),
                              highlight.isEmpty() ? QImage() : MQTNamedImage(highlight));
}

} // namespace qmk::ui
