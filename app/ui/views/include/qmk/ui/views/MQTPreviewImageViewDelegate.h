// What a preview image view tells the canvas: its item's image has arrived.
#pragma once

namespace qmk::ui {

class MQTPreviewImageView;

class MQTPreviewImageViewDelegate {
public:
    virtual ~MQTPreviewImageViewDelegate() = default;
    virtual void imageDidLoad(MQTPreviewImageView& view) = 0;
};

} // namespace qmk::ui
