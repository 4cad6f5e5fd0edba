#include "qmk/ui/views/MQTPreviewTextView.h"

#include "MQTPreviewItemDrawing.h"
#include "qmk/ui/views/MQTFontExtension.h"
#include "qmk/ui/views/MQTStringExtension.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>

#include <utility>

namespace qmk::ui {

std::optional<QFont> MQTPreviewTextView::getFont(const QMKPreviewTextDrawViewModel& item) {
    const QString name = QString::fromStdString(item.fontName().value_or(std::string()));
    const double size = item.fontSize();
    if (item.isFontFamily()) {
        QFont system = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        if (size > 0) {
            system.setPointSizeF(size);
        }
        return MQTFontExtension::fontWithBold(item.isBold(), item.isItalic(), name, 5, size,
                                              system);
    }
    if (name.isEmpty()) {
        return std::nullopt;
    }
    QFont font(name);
    if (size > 0) {
        font.setPointSizeF(size);
    }
    const QFontInfo info(font);
    if (info.family().compare(name, Qt::CaseInsensitive) != 0 &&
        !QFontDatabase::families().contains(name, Qt::CaseInsensitive)) {
        return std::nullopt;
    }
    return font;
}

void MQTPreviewTextView::setViewModel(std::shared_ptr<QMKPreviewTextDrawViewModel> viewModel) {
    viewModel_ = std::move(viewModel);
    update();
}

void MQTPreviewTextView::setAffine(std::shared_ptr<QMKAffineTransformViewModel> affine) {
    affine_ = std::move(affine);
    update();
}

void MQTPreviewTextView::paintEvent(QPaintEvent* event) {
    static_cast<void>(event);
    QPainter painter(this);
    prepareClip(painter);
    if (!viewModel_ || !viewModel_->textData() || !viewModel_->dstRect() ||
        visibleRegion().isEmpty()) {
        return;
    }
    const auto font = getFont(*viewModel_);
    if (!font) {
        return;
    }
    Qt::Alignment alignment = Qt::AlignLeft;
    if (viewModel_->alignment() == 1) {
        alignment = Qt::AlignHCenter;
    } else if (viewModel_->alignment() == 2) {
        alignment = Qt::AlignRight;
    }
    const auto layout = viewModel_->dstRectForGUnit();
    const QRectF rect(layout.left, layout.top, layout.width, layout.height);
    const QTransform transform = MQTPreviewItemDrawing::transformOf(affine_, pos());
    MQTStringExtension::drawInPreviewTextWithRect(
        QString::fromStdString(*viewModel_->textData()), &painter, rect,
        viewModel_->angleDegreesForRotate(), font, alignment,
        MQTPreviewItemDrawing::colorOf(viewModel_->color()).value_or(QColor(Qt::black)), true,
        std::nullopt, true, transform);
}

} // namespace qmk::ui
