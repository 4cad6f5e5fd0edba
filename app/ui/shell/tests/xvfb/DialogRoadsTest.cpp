// The program's dialogs as a photographer uses them, on a private Xvfb with
// the emulator's printer registered: pointer and keys only (xdotool), the
// results read from the stores the program writes and from what it shows
// after a restart.
#include "EmulatorPrinterHome.h"
#include "XvfbRegisteredProgramFixture.h"
#include "qmk/apptest/StartedApplication.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/userdata/UserDataPath.h"

#include "dp/LanguageSetting.h"
#include "dp/testsupport/EmulatorPrinter.h"

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class DialogRoadsTest : public qmk::testing::XvfbRegisteredProgramFixture {
protected:
    // The push button of that name in the window of that title.
    // A button of the main window's settings panel is brought in sight first.
    bool pressButton(const std::string& title, const std::string& button) {
        return (title != "^Marquetta$" || turnPanelTo("push button", button)) &&
               clickControl("push button", button, title);
    }
    // The screen kept as a picture; the pixels of the colour (RRGGBB), if
    // one is named.
    long shot(const std::string& name, const std::string& colour = {}) {
        const auto counts =
            grab(screenshots() / ("DialogRoads-" + name + ".png"),
                 colour.empty() ? std::vector<std::string>{} : std::vector<std::string>{colour});
        const auto found = counts.find(colour);
        return found == counts.end() ? 0 : found->second;
    }
    fs::path preferencesFile() const { return home_ / "config" / "marquetta" / "Preferences.xml"; }
    // Keys typed before a file dialog's name field has the focus would go
    // to the window beneath it: typing waits for the field.
    bool fileDialogFieldFocused() {
        for (const auto& control : accessibleTree()) {
            if (control.role == "text" && control.is("focused") &&
                control.window != "Preferences" && control.window != "Marquetta") {
                return true;
            }
        }
        return false;
    }

    // A menu of the menu bar opened from File (clicked) by `rights` presses of Right
    // (Edit 1 ... Printer 6; -1, one press of Left, is the application's
    // menu, -2 Help, the last of the window's), then
    // the keys that pick its item.
    bool menuItem(int rights, const std::vector<std::string>& pick) {
        if (!focus(true) || !clickControl("menu item", "File", "^Marquetta$")) {
            return false;
        }
        std::vector<std::string> arguments = {"xdotool", "key", "--delay", "150"};
        for (int i = 0; i < rights; ++i) {
            arguments.push_back("Right");
        }
        for (int i = 0; i > rights; --i) {
            arguments.push_back("Left");
        }
        arguments.insert(arguments.end(), pick.begin(), pick.end());
        return tool(arguments).has_value();
    }
    // Printer > Add Printer…, then "Search by" the address: its entry shows.
    void openTheAddressEntry() {
        ASSERT_TRUE(menuItem(kPrinterMenu, {"Return"}));
        ASSERT_TRUE(waitWindow("^Add Printer$")) << "no Add Printer window";
        ASSERT_TRUE(clickControl("combo box", "Search by", "^Add Printer$"));
        ASSERT_TRUE(tool({"xdotool", "key", "--delay", "100", "Down", "Down", "Return"}));
        ASSERT_TRUE(waitWindow("^Printer Address$")) << "no Printer Address window";
    }
    // File's last item.
    bool openPreferences() { return menuItem(0, {"Up", "Return"}) && waitWindow("^Preferences$"); }
    // Replaces the text of the field of that name (the one of that place
    // among the fields of that name) in the window.
    bool retype(const std::string& title, const std::string& field, size_t place,
                const std::string& text) {
        return clickControl("text", field, title, place) && keys({"ctrl+a", "BackSpace"}) &&
               (text.empty() || type(text));
    }
    // Every file of the home's user folders, one after the other.
    std::string storedTexts() const {
        std::string all;
        for (const char* folder : {"config", "data"}) {
            for (const auto& entry : fs::recursive_directory_iterator(home_ / folder)) {
                if (entry.is_regular_file()) {
                    all += qmk::testing::readWholeFile(entry.path());
                }
            }
        }
        return all;
    }
    // The value the preference store's file holds for the key.
    std::string preference(const std::string& key) const {
        const std::string text = qmk::testing::readWholeFile(preferencesFile());
        const std::string open = "<" + key + ">";
        const auto from = text.find(open);
        const auto to = from == std::string::npos ? from : text.find("</" + key + ">", from);
        return to == std::string::npos ? std::string("(none)")
                                       : text.substr(from + open.size(), to - from - open.size());
    }
    // The screen as a picture kept under the name.
    QImage screen(const std::string& name) {
        const fs::path file = screenshots() / ("DialogRoads-" + name + ".png");
        grab(file, {});
        return QImage(QString::fromStdString(file.string()));
    }
    // The preview's part of the screen.
    QRect previewArea() {
        const auto area = placeOf("Preview", "^Marquetta$");
        return area ? QRect(area->x, area->y, area->width, area->height) : QRect();
    }
    // The white page in the preview (in that part of the screen), if shown.
    static std::optional<QRect> pageIn(const QImage& shot, const QRect& preview) {
        const QRect area = preview.intersected(shot.rect());
        int top = -1, bottom = -1, left = area.right(), right = -1;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            int first = -1, last = -1, count = 0;
            for (int x = area.left(); x <= area.right(); ++x) {
                if (isWhite(shot.pixel(x, y))) {
                    first = first < 0 ? x : first;
                    last = x;
                    ++count;
                }
            }
            if (count > 100) {
                top = top < 0 ? y : top;
                bottom = y;
                left = std::min(left, first);
                right = std::max(right, last);
            }
        }
        if (top < 0) {
            return std::nullopt;
        }
        return QRect(QPoint(left, top), QPoint(right, bottom));
    }
    static bool isWhite(QRgb p) { return qRed(p) > 250 && qGreen(p) > 250 && qBlue(p) > 250; }
    // The runs of the page's rows and of its columns that hold slots (what
    // is not the page's white): a grid of slots gives its rows and columns.
    static std::pair<int, int> slotGrid(const QImage& shot, const QRect& preview) {
        const auto page = pageIn(shot, preview);
        if (!page) {
            return {0, 0};
        }
        const QRect inner = page->adjusted(2, 2, -2, -2);
        std::vector<int> rows(static_cast<size_t>(inner.height()), 0);
        std::vector<int> columns(static_cast<size_t>(inner.width()), 0);
        for (int y = inner.top(); y <= inner.bottom(); ++y) {
            for (int x = inner.left(); x <= inner.right(); ++x) {
                if (!isWhite(shot.pixel(x, y))) {
                    ++rows[static_cast<size_t>(y - inner.top())];
                    ++columns[static_cast<size_t>(x - inner.left())];
                }
            }
        }
        // A slot is many pixels wide: a run of a few lines is the selection
        // frame's edge, which may lie a pixel off the slot it surrounds.
        constexpr int kLeastSlotLines = 4;
        const auto runs = [](const std::vector<int>& line, int least) {
            int count = 0;
            int length = 0;
            for (int value : line) {
                length = value >= least ? length + 1 : 0;
                count += length == kLeastSlotLines ? 1 : 0;
            }
            return count;
        };
        return {runs(rows, inner.width() / 8), runs(columns, inner.height() / 8)};
    }
    // Waits for the preview to show a grid of so many rows and columns of
    // slots; the last screen kept under the name.
    bool waitSlots(int rows, int columns, const std::string& name) {
        std::pair<int, int> grid;
        const QRect preview = previewArea();
        const bool shown = waitUntil(
            [&] {
                grid = slotGrid(screen(name), preview);
                return grid == std::pair(rows, columns);
            },
            30s);
        if (!shown) {
            ADD_FAILURE() << "the preview shows " << grid.first << " x " << grid.second;
        }
        return shown;
    }
    // The layout category from the Layout Mode pop-up, by its row's name.
    bool chooseCategory(const std::string& row) {
        return clickControlOpening("combo box", "Layout Mode", "^Marquetta$") &&
               clickControl("list item", row);
    }
    // The program's smallest visible window while it shows more than its
    // main window: the question or dialog in front.
    std::optional<std::string> frontWindow() {
        std::optional<std::string> front;
        long area = 0;
        const auto all = windows();
        for (const std::string& window : all) {
            const auto at = geometry(window);
            if (all.size() >= 2 && at && (!front || at->width * at->height < area)) {
                front = window;
                area = at->width * at->height;
            }
        }
        return front;
    }
    // The question in front answered by its last button (OK; the layout
    // question names no default button for Return), clicked until it has
    // gone: a window just shown may still move.
    bool answerQuestion() {
        std::optional<std::string> front;
        if (!waitUntil([&] { return (front = frontWindow()).has_value(); }, 30s)) {
            return false;
        }
        const auto gone = [&] {
            const auto now = windows();
            return std::find(now.begin(), now.end(), *front) == now.end();
        };
        for (int attempt = 0; attempt < 5; ++attempt) {
            const auto ok = frontmostLastButton();
            if (ok && click(ok->rect.centerX(), ok->rect.centerY()) && waitUntil(gone, 3s)) {
                return true;
            }
        }
        return false;
    }
    // A photograph of a green left half and a blue right half, as a JPEG.
    fs::path halvesJpeg() {
        return XvfbProgramFixture::halvesJpeg("halves", kHalfGreen, kHalfBlue);
    }
    // Opens the photographs through File > Open (ctrl+o), their names
    // typed into the file dialog.
    bool openPhotos(const std::vector<fs::path>& files) {
        std::string names;
        for (const auto& file : files) {
            names += (names.empty() ? "\"" : " \"") + file.string() + "\"";
        }
        return openTyped(names);
    }
    static bool isHalfGreen(QRgb p) { return qGreen(p) > 130 && qRed(p) < 100 && qBlue(p) < 130; }
    static bool isHalfBlue(QRgb p) { return qBlue(p) > 150 && qRed(p) < 100 && qGreen(p) < 130; }
    // The box of the pixels of the kind in the area, if there are more than
    // a few.
    template <typename Kind>
    static std::optional<QRect> boxOf(const QImage& shot, const QRect& area, Kind kind) {
        const QRect within = area.intersected(shot.rect());
        QRect box;
        long count = 0;
        for (int y = within.top(); y <= within.bottom(); ++y) {
            for (int x = within.left(); x <= within.right(); ++x) {
                if (kind(shot.pixel(x, y))) {
                    box |= QRect(x, y, 1, 1);
                    ++count;
                }
            }
        }
        return count > 400 ? std::optional(box) : std::nullopt;
    }
    static std::optional<QRect> halvesIn(const QImage& shot, const QRect& area) {
        return boxOf(shot, area, [](QRgb p) { return isHalfGreen(p) || isHalfBlue(p); });
    }
    // The middle row of the slot's floating menu, the light grey bar across
    // the preview at the slot's foot, if shown.
    static std::optional<long> floatingMenuRow(const QImage& shot, const QRect& preview) {
        const QRect area = preview.intersected(shot.rect());
        int first = -1;
        int last = -1;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            int count = 0;
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb p = shot.pixel(x, y);
                count += qRed(p) == 239 && qGreen(p) == 239 && qBlue(p) == 239 ? 1 : 0;
            }
            if (count > area.width() / 2) {
                first = first < 0 ? y : first;
                last = y;
            }
        }
        return first < 0 || last - first < 10 ? std::nullopt
                                              : std::optional<long>((first + last) / 2);
    }
    // Waits for the photograph's thumbnail in the strip under the preview
    // and presses the plus below it.
    bool placeByPlus() {
        const auto strip = placeOf("Thumbnails", "^Marquetta$");
        if (!strip) {
            return false;
        }
        const QRect area(strip->x, strip->y, strip->width, strip->height);
        if (!waitUntil([&] { return halvesIn(screen("opened"), area).has_value(); }, 30s)) {
            ADD_FAILURE() << "no thumbnail in the strip";
            return false;
        }
        return clickControl("push button", kPlusButton, "^Marquetta$");
    }
    // Waits for the preview to show, or not, each half of the photograph.
    bool waitHalves(bool green, bool blue, const std::string& name) {
        long greens = 0;
        long blues = 0;
        const QRect preview = previewArea();
        const bool shown = waitUntil(
            [&] {
                const QImage shot = screen(name);
                greens = 0;
                blues = 0;
                const QRect area = preview.intersected(shot.rect());
                for (int y = area.top(); y <= area.bottom(); ++y) {
                    for (int x = area.left(); x <= area.right(); ++x) {
                        const QRgb p = shot.pixel(x, y);
                        greens += isHalfGreen(p) ? 1 : 0;
                        blues += isHalfBlue(p) ? 1 : 0;
                    }
                }
                return (greens > 5000) == green && (blues > 5000) == blue;
            },
            30s);
        if (!shown) {
            ADD_FAILURE() << "the preview shows " << greens << " green and " << blues
                          << " blue pixels";
        }
        return shown;
    }
    // The tone curve's graph on the screen: the box of its dark grey square
    // in the settings panel, if in sight.
    static std::optional<QRect> curveArea(const QImage& shot, const QRect& settings) {
        const QRect panel = settings.intersected(shot.rect());
        std::vector<int> rows(static_cast<size_t>(shot.height()), 0);
        std::vector<int> columns(static_cast<size_t>(shot.width()), 0);
        for (int y = panel.top(); y <= panel.bottom(); ++y) {
            for (int x = panel.left(); x <= panel.right(); ++x) {
                const QRgb p = shot.pixel(x, y);
                if (std::abs(qRed(p) - 34) < 6 && std::abs(qGreen(p) - 34) < 6 &&
                    std::abs(qBlue(p) - 34) < 6) {
                    ++rows[static_cast<size_t>(y)];
                    ++columns[static_cast<size_t>(x)];
                }
            }
        }
        // The longest run of lines that are mostly the graph's grey, across
        // its grid lines (gaps of a few lines); a control's frame line of
        // that grey is no part of it.
        const auto span = [](const std::vector<int>& line) {
            std::pair<int, int> best(-1, -2);
            int first = -1;
            int last = -1;
            for (int at = 0; at <= static_cast<int>(line.size()); ++at) {
                const bool in =
                    at < static_cast<int>(line.size()) && line[static_cast<size_t>(at)] > 150;
                if (in) {
                    first = first < 0 || at - last > 4 ? at : first;
                    last = at;
                    if (last - first > best.second - best.first) {
                        best = {first, last};
                    }
                }
            }
            return best;
        };
        const auto [top, bottom] = span(rows);
        const auto [left, right] = span(columns);
        if (top < 0 || left < 0 || bottom - top < 150) {
            return std::nullopt;
        }
        return QRect(QPoint(left, top), QPoint(right, bottom));
    }
    // The row of the curve's line three sixteenths across the graph, off
    // its grid lines (its brightest pixel there), from the graph's top.
    static int curveRowNearTheFoot(const QImage& shot, const QRect& graph) {
        const int x = graph.left() + graph.width() * 3 / 16;
        int row = -1;
        int brightest = 0;
        for (int y = graph.top() + 2; y < graph.bottom() - 2; ++y) {
            const QRgb p = shot.pixel(x, y);
            const int light = qRed(p) + qGreen(p) + qBlue(p);
            if (light > brightest) {
                brightest = light;
                row = y - graph.top();
            }
        }
        return row;
    }
    // A button of the main window that opens a file dialog pressed, the
    // path typed into it.
    bool throughFileDialog(const std::string& button, const std::string& path) {
        const size_t before = visibleWindows();
        return pressButton("^Marquetta$", button) &&
               waitUntil([&] { return visibleWindows() > before; }, 30s) && type(path) &&
               acceptTypedFile(before);
    }
    // The first file whose name starts with the path's file name, in its
    // folder; none when there is none.
    static fs::path fileStartingWith(const fs::path& path) {
        for (const auto& entry : fs::directory_iterator(path.parent_path())) {
            if (entry.path().filename().string().rfind(path.filename().string(), 0) == 0) {
                return entry.path();
            }
        }
        return {};
    }
    // The menus' places from File.
    static constexpr int kPrinterMenu = 6;
    static constexpr int kHelpMenu = -2;
    static constexpr unsigned char kHalfGreen[3] = {30, 180, 60};
    static constexpr unsigned char kHalfBlue[3] = {20, 40, 230};
    // The colour of the address rule's text.
    static constexpr const char* kRuleColour = "b00020";
};

// Every setting of the three preference pages changed by the keys alone,
// each control reached through its label's access key (a page's tab too):
// the choices, the pop-ups moved a row, the box's name and the slot margin
// typed (99999, held at 500 mm), a monitor profile chosen through the
// colour-matching pop-up and again through its Choose… button; OK. The store
// holds every change, and after a restart the window shows them all: its OK
// leaves the store as it was (but for the language, which each start sets to
// the program's own). Last the output goes back to printing directly, which
// lets printing after the whole job has arrived be chosen.
TEST_F(DialogRoadsTest, EveryPreferenceChangedByItsAccessKeysIsKeptAfterARestart) {
    const fs::path profiles[] = {home_ / "photos" / "first.icc", home_ / "photos" / "second.icc"};
    for (const auto& profile : profiles) {
        fs::copy_file(fs::path(MQT_BUILD_DIR) / "share" / "marquetta" / "QZMQTHRP.icc", profile);
    }
    const char* keysChanged[] = {
        // Printing
        "PrintAfterCreatingDataByPage", "PrintCollate", "MarginBorderlessLevel", "PrintTopQuality",
        "UnitType", "SaveInJobBox", "BoxNumber", "SavedDataName", "PrintOneWay",
        "UseEasyPrintSettings",
        // Display and Colour
        "ShowPrintableArea", "ShowUsingHightDefinition", "ReflectColorAdjustInPreview",
        "TargetOfCurrentImage", "Language", "RWLMatchingType", "PSMatchingType", "PSEMatchingType",
        "PSLRMatchingType", "MQTMatchingType", "MQTMonitorProfile", "UseOnlyApplyPreview",
        // Layout
        "SlotSizeSettingType", "SlotSizeSettingInscribe", "SlotSizeSettingUseLastSlotSize",
        "SlotArrangementMargin", "RegisteredLayoutApplyAllPages", "RegisteredLayoutAddNewPages",
        "SlotSizeSettingUseLaunchApp"};
    const auto program = startAnswered("first");
    ASSERT_FALSE(HasFailure());
    std::map<std::string, std::string> before;
    for (const char* key : keysChanged) {
        before[key] = preference(key);
    }
    const bool inches = before["UnitType"] == "2";
    ASSERT_TRUE(openPreferences()) << "no Preferences window";
    const auto press = [&](const std::vector<std::string>& pressed) { ASSERT_TRUE(keys(pressed)); };
    // Printing
    press({"alt+p", "alt+b", "alt+u", "alt+m", "Up", "alt+h", inches ? "alt+e" : "alt+i", "alt+s",
           "alt+x", "Down", "Down", "alt+n", "ctrl+a", "BackSpace"});
    ASSERT_TRUE(type("Portraits"));
    press({"alt+o", "alt+t"});
    shot("preferences-printing");
    // Display and Colour: the language is the one of the texts shown, in a
    // fresh home as after any start.
    press({"alt+c"});
    EXPECT_TRUE(waitControl("combo box", "English", "^Preferences$"))
        << "the language pop-up does not show English";
    // A monitor profile for this program alone, from its pop-up and again
    // from its Choose… button (the control after it).
    press({"alt+a", "alt+h", "alt+v", "alt+i", "alt+g", "Down", "alt+r", "Down", "alt+s", "Up",
           "alt+e", "Up", "alt+o", "Up"});
    const size_t withoutDialog = visibleWindows();
    const auto fileFieldFocused = [&] { return fileDialogFieldFocused(); };
    // Shown from the Preferences window, the dialog stays in front of it.
    const auto dialogInFront = [&] {
        const auto dialogs = windowsNamed("^Open$");
        const auto preferences = windowsNamed("^Preferences$");
        return dialogs.size() == 1 && preferences.size() == 1 &&
               above(dialogs.front(), preferences.front());
    };
    press({"alt+m", "Down"});
    ASSERT_TRUE(waitUntil([&] { return visibleWindows() > withoutDialog; }, 30s))
        << "no profile dialog from the Monitor Profile method";
    ASSERT_TRUE(waitUntil(fileFieldFocused, 30s)) << "the profile dialog's name field has no focus";
    ASSERT_TRUE(type("\"" + profiles[0].string() + "\""));
    EXPECT_TRUE(dialogInFront()) << "the profile dialog lies behind the Preferences window";
    // The list shows each file's name, size, kind and date whole: no value
    // is cut by the list's edge.
    std::string cut;
    EXPECT_TRUE(waitUntil(
        [&] {
            cut.clear();
            bool listed = false;
            for (const auto& cell : accessibleTree()) {
                if (cell.window != "Open" || cell.role != "table cell" || cell.name.empty() ||
                    cell.rect.width <= 0 || cell.rect.height <= 0) {
                    continue;
                }
                listed = true;
                if (cell.extents.width > cell.rect.width && cut.empty()) {
                    cut = cell.name;
                }
            }
            return listed && cut.empty();
        },
        30s))
        << "a value cut at the list's edge: " << cut;
    shot("preferences-profile-dialog");
    ASSERT_TRUE(acceptTypedFile(withoutDialog)) << "the profile dialog did not take the typed file";
    press({"alt+m", "Tab", "space"});
    ASSERT_TRUE(waitUntil([&] { return visibleWindows() > withoutDialog; }, 30s))
        << "no profile dialog from Choose…";
    ASSERT_TRUE(waitUntil(fileFieldFocused, 30s)) << "the profile dialog's name field has no focus";
    ASSERT_TRUE(type(profiles[1].string()));
    EXPECT_TRUE(dialogInFront()) << "the profile dialog lies behind the Preferences window";
    ASSERT_TRUE(acceptTypedFile(withoutDialog)) << "the profile dialog did not take the typed file";
    press({"alt+t"});
    shot("preferences-display");
    // Layout: the size list's row above the image size (a paper), filling
    // the slot, then the last slot size; a margin beyond the range.
    press({"alt+y", "alt+s", "Up", "alt+w", "alt+t", "alt+m", "ctrl+a", "BackSpace"});
    ASSERT_TRUE(type("99999"));
    press({"Tab", "alt+n", "alt+g"});
    shot("preferences-layout");
    ASSERT_TRUE(pressButton("^Preferences$", "OK"));
    ASSERT_TRUE(waitGone("^Preferences$"));
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
    std::map<std::string, std::string> changed;
    for (const char* key : keysChanged) {
        changed[key] = preference(key);
        EXPECT_NE(changed[key], before[key]) << key << " not changed";
    }
    EXPECT_EQ(changed["SavedDataName"], "Portraits");
    EXPECT_EQ(changed["BoxNumber"], "3");
    EXPECT_EQ(changed["SlotSizeSettingType"], "0") << "no paper chosen as the slot size";
    EXPECT_EQ(changed["SlotArrangementMargin"], "50000") << "the margin not held at 500 mm";
    EXPECT_EQ(changed["MQTMatchingType"], "3");
    EXPECT_EQ(changed["MQTMonitorProfile"], profiles[1].string());

    // The next start shows every change: OK without a change keeps them.
    const auto next = startProgram("next");
    ASSERT_TRUE(waitShown(*next)) << next->errors();
    ASSERT_TRUE(waitUntil([&] { return applicationWindows() == 1; }, 30s));
    ASSERT_TRUE(openPreferences()) << "no Preferences window after the restart";
    for (const char* page : {"alt+p", "alt+c", "alt+y"}) {
        press({page});
        shot(std::string("preferences-restarted-") + page);
    }
    ASSERT_TRUE(pressButton("^Preferences$", "OK"));
    ASSERT_TRUE(waitGone("^Preferences$"));
    // Printing directly again lets the printing after the whole job be chosen.
    ASSERT_TRUE(openPreferences());
    press({"alt+p", "alt+d", "alt+a"});
    shot("preferences-print-after-arrival");
    ASSERT_TRUE(pressButton("^Preferences$", "OK"));
    ASSERT_TRUE(waitGone("^Preferences$"));
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(next->waitExit(60s), 0) << next->errors();
    // Each start sets the language to the one the program runs in, so the
    // choice is stored but not kept; printing directly clears the name.
    for (const std::string key : keysChanged) {
        if (key != "SaveInJobBox" && key != "SavedDataName" && key != "Language") {
            EXPECT_EQ(preference(key), changed[key]) << key << " not kept";
        }
    }
    EXPECT_EQ(preference("SaveInJobBox"), "false");
    EXPECT_EQ(preference("PrintAfterCompleteReception"), "true");
}

// The Open dialogs take only files of their types, whatever the case of the
// extension. In the monitor profile's dialog, once it lists the folder
// typed into it, a tone curve's name typed and Return: the dialog stays open
// and the profile is not changed; the profile's name typed next is taken and
// named beside the pop-up. Then a camera's IMG_0001.JPG typed into the
// photographs' dialog lands in the strip.
TEST_F(DialogRoadsTest, OpenDialogsTakeOnlyFilesOfTheirTypesWhateverTheCase) {
    const fs::path folder = home_ / "photos";
    std::ofstream(folder / "curve.pcv") << "a tone curve\n";
    fs::copy_file(fs::path(MQT_BUILD_DIR) / "share" / "marquetta" / "QZMQTHRP.icc",
                  folder / "display.icc");
    const fs::path camera = folder / "IMG_0001.JPG";
    fs::rename(halvesJpeg(), camera);
    const auto program = startAnswered("program");
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(openPreferences()) << "no Preferences window";
    ASSERT_TRUE(keys({"alt+c"}));
    const size_t withoutDialog = visibleWindows();
    ASSERT_TRUE(keys({"alt+m", "Down"}));
    ASSERT_TRUE(waitUntil([&] { return visibleWindows() > withoutDialog; }, 30s))
        << "no profile dialog from the Monitor Profile method";
    ASSERT_TRUE(waitUntil([&] { return fileDialogFieldFocused(); }, 30s))
        << "the profile dialog's name field has no focus";
    ASSERT_TRUE(type(folder.string()));
    // Once the dialog lists the folder it has read it: Return takes a name
    // typed there at once.
    ASSERT_TRUE(returnUntil([&] { return !controls("table cell", "display.icc", "Open").empty(); }))
        << "the profile dialog did not go to the folder typed";
    EXPECT_TRUE(controls("table cell", "curve.pcv", "Open").empty()) << "the list shows the curve";
    ASSERT_TRUE(type("curve.pcv"));
    ASSERT_TRUE(keys({"Return"}));
    shot("profile-dialog-curve-refused");
    ASSERT_TRUE(keys({"ctrl+a", "BackSpace"}));
    ASSERT_TRUE(type("display.icc"));
    ASSERT_TRUE(acceptTypedFile(withoutDialog)) << "the profile dialog did not take the profile";
    ASSERT_TRUE(waitControl({}, "display.icc", "^Preferences$").has_value())
        << "the profile is not named beside the pop-up";
    EXPECT_TRUE(controls({}, "curve.pcv", "^Preferences$").empty()) << "the curve was taken";
    shot("profile-taken");
    ASSERT_TRUE(pressButton("^Preferences$", "OK"));
    ASSERT_TRUE(waitGone("^Preferences$"));

    ASSERT_TRUE(openPhotos({camera})) << "the photographs' dialog did not take IMG_0001.JPG";
    const auto strip = placeOf("Thumbnails", "^Marquetta$");
    ASSERT_TRUE(strip.has_value());
    const QRect area(strip->x, strip->y, strip->width, strip->height);
    EXPECT_TRUE(waitUntil([&] { return halvesIn(screen("camera-opened"), area).has_value(); }, 60s))
        << "IMG_0001.JPG is not in the strip";
}

// The address entry from the printer search's type pop-up: a part beyond 255
// keeps the window open on OK (the rule in sight), the address corrected
// closes it.
TEST_F(DialogRoadsTest, ThePrinterAddressRefuses999AndTakesTheAddressCorrected) {
    const auto program = startAnswered("first");
    ASSERT_NO_FATAL_FAILURE(openTheAddressEntry());
    const char* parts[] = {"999", "0", "0", "1"};
    for (size_t box = 0; box < std::size(parts); ++box) {
        ASSERT_TRUE(retype("^Printer Address$", "IPv4 address", box, parts[box]));
    }
    ASSERT_TRUE(keys({"Tab"}));
    ASSERT_TRUE(pressButton("^Printer Address$", "OK"));
    ASSERT_TRUE(keys({"Return"}));
    EXPECT_FALSE(waitGone("^Printer Address$", 3s)) << "999 taken as an address part";
    EXPECT_GT(shot("address-999", kRuleColour), 20) << "no rule in sight";
    ASSERT_TRUE(retype("^Printer Address$", "IPv4 address", 0, "127"));
    ASSERT_TRUE(keys({"Tab"}));
    EXPECT_EQ(shot("address-127", kRuleColour), 0) << "the rule still in sight";
    ASSERT_TRUE(pressButton("^Printer Address$", "OK"));
    EXPECT_TRUE(waitGone("^Printer Address$")) << "the corrected address was refused";
    ASSERT_TRUE(keys({"Escape"}));
    ASSERT_TRUE(waitGone("^Add Printer$"));
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
}

// Search by address with the address entry cancelled starts no search, so
// nothing beside Address… goes on turning as if one ran.
TEST_F(DialogRoadsTest, ASearchWhoseAddressEntryIsCancelledLeavesNoBusyAnimation) {
    const auto program = startAnswered("first");
    ASSERT_NO_FATAL_FAILURE(openTheAddressEntry());
    ASSERT_TRUE(keys({"Escape"}));
    ASSERT_TRUE(waitGone("^Printer Address$"));
    ASSERT_TRUE(pressButton("^Add Printer$", "Search"));
    ASSERT_TRUE(waitWindow("^Printer Address$")) << "Search did not ask for the address";
    ASSERT_TRUE(keys({"Escape"}));
    ASSERT_TRUE(waitGone("^Printer Address$"));
    const auto address = waitControl("push button", "Address…", "^Add Printer$");
    ASSERT_TRUE(address) << "no Address… button";
    // The row of the button from its right edge to the window's.
    const QRect beside(static_cast<int>(address->rect.x + address->rect.width + 1),
                       static_cast<int>(address->rect.y),
                       static_cast<int>(address->windowRect.x + address->windowRect.width -
                                        address->rect.x - address->rect.width - 4),
                       static_cast<int>(address->rect.height));
    ASSERT_GT(beside.width(), 0);
    const QImage shot = screen("address-cancelled");
    long dark = 0;
    for (int y = beside.top(); y <= beside.bottom(); ++y) {
        for (int x = beside.left(); x <= beside.right(); ++x) {
            dark += shot.rect().contains(x, y) && qGray(shot.pixel(x, y)) < 120 ? 1 : 0;
        }
    }
    EXPECT_EQ(dark, 0) << "a busy animation beside Address… with no search running";
    EXPECT_TRUE(waitControl("push button", "Search", "^Add Printer$")) << "Search not offered";
    ASSERT_TRUE(keys({"Escape"}));
    ASSERT_TRUE(waitGone("^Add Printer$"));
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
}

// "127.0.0.1" typed in one go into the first address box lands in the
// four boxes (each dot moves to the next one); the registered printer
// searched for twice by that address, Return pressing OK in the address
// dialog each time, leaves the printer store as it was.
TEST_F(DialogRoadsTest, AnAddressTypedWithItsDotsFillsTheFourBoxesAndTwoSearchesStoreNothingNew) {
    const std::string serial = emulatortest::emulatorRollPrinter().serialNo();
    // The mentions of the printer's serial number in each file of the
    // user's data folder, where the printer store lies.
    const auto stored = [&] {
        std::map<std::string, size_t> counts;
        for (const auto& entry : fs::recursive_directory_iterator(home_ / "data")) {
            if (!entry.is_regular_file()) {
                continue;
            }
            const std::string all = qmk::testing::readWholeFile(entry.path());
            for (size_t at = all.find(serial); at != std::string::npos;
                 at = all.find(serial, at + 1)) {
                ++counts[fs::relative(entry.path(), home_).string()];
            }
        }
        return counts;
    };
    const auto before = stored();
    ASSERT_FALSE(before.empty()) << "the emulator's printer is not registered";
    const auto program = startAnswered("first");
    ASSERT_NO_FATAL_FAILURE(openTheAddressEntry());
    ASSERT_TRUE(retype("^Printer Address$", "IPv4 address", 0, "127.0.0.1"));
    ASSERT_TRUE(keys({"Tab"}));
    // Each box as a user copies it.
    const char* parts[] = {"127", "0", "0", "1"};
    for (size_t box = 0; box < std::size(parts); ++box) {
        ASSERT_TRUE(clickControl("text", "IPv4 address", "^Printer Address$", box) &&
                    keys({"ctrl+a", "ctrl+c"}));
        EXPECT_EQ(clipboard(), parts[box]) << "the box " << box;
    }
    shot("address-typed-with-dots");
    ASSERT_TRUE(pressButton("^Printer Address$", "OK"));
    ASSERT_TRUE(waitGone("^Printer Address$"));
    // Search asks for the address again, the one typed filled in, once the
    // search before has ended (Search is offered again).
    const auto askAddress = [&] {
        for (int attempt = 0; attempt < 60; ++attempt) {
            if (!pressButton("^Add Printer$", "Search")) {
                return false;
            }
            if (waitWindow("^Printer Address$", 1s)) {
                return true;
            }
        }
        return false;
    };
    for (int search = 0; search < 2; ++search) {
        SCOPED_TRACE(search);
        ASSERT_TRUE(askAddress()) << "Search was not offered";
        ASSERT_TRUE(keys({"Return"}));
        ASSERT_TRUE(waitGone("^Printer Address$")) << "Return did not press OK";
    }
    // The last search has ended once Search is offered again; Escape leaves
    // the address it asks for.
    ASSERT_TRUE(askAddress()) << "the search did not end";
    ASSERT_TRUE(keys({"Escape"}));
    ASSERT_TRUE(waitGone("^Printer Address$")) << "Escape did not cancel";
    shot("searched-twice");
    ASSERT_TRUE(keys({"Escape"}));
    ASSERT_TRUE(waitGone("^Add Printer$"));
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
    const auto after = stored();
    for (const auto& [file, count] : before) {
        const auto now = after.find(file);
        EXPECT_EQ(now != after.end() ? now->second : 0U, count) << file;
    }
}

// Custom paper sizes from the print settings' button: two added, the first
// renamed through Edit, the second removed, OK: the stores hold the renamed
// one only.
TEST_F(DialogRoadsTest, ACustomPaperSizeIsAddedEditedAndRemoved) {
    const auto program = startAnswered("first");
    ASSERT_TRUE(pressButton("^Marquetta$", "Custom Paper Sizes"));
    ASSERT_TRUE(waitWindow("^Custom Paper Sizes$")) << "no Custom Paper Sizes window";
    const auto edit = [&](const std::string& button, const std::string& name) {
        ASSERT_TRUE(pressButton("^Custom Paper Sizes$", button));
        ASSERT_TRUE(waitWindow("^Custom Paper Size$")) << "no Custom Paper Size window";
        ASSERT_TRUE(keys({"ctrl+a", "BackSpace"}));
        ASSERT_TRUE(type(name));
        shot("paper-size-" + name);
        ASSERT_TRUE(keys({"Return"}));
        ASSERT_TRUE(waitGone("^Custom Paper Size$")) << name << " refused";
    };
    edit("Add", "Alpha");
    edit("Add", "Beta");
    // The first row's first cell (the cells show their texts in labels of
    // their own), then the row below it.
    ASSERT_TRUE(clickControl("table cell", "", "^Custom Paper Sizes$", 0));
    edit("Edit", "Gamma");
    ASSERT_TRUE(clickControl("table cell", "", "^Custom Paper Sizes$", 0));
    ASSERT_TRUE(keys({"Down"}));
    ASSERT_TRUE(pressButton("^Custom Paper Sizes$", "Remove"));
    shot("paper-sizes");
    ASSERT_TRUE(pressButton("^Custom Paper Sizes$", "OK"));
    ASSERT_TRUE(waitGone("^Custom Paper Sizes$"));
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
    const std::string stored = storedTexts();
    EXPECT_NE(stored.find("Gamma"), std::string::npos) << "the renamed size was not kept";
    EXPECT_EQ(stored.find("Alpha"), std::string::npos) << "the old name was kept";
    EXPECT_EQ(stored.find("Beta"), std::string::npos) << "the removed size was kept";
}

// The first steps question at start answers Yes or No and has no cancel
// button: Escape leaves it as its close box does, with No (the guide not
// opened), and the question is asked again at the next start.
TEST_F(DialogRoadsTest, EscapeAnswersTheFirstStepsQuestionNo) {
    // The first steps asked again at the next start, as in a home that has
    // not turned them off.
    const std::string key = qmk::common::preferences_keys::KEY_SHOW_CONFIRM_FIRSTSTEP_WINDOW;
    const std::string off = "<" + key + ">false</" + key + ">";
    const std::string on = "<" + key + ">true</" + key + ">";
    {
        std::string text = qmk::testing::readWholeFile(preferencesFile());
        const auto at = text.find(off);
        ASSERT_NE(at, std::string::npos) << "the store does not turn the first steps off";
        text.replace(at, off.size(), on);
        std::ofstream(preferencesFile(), std::ios::trunc) << text;
    }
    const auto program = startProgram("first");
    ASSERT_TRUE(waitShown(*program)) << program->errors();
    ASSERT_TRUE(waitUntil([&] { return applicationWindows() >= 2; }, 30s))
        << "no privacy policy window";
    ASSERT_TRUE(keys({"Return"}));
    const auto no = waitControl("push button", "No", "^Marquetta$");
    ASSERT_TRUE(no) << "no first steps question";
    shot("first-steps");
    ASSERT_TRUE(keys({"Escape"}));
    EXPECT_TRUE(waitUntil([&] { return applicationWindows() == 1; }, 30s))
        << "Escape left the question open";
    shot("first-steps-after-escape");
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
    // No with the box unticked: asked again.
    const std::string stored = qmk::testing::readWholeFile(preferencesFile());
    EXPECT_NE(stored.find(on), std::string::npos) << "the question was turned off";
}

// The layout registered under a name from the layout area's Register Layout
// button: the window lists it and the stores keep it.
TEST_F(DialogRoadsTest, ALayoutIsRegisteredUnderItsName) {
    const auto program = startAnswered("first");
    ASSERT_TRUE(pressButton("^Marquetta$", "Register Layout"));
    ASSERT_TRUE(waitWindow("^Register Layout$")) << "no Register Layout window";
    ASSERT_TRUE(type("Four up"));
    ASSERT_TRUE(pressButton("^Register Layout$", "Register"));
    shot("layout-registered");
    ASSERT_TRUE(pressButton("^Register Layout$", "OK"));
    ASSERT_TRUE(waitGone("^Register Layout$"));
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
    EXPECT_NE(storedTexts().find("Four up"), std::string::npos) << "the layout was not kept";
}

// Return in Register Layout's name field registers the name typed, as its
// Register button does: the dialog stays, listing the name, its field
// emptied. Return in the empty field is then OK's, and the stores keep the
// layout.
TEST_F(DialogRoadsTest, ReturnInTheLayoutsNameRegistersItAndInTheEmptyFieldIsOK) {
    const auto program = startAnswered("first");
    ASSERT_TRUE(pressButton("^Marquetta$", "Register Layout"));
    ASSERT_TRUE(waitWindow("^Register Layout$")) << "no Register Layout window";
    ASSERT_TRUE(type("Two up"));
    ASSERT_TRUE(keys({"Return"}));
    EXPECT_TRUE(waitControl("list item", "Two up", "^Register Layout$"))
        << "Return did not register the name";
    shot("layout-registered-by-return");
    ASSERT_TRUE(keys({"Return"}));
    ASSERT_TRUE(waitGone("^Register Layout$")) << "Return in the empty field did not press OK";
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
    EXPECT_NE(storedTexts().find("Two up"), std::string::npos) << "the layout was not kept";
}

// The settings saved as a favourite from the Printer menu, Return on its
// default OK: the stores keep it under its name.
TEST_F(DialogRoadsTest, AFavoriteIsSavedUnderItsName) {
    const auto program = startAnswered("first");
    ASSERT_TRUE(menuItem(kPrinterMenu, {"Down", "Down", "Return"}));
    ASSERT_TRUE(waitWindow("^Save Favorite$")) << "no Save Favorite window";
    ASSERT_TRUE(type("Gallery matte"));
    shot("favorite");
    ASSERT_TRUE(keys({"Return"}));
    ASSERT_TRUE(waitGone("^Save Favorite$")) << "the favourite was refused";
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
    EXPECT_NE(storedTexts().find("Gallery matte"), std::string::npos)
        << "the favourite was not kept";
}

// The printer's default favourite, which cannot be chosen, is drawn greyed
// in the Print History's favourites beside a favourite the user saved, and
// a screen reader reads its cell as disabled, the saved one's as enabled.
TEST_F(DialogRoadsTest, TheDefaultFavoriteIsShownDisabledInThePrintHistory) {
    constexpr const char* kTitle = "^Print History and Favorites$";
    const auto program = startAnswered("first");
    ASSERT_TRUE(menuItem(kPrinterMenu, {"Down", "Down", "Return"}));
    ASSERT_TRUE(waitWindow("^Save Favorite$")) << "no Save Favorite window";
    ASSERT_TRUE(type("Gallery matte"));
    ASSERT_TRUE(keys({"Return"}));
    ASSERT_TRUE(waitGone("^Save Favorite$")) << "the favourite was refused";

    ASSERT_TRUE(menuItem(kPrinterMenu, {"Down", "Down", "Down", "Return"}));
    ASSERT_TRUE(waitWindow(kTitle)) << "no Print History window";
    const auto byDefault = waitControl("table cell", "Default Settings", kTitle);
    ASSERT_TRUE(byDefault) << "no printer default among the favourites";
    const auto saved = waitControl("table cell", "Gallery matte", kTitle);
    ASSERT_TRUE(saved) << "the saved favourite is not listed";
    EXPECT_FALSE(byDefault->is("enabled")) << "the default reads as one that can be chosen";
    EXPECT_TRUE(saved->is("enabled")) << "the saved favourite reads as disabled";

    // Its name drawn grey: the darkest of its text is far from black.
    const fs::path file = screenshots() / "DialogRoads-default-favorite.png";
    grab(file, {});
    const QImage screen(QString::fromStdString(file.string()));
    const QRect cell =
        QRect(static_cast<int>(byDefault->rect.x), static_cast<int>(byDefault->rect.y),
              static_cast<int>(byDefault->rect.width), static_cast<int>(byDefault->rect.height))
            .intersected(screen.rect());
    ASSERT_FALSE(cell.isEmpty());
    int darkest = 255;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            darkest = std::min(darkest, qGray(screen.pixel(x, y)));
        }
    }
    EXPECT_GT(darkest, 100) << "the default's name is drawn as dark as a row that can be chosen";
    EXPECT_LT(darkest, 230) << "no name drawn in the default's row";

    ASSERT_TRUE(keys({"Escape"}));
    ASSERT_TRUE(waitGone(kTitle));
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
}

// The settings areas' dialogs, each from its button: shown, photographed and
// closed again by Escape (their Cancel); the program quits cleanly after.
TEST_F(DialogRoadsTest, EachSettingsDialogOpensFromItsButtonAndEscapeCloses) {
    const struct {
        const char* button;
        const char* title;
    } dialogs[] = {
        {"Roll Paper Options", "^Roll Paper Options$"},
        {"Print Quality", "^Print Quality$"},
        // The custom settings beside the Color Rendering box.
        {"Color Rendering", "^Color Rendering$"},
        // The settings beside the Registration Marks box, under Register
        // Layout.
        {"Registration Marks", "^Registration Marks$"},
    };
    const auto program = startAnswered("first");
    for (const auto& dialog : dialogs) {
        SCOPED_TRACE(dialog.title);
        ASSERT_TRUE(pressButton("^Marquetta$", dialog.button));
        ASSERT_TRUE(waitWindow(dialog.title)) << "the button opened no window";
        shot(std::string("button-") + dialog.button);
        ASSERT_TRUE(keys({"Escape"}));
        ASSERT_TRUE(waitGone(dialog.title)) << "Escape left the window open";
    }
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
}

// Help > Instructions where nothing opens web pages (the desktop's opener
// fails, as xdg-open does without a browser): a message says so, with the
// manual's address; its OK closes it and the program goes on.
TEST_F(DialogRoadsTest, InstructionsThatNothingOpensAreToldInAMessage) {
    const fs::path bin = home_ / "no-browser";
    const fs::path handed = home_ / "handed-to-the-opener";
    fs::create_directories(bin);
    {
        std::ofstream script(bin / "xdg-open");
        script << "#!/bin/sh\nprintf '%s\\n' \"$1\" > '" << handed.string() << "'\n"
               << "echo 'xdg-open: no method available for opening' >&2\nexit 3\n";
    }
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    const char* path = std::getenv("PATH");
    const auto program =
        startAnswered("first", {{"PATH", bin.string() + ":" + (path ? path : "/usr/bin:/bin")}});
    ASSERT_FALSE(HasFailure());
    const auto before = windows();

    ASSERT_TRUE(menuItem(kHelpMenu, {}));
    shot("help-menu");
    ASSERT_TRUE(keys({"Return"}));
    ASSERT_TRUE(waitUntil(
        [&] { return qmk::testing::readWholeFile(handed).find('\n') != std::string::npos; }, 30s))
        << "the opener was not started\n"
        << program->errors();
    EXPECT_EQ(qmk::testing::readWholeFile(handed).rfind("https://", 0), 0U)
        << qmk::testing::readWholeFile(handed);
    bool shown = false;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (const auto& window : windows()) {
                shown = shown || std::find(before.begin(), before.end(), window) == before.end();
            }
            return shown;
        },
        30s))
        << "no message";
    shot("instructions-not-opened");
    // Its OK, the last button of its bottom row.
    const auto ok = frontmostLastButton();
    ASSERT_TRUE(ok) << "the message has no button";
    ASSERT_TRUE(click(ok->rect.centerX(), ok->rect.centerY()));
    ASSERT_TRUE(waitUntil([&] { return windows() == before; }, 30s)) << "the message stays";
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
}

// The layout roads in one run, the page layout category chosen from its
// pop-up: the page registered as a layout under a name; the index layout
// set to 3 rows and 4 columns through its dialog, the preview showing 12
// slots; the registered layout chosen again from the layout pop-up, the
// preview showing its two slots again; the store holding it after the
// program has quit.
TEST_F(DialogRoadsTest, AnIndexLayoutOf3By4AndARegisteredLayoutChosenAgain) {
    const auto program = startAnswered("first");
    ASSERT_TRUE(chooseCategory("Page Layout"));
    ASSERT_TRUE(waitSlots(2, 1, "two-slots")) << "no page of two slots";

    ASSERT_TRUE(pressButton("^Marquetta$", "Register Layout"));
    ASSERT_TRUE(waitWindow("^Register Layout$")) << "no Register Layout window";
    ASSERT_TRUE(type("Two up"));
    ASSERT_TRUE(pressButton("^Register Layout$", "Register"));
    ASSERT_TRUE(pressButton("^Register Layout$", "OK"));
    ASSERT_TRUE(waitGone("^Register Layout$"));

    // The index layout: the question how to apply it, OK; the dialog's two
    // fields typed, OK.
    ASSERT_TRUE(pressButton("^Marquetta$", "Index Layout"));
    ASSERT_TRUE(answerQuestion()) << "no question how to apply the layout";
    ASSERT_TRUE(waitWindow("^Index Layout$")) << "no Index Layout window";
    ASSERT_TRUE(keys({"ctrl+a"}));
    ASSERT_TRUE(type("3"));
    ASSERT_TRUE(keys({"Tab", "ctrl+a"}));
    ASSERT_TRUE(type("4"));
    ASSERT_TRUE(keys({"Tab"}));
    shot("index-layout");
    ASSERT_TRUE(pressButton("^Index Layout$", "OK"));
    ASSERT_TRUE(waitGone("^Index Layout$"));
    EXPECT_TRUE(waitSlots(3, 4, "index-3x4")) << "the preview does not show 3 x 4 slots";

    // The registered layout from the layout pop-up, its name typed into the
    // list.
    ASSERT_TRUE(clickControlOpening("combo box", "Layout", "^Marquetta$"));
    shot("layout-pop-up");
    ASSERT_TRUE(tool({"xdotool", "type", "--delay", "60", "Two"}));
    ASSERT_TRUE(tool({"xdotool", "key", "Return"}));
    ASSERT_TRUE(answerQuestion()) << "no question how to apply the registered layout";
    EXPECT_TRUE(waitSlots(2, 1, "registered-again")) << "the registered layout was not applied";
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
    EXPECT_NE(storedTexts().find("Two up"), std::string::npos) << "the layout was not kept";
}

// The Index Layout's Rows field given 99999, -3, letters and nothing by
// the keys: each ends at the limit its title names (1 to 10) or at the last
// value, and the field says so (the program's output carries what it
// says). The question before the dialog is answered by Return; the dialog
// is left by Escape and, opened again, by Return.
TEST_F(DialogRoadsTest, TheIndexLayoutsRowsHoldTheLimitOrTheLastValueAndSaySo) {
    const auto program = startAnswered("first");
    ASSERT_TRUE(chooseCategory("Page Layout"));
    ASSERT_TRUE(waitSlots(2, 1, "two-slots")) << "no page of two slots";
    const auto openIndexLayout = [&] {
        return pressButton("^Marquetta$", "Index Layout") &&
               waitUntil([&] { return frontWindow().has_value(); }, 30s) && keys({"Return"}) &&
               waitWindow("^Index Layout$");
    };
    ASSERT_TRUE(openIndexLayout()) << "Return did not answer the question";
    // What the Rows field has said so far.
    const auto notes = [&] {
        const std::string out = program->output();
        const std::string said = "QZMQTAPP: field rowsTextField: ";
        size_t count = 0;
        for (size_t at = out.find(said); at != std::string::npos; at = out.find(said, at + 1)) {
            ++count;
        }
        return count;
    };
    // Rows, as a user copies it: back from Columns, its text selected.
    const auto rows = [&] {
        return keys({"shift+Tab", "ctrl+a", "ctrl+c"}) ? clipboard() : std::string();
    };
    struct Case {
        const char* typed;
        const char* shown;
        bool said;
    };
    const Case cases[] = {
        {"3", "3", false},     // taken
        {"99999", "10", true}, // beyond: the highest
        {"-3", "1", true},     // below: the lowest
        {"4", "4", false},     // taken
        {"abc", "4", true},    // no number: the last value
        {"", "4", true},       // nothing: the same
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const size_t before = notes();
        ASSERT_TRUE(keys({"ctrl+a", "BackSpace"}));
        if (*c.typed != '\0') {
            ASSERT_TRUE(focus(false) &&
                        tool({"xdotool", "type", "--delay", "8", "--", c.typed}).has_value());
        }
        ASSERT_TRUE(keys({"Tab"}));
        if (c.said) {
            EXPECT_TRUE(waitUntil([&] { return notes() > before; }, 30s))
                << "the field said nothing";
        }
        EXPECT_EQ(rows(), c.shown);
        if (!c.said) {
            EXPECT_EQ(notes(), before) << "the field spoke of a number it took";
        }
    }
    shot("index-layout-held");
    ASSERT_TRUE(keys({"Escape"}));
    ASSERT_TRUE(waitGone("^Index Layout$")) << "Escape did not leave the dialog";
    EXPECT_TRUE(waitSlots(2, 1, "escaped")) << "Escape changed the page";
    ASSERT_TRUE(openIndexLayout());
    ASSERT_TRUE(keys({"Return"}));
    ASSERT_TRUE(waitGone("^Index Layout$")) << "Return did not press OK";
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
}

// The photograph's edit roads in one run, a photograph of a green and a
// blue half placed: a trim drawn by dragging over its green half in the
// trimming window, kept by OK, the preview showing the green half alone;
// then the tone curve raised by dragging its middle and further by the
// output typed into the anchor's field, saved through Save…,
// reset, and loaded back through Load…: the curve and the preview as they
// were when it was saved, the file on the disk.
TEST_F(DialogRoadsTest, ATrimDrawnByDraggingAndAToneCurveDraggedTypedSavedAndLoadedBack) {
    const fs::path photo = halvesJpeg();
    const auto program = startAnswered("first");
    ASSERT_TRUE(openPhotos({photo}));
    ASSERT_TRUE(placeByPlus());
    ASSERT_TRUE(waitHalves(true, true, "placed")) << "the photograph is not in the preview";

    // The slot pressed in the photograph's middle: its floating menu's
    // Trimming…; in the window Clear, a drag over the left part of the
    // photograph, OK.
    const QRect preview = previewArea();
    const auto placed = halvesIn(screen("placed"), preview);
    ASSERT_TRUE(placed);
    ASSERT_TRUE(click(placed->center().x(), placed->center().y()));
    ASSERT_TRUE(waitUntil(
        [&] {
            return floatingMenuRow(screen("slot-pressed"), preview) &&
                   pressButton("^Marquetta$", "Trimming…") && waitWindow("^Trim$", 2s);
        },
        30s))
        << "no Trim window";
    shot("trim-opened");
    ASSERT_TRUE(pressButton("^Trim$", "Clear"));
    // A drag over the photograph's left part, from near its top left corner
    // to a little before its middle, a box of about the slot's shape (the
    // kept aspect ratio would widen another into the right half).
    const auto photograph = waitControl("", "Trim", "^Trim$");
    const qmk::testing::ScreenRect drawn = photograph->rect;
    ASSERT_TRUE(drag(drawn.x + drawn.width / 28, drawn.y + drawn.height / 8,
                     drawn.x + drawn.width * 4 / 9, drawn.y + drawn.height * 12 / 25, 20));
    shot("trim-drawn");
    ASSERT_TRUE(pressButton("^Trim$", "OK"));
    ASSERT_TRUE(waitGone("^Trim$"));
    EXPECT_TRUE(waitHalves(true, false, "trimmed")) << "the trim was not kept";
    // The middle of the photograph's green half in the preview.
    const auto green = boxOf(screen("trimmed"), preview, isHalfGreen);
    ASSERT_TRUE(green) << "no green half in the preview";
    const int greenX = green->center().x();
    const int greenY = green->center().y();

    // The tone curve at the foot of the settings panel, scrolled to by the
    // wheel over the panel.
    const auto panel = waitControl("panel", "Print Settings", "^Marquetta$");
    ASSERT_TRUE(panel);
    ASSERT_TRUE(moveTo(panel->rect.centerX(), panel->rect.centerY()));
    ASSERT_TRUE(tool({"xdotool", "click", "--repeat", "40", "--delay", "20", "5"}));
    // The graph lies over its buttons' row (Reset Curves to Save…), found
    // there twice in the same place: the panel has stopped scrolling.
    const auto graphArea = [&]() -> std::optional<QRect> {
        const auto first = controls("push button", "Reset Curves", "^Marquetta$");
        const auto last = controls("push button", "Save…", "^Marquetta$");
        if (first.empty() || last.empty()) {
            return std::nullopt;
        }
        const auto& from = first.front().rect;
        const auto& to = last.front().rect;
        const auto& window = first.front().windowRect;
        return curveArea(screen("curve"),
                         QRect(QPoint(from.x - from.width / 4, window.y),
                               QPoint(to.x + to.width + to.width / 4, from.y - 1)));
    };
    const auto seen = waitUntilSettled<QRect>(graphArea, 30s);
    ASSERT_TRUE(seen) << "no tone curve in sight";
    const QRect curve = *seen;
    const int straight = curveRowNearTheFoot(screen("curve-straight"), curve);
    const int straightGreen = qGreen(screen("curve-straight").pixel(greenX, greenY));
    ASSERT_TRUE(drag(curve.center().x(), curve.center().y(), curve.center().x(),
                     curve.center().y() - curve.height() / 4, 10));
    // Raised, and found twice at the same row: the curve has been drawn
    // where the drag left it, which is what the file keeps.
    int last = straight;
    const auto raisedRow = waitUntilSettled<int>(
        [&]() -> std::optional<int> {
            last = curveRowNearTheFoot(screen("curve-raised"), curve);
            return last < straight - 20 ? std::optional<int>(last) : std::nullopt;
        },
        30s);
    ASSERT_TRUE(raisedRow) << "the drag did not raise the curve: row " << last << ", " << straight
                           << " before, in " << curve.x() << "," << curve.y() << " "
                           << curve.width() << "x" << curve.height();
    const int dragged = *raisedRow;
    EXPECT_TRUE(waitUntil(
        [&] { return qGreen(screen("curve-raised").pixel(greenX, greenY)) > straightGreen + 20; },
        30s))
        << "the raised curve does not lighten the preview";
    // The dragged anchor's levels in the fields under the graph: its input
    // the graph's middle, its output a quarter of the graph higher. An
    // output typed there raises the curve further, and the file keeps what
    // the graph then shows.
    const auto inputField = waitControl("text", "Input", "^Marquetta$");
    const auto outputField = waitControl("text", "Output", "^Marquetta$");
    ASSERT_TRUE(inputField && outputField) << "no Input and Output fields under the graph";
    const auto level = [&](const qmk::testing::AccessibleControl& field) {
        const std::string text = copyField(field.rect.centerX(), field.rect.centerY());
        return text.empty() ? -1 : std::atoi(text.c_str());
    };
    EXPECT_NEAR(level(*inputField), 128, 6);
    EXPECT_NEAR(level(*outputField), 192, 6);
    ASSERT_TRUE(click(outputField->rect.centerX(), outputField->rect.centerY()) &&
                keys({"ctrl+a"}, true) && type("240") && keys({"Return"}, true));
    const auto typedRow = waitUntilSettled<int>(
        [&]() -> std::optional<int> {
            last = curveRowNearTheFoot(screen("curve-typed"), curve);
            return last < dragged - 8 ? std::optional<int>(last) : std::nullopt;
        },
        30s);
    ASSERT_TRUE(typedRow) << "the output typed did not raise the curve: row " << last << ", "
                          << dragged << " after the drag";
    const int raised = *typedRow;
    EXPECT_EQ(level(*outputField), 240);
    EXPECT_NEAR(level(*inputField), 128, 6) << "the typed output moved the anchor across";
    const fs::path saved = home_ / "photos" / "raised";
    ASSERT_TRUE(throughFileDialog("Save…", saved.string()));
    fs::path file;
    ASSERT_TRUE(waitUntil([&] { return !(file = fileStartingWith(saved)).empty(); }, 30s))
        << "the curve was not saved";
    EXPECT_GT(fs::file_size(file), 0U);
    ASSERT_TRUE(pressButton("^Marquetta$", "Reset Curves"));
    ASSERT_TRUE(waitUntil(
        [&] { return std::abs(curveRowNearTheFoot(screen("curve-reset"), curve) - straight) <= 3; },
        30s))
        << "Reset Curves left the curve";
    ASSERT_TRUE(throughFileDialog("Load…", file.string()));
    EXPECT_TRUE(waitUntil(
        [&] { return std::abs(curveRowNearTheFoot(screen("curve-loaded"), curve) - raised) <= 3; },
        30s))
        << "the loaded curve is not the one saved";
    EXPECT_TRUE(waitUntil(
        [&] { return qGreen(screen("curve-loaded").pixel(greenX, greenY)) > straightGreen + 20; },
        30s))
        << "the loaded curve does not lighten the preview";
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
}

// A favourite saved from the page layout category's page of two slots
// (Printer > Save as Favourite…), the standard category chosen, then the
// favourite chosen from the Favorites pop-up: the preview shows the page of
// two slots again; the Print History and Favorites window lists it; the
// store keeps it.
TEST_F(DialogRoadsTest, AFavoriteAddedAndAppliedBringsItsPageBack) {
    const auto program = startAnswered("first");
    ASSERT_TRUE(chooseCategory("Page Layout"));
    ASSERT_TRUE(waitSlots(2, 1, "favorite-page")) << "no page of two slots";
    ASSERT_TRUE(menuItem(kPrinterMenu, {"Down", "Down", "Return"}));
    ASSERT_TRUE(waitWindow("^Save Favorite$")) << "no Save Favorite window";
    ASSERT_TRUE(type("Two slots"));
    ASSERT_TRUE(keys({"Return"}));
    ASSERT_TRUE(waitGone("^Save Favorite$")) << "the favourite was refused";

    ASSERT_TRUE(clickControlOpening("combo box", "Layout Mode", "^Marquetta$"));
    ASSERT_TRUE(tool({"xdotool", "key", "--delay", "100", "Home", "Return"}));
    ASSERT_TRUE(waitSlots(1, 1, "favorite-other-page")) << "the standard category shows no slot";

    ASSERT_TRUE(clickControlOpening("combo box", "Favorites", "^Marquetta$"));
    shot("favorites-pop-up");
    ASSERT_TRUE(tool({"xdotool", "type", "--delay", "60", "Two"}));
    ASSERT_TRUE(tool({"xdotool", "key", "Return"}));
    EXPECT_TRUE(waitSlots(2, 1, "favorite-applied")) << "the favourite's page did not come back";

    ASSERT_TRUE(menuItem(kPrinterMenu, {"Down", "Down", "Down", "Return"}));
    ASSERT_TRUE(waitWindow("^Print History and Favorites$")) << "no Print History window";
    shot("favorite-listed");
    ASSERT_TRUE(keys({"Escape"}));
    ASSERT_TRUE(waitGone("^Print History and Favorites$"));
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
    EXPECT_NE(storedTexts().find("Two slots"), std::string::npos) << "the favourite was not kept";
}

} // namespace
