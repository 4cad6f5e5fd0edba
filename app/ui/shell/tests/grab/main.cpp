// ui_screen_grab: writes the whole screen of the X display it runs on to a
// PNG file, for the tests that run the program in a private X server. With
// colours after the file (RRGGBB, hexadecimal) it also prints, a line each,
// how many pixels lie within 40 of that colour in every channel. With
// --clipboard instead of a file it prints the clipboard's text (what a
// program on the display copied), so that a test reads a field's value
// without reading its pixels.
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: ui_screen_grab FILE.png [RRGGBB...] | --clipboard\n");
        return 2;
    }
    QGuiApplication application(argc, argv);
    if (std::string(argv[1]) == "--clipboard") {
        std::printf("%s\n", QGuiApplication::clipboard()->text().toUtf8().constData());
        return 0;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        std::fprintf(stderr, "ui_screen_grab: no screen\n");
        return 1;
    }
    const QImage grab = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    // zlib's fastest level (Qt's quality 85): the tests take a few hundred
    // pictures a run, and a screen of flat colours packs well at any level.
    if (grab.isNull() || !grab.save(QString::fromLocal8Bit(argv[1]), "PNG", 85)) {
        std::fprintf(stderr, "ui_screen_grab: could not write %s\n", argv[1]);
        return 1;
    }
    for (int arg = 2; arg < argc; ++arg) {
        const unsigned long rgb = std::strtoul(argv[arg], nullptr, 16);
        const int r = static_cast<int>((rgb >> 16) & 0xff);
        const int g = static_cast<int>((rgb >> 8) & 0xff);
        const int b = static_cast<int>(rgb & 0xff);
        long count = 0;
        for (int y = 0; y < grab.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(grab.constScanLine(y));
            for (int x = 0; x < grab.width(); ++x) {
                const QRgb p = line[x];
                if (std::abs(qRed(p) - r) <= 40 && std::abs(qGreen(p) - g) <= 40 &&
                    std::abs(qBlue(p) - b) <= 40) {
                    ++count;
                }
            }
        }
        std::printf("%s %ld\n", argv[arg], count);
    }
    return 0;
}
