// The header bar of a collapsible section: a toggle whose on state means
// deployed. Every change of its state (a click, setIsDeployed, and once when
// made) runs expandOrCollapse, which stores isDeployed, lets isDeplyedChanged
// show or hide the expand view (collapsing also fits the enclosing scroll
// area's document to the visible area) and then tells the observer. Setting
// isDeployed to its current value does nothing. Draws the normal or hover
// background, the title left-aligned and the "title_up" / "title_down" arrow
// at the right.
#pragma once

#include "qmk/ui/views/MQTHighlightButton.h"

#include <QPointer>

#include <functional>

namespace qmk::ui {

class MQTExpandViewButton : public MQTHighlightButton {
public:
    explicit MQTExpandViewButton(QWidget* parent = nullptr);

    bool isDeployed() const { return isDeployed_; }
    void setIsDeployed(bool value);
    QWidget* expandView() const { return expandView_; }
    void setExpandView(QWidget* view);
    // Told after every run of expandOrCollapse, with the new value.
    void setDeployedObserver(std::function<void(bool)> observer) {
        deployedObserver_ = std::move(observer);
    }

    const QColor& normalBackColor() const { return normalBackColor_; }
    void setNormalBackColor(const QColor& color) { normalBackColor_ = color; }
    const QColor& highlightBackColor() const { return highlightBackColor_; }
    void setHighlightBackColor(const QColor& color) { highlightBackColor_ = color; }

    void expandOrCollapse();

protected:
    virtual void isDeplyedChanged();
    void correctScrollView();
    void drawWithState(QPainter& painter, int state) override;

private:
    bool isDeployed_ = false;
    QPointer<QWidget> expandView_;
    std::function<void(bool)> deployedObserver_;
    QColor normalBackColor_;
    QColor highlightBackColor_;
};

} // namespace qmk::ui
