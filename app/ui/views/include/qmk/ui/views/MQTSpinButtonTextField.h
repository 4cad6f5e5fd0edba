// The number field beside spin arrows: its text drawn over enabledImage (or
// disabledImage while disabled) stretched over the field, no background and
// no placeholder text.
#pragma once

#include <QImage>
#include <QLineEdit>

namespace qmk::ui {

class MQTSpinButtonTextField : public QLineEdit {
public:
    explicit MQTSpinButtonTextField(QWidget* parent = nullptr);

    void setEnabledImage(const QImage& image);
    void setDisabledImage(const QImage& image);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage enabledImage_;
    QImage disabledImage_;
};

} // namespace qmk::ui
