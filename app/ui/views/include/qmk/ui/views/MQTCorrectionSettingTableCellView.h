// A row of the correction setting window's table: the image's thumbnail, a
// background area that shows hover and selection (the view background while
// the pointer is over it or the row is selected, with the selection frame
// while selected) and the check box titled with the correction type's label.
// A double-click on the thumbnail opens the preview and goes no further;
// the check box's action reaches the window on the next turn of the main
// loop. Main thread only.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace qmk::ui {

class MQTCheckButton;

class MQTCorrectionSettingTableCellView : public QWidget {
public:
    using CellAction = std::function<void(MQTCorrectionSettingTableCellView*)>;

    explicit MQTCorrectionSettingTableCellView(QWidget* parent = nullptr);

    QLabel* thumbnailView() const { return thumbnailView_; }
    QWidget* backgroundView() const { return backgroundView_; }
    MQTCheckButton* checkButton() const { return checkButton_; }

    bool isSelected() const { return selected_; }
    void setSelected(bool value);
    bool isMouseOver() const { return mouseOver_; }

    // The correction type's label, read again by typeLabelChanged (when the
    // window switches between HRP and LRP).
    void setTypeLabel(std::function<QString()> label);
    void typeLabelChanged();
    void setShowPreview(CellAction action) { showPreview_ = std::move(action); }
    void setUpdateCheck(CellAction action) { updateCheck_ = std::move(action); }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* thumbnailView_;
    QWidget* backgroundView_;
    MQTCheckButton* checkButton_;
    bool selected_ = false;
    bool mouseOver_ = false;
    std::function<QString()> typeLabel_;
    CellAction showPreview_;
    CellAction updateCheck_;
};

} // namespace qmk::ui
