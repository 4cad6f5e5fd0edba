// The entry's use-count control.
#include "qmk/ui/views/MQTThumbnailCountOperationView.h"

#include "qmk/common/ResourceManager.h"
#include "qmk/ui/views/MQTTextField.h"
#include "qmk/ui/views/MQTThumbnailToolButton.h"

#include <QHBoxLayout>

#include <utility>

namespace qmk::ui {

// The children belong to this widget and end with it. In the row they take 20 + 2 + 36 + 2 + 20 =
// 80 pixels, which fits the 100 that the entry has between its margins.
MQTThumbnailCountOperationView::MQTThumbnailCountOperationView(QWidget* parent)
    : QWidget(parent)
    , minusButton_(new MQTThumbnailToolButton(this))
    , countTextField_(new MQTTextField(this))
    , plusButton_(new MQTThumbnailToolButton(this)) {
    // Given this widget as its parent, the layout installs itself, so no setLayout call is needed.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    minusButton_->setImageNamePrefix(QStringLiteral("p_btn_minus"));
    minusButton_->setText(QStringLiteral("-"));
    minusButton_->setFixedSize(20, 20);
    plusButton_->setImageNamePrefix(QStringLiteral("p_btn_plus"));
    plusButton_->setText(QStringLiteral("+"));
    plusButton_->setFixedSize(20, 20);
    // A glyph says little: each button is named, and tells, what it does.
    for (auto [button, key] : {std::pair{minusButton_, "IDS_THUMBNAIL_COUNT_DOWN"},
                               std::pair{plusButton_, "IDS_THUMBNAIL_COUNT_UP"}}) {
        button->setToolTip(QString::fromStdString(model::ResourceManager::getString(key)));
        // The spoken name is taken from the tool tip, so both show the same text from one lookup.
        button->setAccessibleName(button->toolTip());
    }
    countTextField_->setFixedWidth(36);
    countTextField_->setAlignment(Qt::AlignCenter);
    // Read-only stops typing but not setText, through which MQTThumbnailCollectionViewItem writes
    // the number.
    countTextField_->setReadOnly(true);
    countTextField_->setAccessibleName(
        QString::fromStdString(model::ResourceManager::getString("IDS_THUMBNAIL_COUNT")));
    // It only shows the count: the buttons change it.
    countTextField_->setFocusPolicy(Qt::NoFocus);
    row->addWidget(minusButton_);
    row->addWidget(countTextField_);
    row->addWidget(plusButton_);
}

} // namespace qmk::ui
