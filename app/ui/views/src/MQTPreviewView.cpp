/*
 * Keeps the preview's mouse cursors and offers two geometry helpers that use no view state.
 * loadCursors fills the cursor members and updateMouseCursor picks among them by number, so
 * loading has to come first for the numbers 2 to 7 to take effect.
 */
#include "qmk/ui/views/MQTPreviewView.h"

#include "qmk/platform/qt/ApplicationImages.h"

#include <QPixmap>
#include <QtGlobal>

#include <cmath>

namespace qmk::ui {
namespace {

QCursor previewCursor(const char* name, int hotX, int hotY, Qt::CursorShape fallback) {
    const QImage image = platform::ApplicationImages::image(name);
    // A missing image still yields a usable cursor, so after loadCursors every cursor member holds
    // a value.
    if (image.isNull()) {
        qWarning("marquetta: the cursor image \"%s\" is missing; the standard cursor stands in",
                 name);
        return QCursor(fallback);
    }
    return QCursor(QPixmap::fromImage(image), hotX, hotY);
}

} // namespace

void MQTPreviewView::loadCursors() {
    sizeAllCursor = previewCursor("p_cursor_sizeAll_N", 8, 8, Qt::SizeAllCursor);
    sizeNESWCursor = previewCursor("p_cursor_sizeNESW_N", 8, 8, Qt::SizeBDiagCursor);
    sizeNSCursor = previewCursor("p_cursor_sizeNS_N", 8, 8, Qt::SizeVerCursor);
    sizeNWSECursor = previewCursor("p_cursor_sizeNWSE_N", 8, 8, Qt::SizeFDiagCursor);
    sizeWECursor = previewCursor("p_cursor_sizeWE_N", 8, 8, Qt::SizeHorCursor);
    handCursor = previewCursor("p_cursor_hand_N", 8, 1, Qt::OpenHandCursor);
}

void MQTPreviewView::updateMouseCursor(int32_t cursorType) {
    const std::optional<QCursor>* chosen = nullptr;
    switch (cursorType) {
    case 2:
        chosen = &sizeAllCursor;
        break;
    case 3:
        chosen = &sizeNESWCursor;
        break;
    case 4:
        chosen = &sizeNSCursor;
        break;
    case 5:
        chosen = &sizeNWSECursor;
        break;
    case 6:
        chosen = &sizeWECursor;
        break;
    case 7:
        chosen = &handCursor;
        break;
    // 8 leaves the current cursor alone, whereas an unlisted number resets it to the arrow.
    case 8:
        return;
    default:
        setCursor(Qt::ArrowCursor);
        return;
    }
    // A cursor that has not been loaded leaves the current one in place.
    if (*chosen) {
        setCursor(**chosen);
    }
}

QRectF MQTPreviewView::rectForDoubleRect(double left, double top, double width, double height,
                                         bool needRound) {
    if (!needRound) {
        return {left, top, width, height};
    }
    // An origin that rounds down loses its fraction, so the fraction is added to the size to keep
    // the far edge close. Left 10.4 and width 20.3 give 10 and round(20.7) = 21, with the edge at
    // 31 for a true 30.7. Left 10.6 rounds up to 11 and the width becomes 20, again ending at 31.
    const double fractionX = left - std::trunc(left);
    const double fractionY = top - std::trunc(top);
    return {std::round(left), std::round(top),
            fractionX < 0.5 ? std::round(width + fractionX) : std::round(width),
            fractionY < 0.5 ? std::round(height + fractionY) : std::round(height)};
}

int MQTPreviewView::angleForRotate(int rotate, bool needFlip) {
    // The double remainder brings negative turns into 0 to 3: -1 becomes 3, which is 270 degrees.
    // A flip swaps 90 and 270 and leaves 0 and 180 as they are.
    switch (((rotate % 4) + 4) % 4) {
    case 1:
        return needFlip ? 270 : 90;
    case 2:
        return 180;
    case 3:
        return needFlip ? 90 : 270;
    default:
        return 0;
    }
}

} // namespace qmk::ui
