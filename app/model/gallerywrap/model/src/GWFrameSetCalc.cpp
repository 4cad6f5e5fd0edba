#include "qmk/gallerywrap/GWFrameSetCalc.h"

#include "qmk/common/Size.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace qmk::model {

namespace {

bool exchangesSides(int32_t rotate) {
    return rotate == 1 || rotate == 3;
}

Size100mm oriented(const Size100mm& size, int32_t rotate) {
    return exchangesSides(rotate) ? Size100mm(size.height(), size.width()) : size;
}

int64_t trunc64(double value) {
    return static_cast<int64_t>(std::trunc(value));
}

} // namespace

double GWFrameSetCalc::validate(const GWImageInfo& image, const Size100mm& orientedSize,
                                double scale, const Point& center) {
    const double w = image.imageSize().width;
    const double h = image.imageSize().height;
    const int32_t cx = center.getX();
    const int32_t cy = center.getY();
    if (w <= 10 || h <= 10 || cx == 0 || cy == 0 || cx == w || cy == h) {
        return scale;
    }
    const double hw = toPoints(orientedSize.width()) * 0.5;
    const double hh = toPoints(orientedSize.height()) * 0.5;
    double s = scale;
    for (int32_t i = 0; i <= 100; ++i) {
        if (i >= 1) {
            s = adjustImageScale(s, i);
        }
        const int64_t x = trunc64(cx * s);
        const int64_t y = trunc64(cy * s);
        if (x + trunc64(hw) <= trunc64(w * s) && x >= trunc64(hw) && y >= trunc64(hh) &&
            y + trunc64(hh) <= trunc64(h * s)) {
            return s;
        }
    }
    return s;
}

double GWFrameSetCalc::adjustImageScale(double scale, int32_t n) {
    const double step = scale / 1000.0;
    double result = scale + n * step;
    for (int32_t k = 2; k <= 11 && std::abs(result - scale) <= 2.220446049250313e-16; ++k) {
        result = scale + k * n * step;
    }
    return result;
}

void GWFrameSetCalc::calcDefaultFrameSetPosition(const GWImageInfo& image,
                                                 const Size100mm& frameSet, int32_t rotate,
                                                 double* scale, Point* center) {
    if (!scale || !center) {
        return;
    }
    calcDefaultFrameSetPositionProc(image, frameSet, rotate, scale, center);
    adjustFrameSetPosition(image, frameSet, rotate, scale, *center);
}

void GWFrameSetCalc::calcDefaultFrameSetPositionProc(const GWImageInfo& image,
                                                     const Size100mm& frameSet, int32_t rotate,
                                                     double* scale, Point* center) {
    if (!scale || !center) {
        return;
    }
    const Size100mm size = oriented(frameSet, rotate);
    const double w = image.imageSize().width;
    const double h = image.imageSize().height;
    const double s = std::max(toPoints(size.width()) / w, toPoints(size.height()) / h);
    *center = Point(static_cast<int32_t>(image.imageSize().width / 2),
                    static_cast<int32_t>(image.imageSize().height / 2));
    *scale = validate(image, size, s, *center);
}

void GWFrameSetCalc::adjustFrameSetPosition(const GWImageInfo& image, const Size100mm& frameSet,
                                            int32_t rotate, double* scale, const Point& center) {
    if (!scale) {
        return;
    }
    const Size100mm size = oriented(frameSet, rotate);
    const double hw = toPoints(size.width()) * 0.5;
    const double hh = toPoints(size.height()) * 0.5;
    const double w = image.imageSize().width;
    const double h = image.imageSize().height;
    const double s = *scale;
    const double cx = center.getX();
    const double cy = center.getY();
    double k = s;
    if (hw > cx * s) {
        k = std::max(k, hw / (cx * s) * s);
    }
    if (hh > cy * s) {
        k = std::max(k, hh / (cy * s) * s);
    }
    if (hw + cx * s >= w * s) {
        const double d = std::max<int64_t>(1, trunc64(w * s) - trunc64(cx * s));
        k = std::max(k, hw / d * s);
    }
    if (hh + cy * s >= h * s) {
        const double d = std::max<int64_t>(1, trunc64(h * s) - trunc64(cy * s));
        k = std::max(k, hh / d * s);
    }
    double covering = 0.0;
    Point ignored;
    calcDefaultFrameSetPositionProc(image, frameSet, rotate, &covering, &ignored);
    *scale = validate(image, size, std::min(10.0 * covering, k), center);
}

void GWFrameSetCalc::calcImageScale(const GWImageInfo& image, const Size100mm& frameSet,
                                    int32_t rotate, double horizontal, double vertical,
                                    double* scale, const Point& center) {
    if (!scale) {
        return;
    }
    const Size100mm size = oriented(frameSet, rotate);
    const double w = image.imageSize().width;
    const double h = image.imageSize().height;
    const double s = std::max(toPoints(size.width()) / (w * horizontal),
                              toPoints(size.height()) / (h * vertical));
    *scale = validate(image, size, s, center);
    adjustFrameSetPosition(image, frameSet, rotate, scale, center);
}

void GWFrameSetCalc::calcTrimingScale(const GWImageInfo& image, const Size100mm& frameSet,
                                      double scale, int32_t rotate, double* horizontal,
                                      double* vertical) {
    if (!horizontal || !vertical) {
        return;
    }
    const Size100mm size = oriented(frameSet, rotate);
    *horizontal = toPoints(size.width()) / scale / image.imageSize().width;
    *vertical = toPoints(size.height()) / scale / image.imageSize().height;
}

void GWFrameSetCalc::calcWholeRect(double scale, const Point& center, const Size100mm& frameSet,
                                   int32_t rotate, Rect* out) {
    if (!out) {
        return;
    }
    const Size100mm size = oriented(frameSet, rotate);
    const double width = toPoints(size.width()) / scale;
    const double height = toPoints(size.height()) / scale;
    *out =
        Rect(static_cast<int32_t>(center.getX() - width * 0.5),
             static_cast<int32_t>(center.getY() - height * 0.5),
             std::max(1, static_cast<int32_t>(width)), std::max(1, static_cast<int32_t>(height)));
}

void GWFrameSetCalc::calcRotateFrameRect(const Rect& q, const Size& container, int32_t rotate,
                                         Rect* out) {
    if (!out) {
        return;
    }
    const int32_t w = container.getWidth();
    const int32_t h = container.getHeight();
    switch (rotate) {
    case 1:
        *out = Rect(q.getTop(), w - q.getLeft() - q.getWidth(), q.getHeight(), q.getWidth());
        break;
    case 2:
        *out = Rect(w - q.getLeft() - q.getWidth(), h - q.getTop() - q.getHeight(), q.getWidth(),
                    q.getHeight());
        break;
    case 3:
        *out = Rect(h - q.getTop() - q.getHeight(), q.getLeft(), q.getHeight(), q.getWidth());
        break;
    default:
        *out = Rect(q.getLeft(), q.getTop(), q.getWidth(), q.getHeight());
        break;
    }
}

void GWFrameSetCalc::calcSrcRect(double scale, const Point& center, const Size100mm& frameSet,
                                 const Size100mm& frameOuter, const Rect& frameRect, int32_t rotate,
                                 GWFrameSideEffectType effect, Rect* front, Rect* withSides,
                                 int32_t* side) {
    if (!front || !withSides || !side) {
        return;
    }
    Rect q;
    calcRotateFrameRect(frameRect, Size(frameSet.width(), frameSet.height()), rotate, &q);
    const Size100mm set = oriented(frameSet, rotate);
    const Size100mm outer = oriented(frameOuter, rotate);
    const double s = scale;
    *front = Rect(static_cast<int32_t>(toPoints(q.getLeft()) / s - toPoints(set.width()) / s * 0.5 +
                                       center.getX()),
                  static_cast<int32_t>(toPoints(q.getTop()) / s - toPoints(set.height()) / s * 0.5 +
                                       center.getY()),
                  std::max(1, static_cast<int32_t>(toPoints(q.getWidth()) / s)),
                  std::max(1, static_cast<int32_t>(toPoints(q.getHeight()) / s)));
    *side = static_cast<int32_t>((toPoints(outer.width()) - toPoints(q.getWidth())) * 0.5 / s);
    if (effect == GWFrameSideEffectType::Image || effect == GWFrameSideEffectType::BlurImage) {
        *withSides = Rect(front->getLeft() - *side, front->getTop() - *side,
                          front->getWidth() + 2 * *side, front->getHeight() + 2 * *side);
    } else {
        *withSides = *front;
    }
}

} // namespace qmk::model
