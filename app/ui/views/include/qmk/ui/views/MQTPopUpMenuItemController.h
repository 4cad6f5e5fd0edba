// Keeps one item of a tool pop-up in step with a view model: the item's
// normal image is the image named by the model's image-name key, its
// highlighted image the same name with its last letter turned into "R", and
// its tool tip the model's tool-tip key. Both keys are followed for as long
// as the controller lives (the tool bar's page-direction entries). Main
// thread only.
#pragma once

#include "qmk/ui/binding/KeyPathBinding.h"

#include <QPointer>
#include <QString>

#include <memory>
#include <string>

namespace qmk::ui {

class MQTToolPopUpButton;
class QMKObjectViewModel;

class MQTPopUpMenuItemController {
public:
    // Follows both keys at once and sets the images.
    MQTPopUpMenuItemController(MQTToolPopUpButton* popUp, int itemIndex,
                               std::shared_ptr<QMKObjectViewModel> model, std::string imageNameKey,
                               std::string toolTipKey);
    MQTPopUpMenuItemController(const MQTPopUpMenuItemController&) = delete;
    MQTPopUpMenuItemController& operator=(const MQTPopUpMenuItemController&) = delete;

    // Reads the image name and gives the item both images.
    void updateImages();
    // The name with its last character replaced by "R"; an empty name unchanged.
    static QString hilightNameFromNormalName(const QString& name);

    const std::string& imageNameKey() const { return imageNameKey_; }
    const std::string& toolTipKey() const { return toolTipKey_; }

private:
    QPointer<MQTToolPopUpButton> popUp_;
    int itemIndex_;
    std::shared_ptr<QMKObjectViewModel> model_;
    std::string imageNameKey_;
    std::string toolTipKey_;
    KeyPathBinding imageName_;
    KeyPathBinding toolTip_;
};

} // namespace qmk::ui
