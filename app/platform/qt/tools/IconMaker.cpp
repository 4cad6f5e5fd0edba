// Draws the application's icon images at build time: the roll-paper strip's
// left end, centre piece and right end, and one gallery-wrap split icon per
// position of each split given as ROWSxCOLUMNS.
//
//   mqt_icon_maker <folder> 1x1 1x2 2x1 ...
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>

namespace {

constexpr int kRollHeight = 24;
const QColor kPaper(250, 250, 246);
const QColor kEdge(150, 150, 150);

bool save(const QImage& image, const QString& folder, const QString& name) {
    const QString path = folder + "/" + name + ".png";
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "mqt_icon_maker: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

QImage rollEnd(bool left) {
    QImage image(12, kRollHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(kEdge);
    painter.setBrush(kPaper);
    // The roll's end seen from the side: a half ellipse on the outer side.
    const QRect body = left ? QRect(6, 0, 6, kRollHeight - 1) : QRect(0, 0, 6, kRollHeight - 1);
    painter.fillRect(body, kPaper);
    painter.drawEllipse(QRect(0, 0, 11, kRollHeight - 1));
    painter.drawLine(0, 0, 11, 0);
    painter.drawLine(0, kRollHeight - 1, 11, kRollHeight - 1);
    return image;
}

QImage rollCenter() {
    QImage image(4, kRollHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(kPaper);
    QPainter painter(&image);
    painter.setPen(kEdge);
    painter.drawLine(0, 0, 3, 0);
    painter.drawLine(0, kRollHeight - 1, 3, kRollHeight - 1);
    return image;
}

// A grid of rows × columns with the cell of the position (row by row)
// filled.
QImage splitIcon(int rows, int columns, int position) {
    constexpr int size = 24;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const double cellWidth = double(size - 1) / columns;
    const double cellHeight = double(size - 1) / rows;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const QRectF cell(c * cellWidth, r * cellHeight, cellWidth, cellHeight);
            painter.fillRect(cell, r * columns + c == position ? QColor(40, 110, 200)
                                                               : QColor(230, 230, 230));
            painter.setPen(QColor(90, 90, 90));
            painter.drawRect(cell);
        }
    }
    return image;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: mqt_icon_maker <folder> [ROWSxCOLUMNS ...]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "mqt_icon_maker: cannot make %s\n", argv[1]);
        return 1;
    }
    bool ok = save(rollEnd(true), folder, "p_roll_left_N") &&
              save(rollCenter(), folder, "p_roll_center_N") &&
              save(rollEnd(false), folder, "p_roll_right_N");
    for (int i = 2; ok && i < argc; ++i) {
        int rows = 0;
        int columns = 0;
        if (std::sscanf(argv[i], "%dx%d", &rows, &columns) != 2 || rows < 1 || columns < 1 ||
            rows > 16 || columns > 16) {
            std::fprintf(stderr, "mqt_icon_maker: not a split: %s\n", argv[i]);
            return 2;
        }
        for (int position = 0; ok && position < rows * columns; ++position) {
            ok = save(
                splitIcon(rows, columns, position), folder,
                QStringLiteral("i_gw_icon_%1_%2_%3_N").arg(columns).arg(rows).arg(position + 1));
        }
    }
    return ok ? 0 : 1;
}
