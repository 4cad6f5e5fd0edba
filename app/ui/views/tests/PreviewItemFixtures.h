// Drawing items for the canvas's views, made on the user interface's side
// alone (keys set through their change members, no presentation model), and
// the rendering of a view into a transparent image.
#pragma once

#include "qmk/platform/qt/OSImageData.h"
#include "qmk/platform/qt/OSImageDataImpl.h"
#include "qmk/ui/viewmodel/QMKAffineTransformViewModel.h"
#include "qmk/ui/viewmodel/QMKDrawFilterInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewImageDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRectViewModel.h"
#include "qmk/ui/viewmodel/QMKRgbaColorViewModel.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <memory>

namespace qmk::ui::test {

inline std::shared_ptr<view_model::OSImageData> osImage(const QImage& image) {
    return std::make_shared<view_model::OSImageData>(
        std::make_unique<common::OSImageDataImpl>(image));
}

// A 400 x 300 picture, red on its left half and blue on its right.
inline QImage halvesImage(int width = 400, int height = 300) {
    QImage image(width, height, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 2, height, Qt::red);
    painter.fillRect(width / 2, 0, width - width / 2, height, Qt::blue);
    return image;
}

inline std::shared_ptr<QMKRectDoubleViewModel> rectDouble(double l, double t, double w, double h) {
    auto rect = std::make_shared<QMKRectDoubleViewModel>();
    rect->setLeft(l);
    rect->setTop(t);
    rect->setWidth(w);
    rect->setHeight(h);
    return rect;
}

inline std::shared_ptr<QMKRgbaColorViewModel> colour(int r, int g, int b, int a = 255) {
    auto c = std::make_shared<QMKRgbaColorViewModel>();
    c->setRed(r);
    c->setGreen(g);
    c->setBlue(b);
    c->setAlpha(a);
    return c;
}

// (x, y) to (sx x + dx, sy y + dy).
inline std::shared_ptr<QMKAffineTransformViewModel> scaling(double sx = 1, double sy = 1,
                                                            double dx = 0, double dy = 0) {
    auto affine = std::make_shared<QMKAffineTransformViewModel>();
    affine->setM11(sx);
    affine->setM22(sy);
    affine->setOffsetX(dx);
    affine->setOffsetY(dy);
    return affine;
}

inline std::shared_ptr<QMKPreviewImageDrawViewModel>
imageItem(const std::shared_ptr<view_model::OSImageData>& image, double l, double t, double w,
          double h, bool inscribed = true, int rotate = 0, int z = 0) {
    auto item = std::make_shared<QMKPreviewImageDrawViewModel>();
    item->imageDataChanged(image);
    item->dstRectChanged(rectDouble(l, t, w, h));
    item->alphaChanged(255);
    item->rotateChanged(rotate);
    item->zIndexChanged(z);
    item->isInscribedChanged(inscribed);
    item->requestStatusChanged(image ? 2 : 0);
    auto filter = std::make_shared<QMKDrawFilterInfoViewModel>();
    filter->drawAreaRectChanged(rectDouble(l, t, w, h));
    filter->outsideAlphaChanged(255);
    item->drawFilterChanged(filter);
    return item;
}

// The view and its children drawn into a transparent image of its size.
inline QImage rendered(QWidget& view) {
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace qmk::ui::test
