/*
 * Checks a window, writes its picture and keeps the list from which an HTML index is built. A
 * picture passes through the widget check, the screen reader's walk, the grab, the blank test and
 * the save, and only then joins the entries that writeIndex reads. Each failure goes to fail(),
 * which ends the process at once, so no caller handles errors and no destructor runs after one.
 * The index covers the pictures taken before it is written, so it comes after the last take.
 */
#include "TourPictures.h"

#include "TourStep.h"
#include "WidgetCheck.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <cstdio>
#include <fstream>
#include <utility>

namespace qmk::tour {

namespace {

// The widget check: a violation in any window ends the tour, naming every
// one.
void checkWidgets(QWidget* window, const std::string& windowName) {
    // Notes are printed before the violations are looked at, so they reach stderr even when the
    // check then ends the tour.
    for (const std::string& note : widgetNotes(window, windowName)) {
        std::fprintf(stderr, "widget check note: %s\n", note.c_str());
    }
    const std::vector<std::string> violations = widgetViolations(window, windowName);
    if (violations.empty()) {
        return;
    }
    std::string report;
    for (const std::string& violation : violations) {
        report += "\n  " + violation;
    }
    fail("the widget check found in " + windowName + ":" + report);
}

// A screen reader's walk of the window: every control it lists beside the
// picture (<picture>.controls.txt, "<role> TAB <name>" a line); a control
// without a name ends the tour.
void walkAccessibility(QWidget* window, const std::filesystem::path& picture,
                       const std::string& windowName) {
    const AccessibilityWalk walked = accessibilityWalk(window, windowName);
    std::filesystem::path list = picture;
    // Only the last extension is replaced: "print.png" gives "print.controls.txt". Two pictures
    // that differ in their extension alone would share one list.
    list.replace_extension(".controls.txt");
    std::ofstream out(list, std::ios::trunc);
    for (const std::string& control : walked.controls) {
        out << control << '\n';
    }
    // Closing flushes the list, so the test below also sees a late write error, as well as a
    // failed open. It must come before the unnamed controls are reported: fail() leaves through
    // _Exit, which would drop what is still buffered.
    out.close();
    if (!out) {
        fail(list.filename().string() + " could not be written");
    }
    if (walked.unnamed.empty()) {
        return;
    }
    std::string report;
    for (const std::string& unnamed : walked.unnamed) {
        report += "\n  " + unnamed;
    }
    fail("the screen reader's walk found in " + windowName + ":" + report);
}

// Compares each pixel, alpha included, with the top left one and stops at the first that differs.
// A null image counts as one colour. The conversion to 32 bits a pixel is what makes reading a
// scan line as QRgb valid.
bool hasOneColour(const QImage& picture) {
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    if (pixels.isNull()) {
        return true;
    }
    const QRgb first = pixels.pixel(0, 0);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            if (row[x] != first) {
                return false;
            }
        }
    }
    return true;
}

// Works character by character, so an ampersand it wrote is not escaped again: A&B <1> becomes
// A&amp;B &lt;1&gt;. Single quotes stay as they are, so attributes must be in double quotes.
std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

const char* const TourPictures::kHostIndex = "index-host.html";

TourPictures::TourPictures(std::filesystem::path folder)
    : folder_(std::move(folder)) {}

void TourPictures::take(QWidget* window, const std::string& file, const std::string& windowName) {
    // What the layouts and the bindings do on their next turns first.
    for (int turn = 0; turn < 10; ++turn) {
        QApplication::processEvents();
    }
    checkWidgets(window, windowName);
    walkAccessibility(window, folder_ / file, windowName);
    const QImage picture = window->grab().toImage();
    if (picture.isNull() || picture.width() == 0 || picture.height() == 0) {
        fail("the window " + windowName + " gave no picture");
    }
    if (hasOneColour(picture)) {
        fail("the picture of " + windowName + " has one colour only");
    }
    if (!picture.save(QString::fromStdString((folder_ / file).string()), "PNG")) {
        fail(file + " could not be written");
    }
    // Reached only after the save succeeded, so the index never names a picture that failed.
    entries_.push_back({file, windowName});
    // Also resets the clock of watchForStalls, as a picture is taken outside step().
    progressed("wrote " + file);
}

void TourPictures::writeIndex(const std::string& file) const {
    std::ofstream index(folder_ / file, std::ios::trunc);
    index << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
             "<title>Marquetta's windows</title>\n"
             "<style>body{font-family:sans-serif}figure{display:inline-block;margin:1em;"
             "vertical-align:top}img{max-width:640px;border:1px solid #888}</style>"
             "</head>\n<body>\n<h1>Marquetta's windows</h1>\n";
    for (const Entry& entry : entries_) {
        const std::string file = escaped(entry.file);
        index << "<figure><a href=\"" << file << "\"><img src=\"" << file << "\" alt=\""
              << escaped(entry.windowName) << "\"></a><figcaption>" << escaped(entry.windowName)
              << " (" << file << ")</figcaption></figure>\n";
    }
    // Here file is the parameter again, not the loop's escaped name. The link appears only if the
    // host index already exists at this moment.
    if (file == "index.html" && std::filesystem::exists(folder_ / kHostIndex)) {
        index << "<p><a href=\"" << kHostIndex
              << "\">The windows of a photograph the RAW-development host handed over</a></p>\n";
    }
    index << "</body></html>\n";
    index.close();
    if (!index) {
        fail(file + " could not be written");
    }
}

} // namespace qmk::tour
