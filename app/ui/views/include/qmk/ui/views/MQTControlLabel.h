// A label whose text colour follows its enabled state: enabledTextColor
// while enabled, disabledTextColor while disabled. A colour left unset keeps
// the label's own text colour for that state.
#pragma once

#include <QColor>
#include <QLabel>

namespace qmk::ui {

class MQTControlLabel : public QLabel {
public:
    explicit MQTControlLabel(QWidget* parent = nullptr);

    const QColor& enabledTextColor() const { return enabledTextColor_; }
    void setEnabledTextColor(const QColor& color);
    const QColor& disabledTextColor() const { return disabledTextColor_; }
    void setDisabledTextColor(const QColor& color);
    void updateTextColor();
    // The colour the text is drawn in now.
    QColor textColor() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void keepOwnTextColor();

    QColor ownTextColor_;
    QColor enabledTextColor_;
    QColor disabledTextColor_;
};

} // namespace qmk::ui
