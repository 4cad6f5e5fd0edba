// An entry's use-count control: minus button, count field, plus button.
#pragma once

#include <QWidget>

namespace qmk::ui {

// Forward declarations suffice for the pointers here; code that calls a control or passes it as a
// QWidget must include that control's own header.
class MQTTextField;
class MQTThumbnailToolButton;

class MQTThumbnailCountOperationView : public QWidget {
public:
    explicit MQTThumbnailCountOperationView(QWidget* parent = nullptr);

    MQTTextField* countTextField() const { return countTextField_; }
    MQTThumbnailToolButton* minusButton() const { return minusButton_; }
    MQTThumbnailToolButton* plusButton() const { return plusButton_; }

private:
    // These pointers have no default value, so the constructor must set them before an accessor
    // reads them.
    MQTThumbnailToolButton* minusButton_;
    MQTTextField* countTextField_;
    MQTThumbnailToolButton* plusButton_;
};

} // namespace qmk::ui
