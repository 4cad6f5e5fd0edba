// A stack of rows (or columns) on a flat background: the bounds filled with
// backgroundColor, the arranged views on top.
#pragma once

#include <QBoxLayout>
#include <QColor>
#include <QWidget>

namespace qmk::ui {

class MQTColorStackView : public QWidget {
public:
    explicit MQTColorStackView(Qt::Orientation orientation = Qt::Vertical,
                               QWidget* parent = nullptr);

    QBoxLayout* stackLayout() const { return layout_; }
    void addArrangedView(QWidget* view) { layout_->addWidget(view); }
    const QColor& backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QBoxLayout* layout_;
    QColor backgroundColor_;
};

} // namespace qmk::ui
