// Saves screenshots/Controls.png in the build folder: every skinned control
// in its normal, hovered, pressed, disabled, selected and mixed states (where
// the control has that state), on the test artwork; and
// screenshots/FavouritesTable.png, the favourites' table with a row moved.
#include "ControlsArtwork.h"

#include "qmk/ui/views/MQTCheckButton.h"
#include "qmk/ui/views/MQTCloseBarButton.h"
#include "qmk/ui/views/MQTColors.h"
#include "qmk/ui/views/MQTContentColorView.h"
#include "qmk/ui/views/MQTExpandViewButton.h"
#include "qmk/ui/views/MQTFavoriteTableRowDragAndDropSorter.h"
#include "qmk/ui/views/MQTFavoriteTableView.h"
#include "qmk/ui/views/MQTHighlightButton.h"
#include "qmk/ui/views/MQTMainControlLabel.h"
#include "qmk/ui/views/MQTPopUpButton.h"
#include "qmk/ui/views/MQTPrintButton.h"
#include "qmk/ui/views/MQTRadioButton.h"
#include "qmk/ui/views/MQTRoundCheckButton.h"
#include "qmk/ui/views/MQTScroller.h"
#include "qmk/ui/views/MQTSlider.h"
#include "qmk/ui/views/MQTTabButton.h"
#include "qmk/ui/views/MQTTextField.h"
#include "qmk/ui/views/MQTToolButton.h"
#include "qmk/ui/views/MQTToolPopUpButton.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QSet>
#include <QStringListModel>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace qmk::ui {
namespace {

// Builds a grid with one control per row and one state per column, saves it as a picture, then
// does the same for a table after a drop. The enumerators double as column numbers, because the
// test casts the column index to a state, so their order has to match the list of column titles.
// Each cell gets a newly built control, which putInState either changes or turns down, and then
// the cell stays empty. saveAndCheck compares the picture's size, asks for more than one colour
// and writes the file; whether the controls look right is left to the eye.
enum GalleryState { Normal, Hovered, Pressed, Disabled, Selected, Mixed };

class ControlsGalleryTest : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so no picture is drawn without a
    // folder to put it in. mkpath also succeeds when the folder already exists, so repeated runs
    // overwrite the pictures in place.
    void SetUp() override {
        const char* buildDir = std::getenv("MQT_BUILD_DIR");
        ASSERT_NE(buildDir, nullptr) << "the tests run with MQT_BUILD_DIR set";
        screenshots_ = QDir(QString::fromLocal8Bit(buildDir)).filePath("screenshots");
        ASSERT_TRUE(QDir().mkpath(screenshots_));
    }

    // Samples every second pixel of every second row, about a quarter of the image, which is
    // enough to tell a drawn widget from a flat one. A detail one pixel wide on an odd row or
    // column can go uncounted.
    static int colourCount(const QImage& image) {
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 2) {
            for (int x = 0; x < image.width(); x += 2) {
                colours.insert(image.pixel(x, y));
            }
        }
        return static_cast<int>(colours.size());
    }

    void saveAndCheck(QWidget& widget, const QString& name) {
        const QImage shot = widget.grab().toImage();
        // grab() works in device pixels: a 260 by 140 table on a screen with a ratio of 2 gives a
        // 520 by 280 image, so the widget's size is scaled before the comparison.
        EXPECT_EQ(shot.size(), widget.size() * widget.devicePixelRatio());
        EXPECT_GT(colourCount(shot), 1);
        const QString path = QDir(screenshots_).filePath(name);
        // ASSERT_TRUE returns from this helper alone, not from the test that called it. Both tests
        // call it as their last step, so nothing runs on after a failed save.
        ASSERT_TRUE(shot.save(path, "PNG")) << path.toStdString();
    }

    // The tests create their widgets in their bodies, after this member is built, so a
    // QApplication exists by then. The artwork behind it is a static, shared by all fixtures of
    // the program.
    test::ControlsArtworkFirst first_;
    QString screenshots_;
};

// Puts a control into one of the gallery's states; false when it has none.
template <class Control> bool putInState(Control* control, GalleryState state) {
    switch (state) {
    case Normal:
        return true;
    case Hovered:
        // Not guarded by if constexpr, so a control type without setIsMouseEntering can't be put
        // through the gallery: the template would not compile for it.
        control->setIsMouseEntering(true);
        return true;
    case Pressed:
        // The branches are chosen at compile time, so setDown is compiled only for buttons and
        // setSliderDown only for sliders. A type with neither base gets false and an empty pressed
        // cell.
        if constexpr (std::is_base_of_v<QAbstractButton, Control>) {
            control->setDown(true);
            return true;
        } else if constexpr (std::is_base_of_v<QAbstractSlider, Control>) {
            control->setSliderDown(true);
            return true;
        }
        return false;
    case Disabled:
        control->setEnabled(false);
        return true;
    case Selected:
        // Matches the exact type: a class derived from MQTTabButton would get false here, unlike
        // the base-class tests of the other states.
        if constexpr (std::is_same_v<Control, MQTTabButton>) {
            control->setSelected(true);
            return true;
        }
        return false;
    case Mixed:
        if constexpr (std::is_base_of_v<MQTCheckButton, Control>) {
            // Any value but 0 and 1 means mixed, and -1 is the one it reads back as. It replaces
            // the value the builder set before.
            control->setValue(-1);
            return true;
        }
        return false;
    }
    // Reached only by a number outside the enumerators, for example column 6 if a title were added
    // without a state; its cells would stay empty.
    return false;
}

TEST_F(ControlsGalleryTest, SavesEveryControlInEveryStateItHas) {
    // Owns everything below: the grid is its child, and addWidget hands each label and control to
    // it, so the plain news need no delete.
    MQTContentColorView window;
    auto* grid = new QGridLayout(&window);
    grid->setSpacing(8);
    const QStringList states{"normal", "hovered", "pressed", "disabled", "selected", "mixed"};
    // Row 0 holds the state titles and column 0 the control names, which is why states start at
    // column + 1 and control rows at 1.
    for (int column = 0; column < states.size(); ++column) {
        auto* title = new MQTMainControlLabel;
        title->setText(states[column]);
        grid->addWidget(title, 0, column + 1);
    }
    int row = 1;
    // Calls make once per state, so a row is up to six separate controls and no state leaks from
    // one cell into the next. row is captured by reference and moves on after each call, so the
    // order of the addRow calls is the order in the picture.
    const auto addRow = [&](const QString& name,
                            const std::function<QWidget*(GalleryState)>& make) {
        auto* label = new MQTMainControlLabel;
        label->setText(name);
        grid->addWidget(label, row, 0);
        for (int column = 0; column < states.size(); ++column) {
            if (QWidget* control = make(static_cast<GalleryState>(column))) {
                grid->addWidget(control, row, column + 1);
            }
        }
        ++row;
    };
    // Takes the builder as auto to keep the pointer's concrete type, such as MQTTabButton*. With a
    // plain QWidget* putInState could not pick its branches. The inner lambda names its return
    // type because it returns both a control and nullptr.
    const auto maker = [](auto build) {
        return [build](GalleryState state) -> QWidget* {
            auto* control = build();
            if (!putInState(control, state)) {
                // The control has no parent yet, so nothing else would free it.
                delete control;
                return nullptr;
            }
            return control;
        };
    };
    addRow("button", maker([] {
               auto* button = new MQTHighlightButton;
               button->setText("Apply");
               button->setFixedSize(80, 22);
               return button;
           }));
    addRow("print", maker([] {
               auto* button = new MQTPrintButton;
               button->setText("Print");
               button->setFixedSize(90, 40);
               return button;
           }));
    addRow("tab", maker([] {
               auto* tab = new MQTTabButton;
               tab->setText("Layout");
               // The margin is part of sizeHint, so it has to be set before the size is fixed from
               // the hint. With 8.0 the width is the title's plus 24.
               tab->setTextMargin(8.0);
               tab->setFixedSize(tab->sizeHint());
               return tab;
           }));
    addRow("tool", maker([] {
               auto* tool = new MQTToolButton;
               // The prefix comes without a state letter; the button appends one, as in
               // p_tool_test_N.
               tool->setImageNamePrefix("p_tool_test");
               tool->setFixedSize(30, 30);
               return tool;
           }));
    addRow("check", maker([] {
               auto* box = new MQTCheckButton;
               box->setText("Crop marks");
               box->setValue(1);
               box->setFixedSize(100, 20);
               return box;
           }));
    addRow("round", maker([] {
               auto* box = new MQTRoundCheckButton;
               box->setText("Print");
               box->setValue(1);
               box->setFixedSize(100, 20);
               return box;
           }));
    addRow("radio", maker([] {
               auto* radio = new MQTRadioButton;
               radio->setText("Portrait");
               radio->setChecked(true);
               radio->setFixedSize(100, 20);
               return radio;
           }));
    addRow("pop-up", maker([] {
               auto* popUp = new MQTPopUpButton;
               popUp->addItems({"Glossy photo paper", "Matte"});
               popUp->setFixedSize(140, 22);
               return popUp;
           }));
    addRow("tool pop-up", maker([] {
               auto* popUp = new MQTToolPopUpButton;
               popUp->addItems({"100%"});
               popUp->setImageNamePrefix("p_toolpopup");
               popUp->setFixedSize(40, 30);
               return popUp;
           }));
    addRow("slider", maker([] {
               auto* slider = new MQTSlider(Qt::Horizontal);
               slider->setValue(40);
               slider->setFixedSize(120, 20);
               return slider;
           }));
    addRow("scroller", maker([] {
               auto* scroller = new MQTScroller(Qt::Horizontal);
               scroller->setRange(0, 100);
               scroller->setPageStep(40);
               scroller->setValue(30);
               scroller->setFixedSize(120, 12);
               return scroller;
           }));
    addRow("field", maker([] {
               auto* field = new MQTTextField;
               field->setText("12.5");
               field->setFixedSize(80, 22);
               return field;
           }));
    addRow("expand", maker([] {
               auto* button = new MQTExpandViewButton;
               button->setText("Layout");
               button->setIsDeployed(true);
               button->setFixedSize(120, 16);
               return button;
           }));
    addRow("close bar", maker([] {
               auto* bar = new MQTCloseBarButton;
               bar->setFixedSize(120, 16);
               return bar;
           }));
    window.show();
    window.activateWindow();
    // Hover shows only in the active window, so a picture taken before activation would have a
    // hovered column that looks like the normal one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    saveAndCheck(window, "Controls.png");
}

TEST_F(ControlsGalleryTest, SavesTheFavouritesTableAfterAReorder) {
    QStringListModel model({"Last used settings", "Portrait A4", "Panorama roll", "Square 20 cm"});
    MQTFavoriteTableView table;
    table.setModel(&model);
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.resize(260, 140);
    MQTFavoriteTableRowDragAndDropSorter sorter;
    sorter.setDestination(&table);
    // The sorter reads and rewrites the names through these two lambdas. They refer to model,
    // which is declared before sorter and so outlives it.
    sorter.setListAccess(
        [&]() -> std::optional<QVariantList> {
            QVariantList list;
            for (const QString& name : model.stringList()) {
                list.append(name);
            }
            return list;
        },
        [&](const QVariantList& list) {
            QStringList names;
            for (const QVariant& name : list) {
                names.append(name.toString());
            }
            // Replaces the whole list, which resets the model, so the table can't rely on rows it
            // knew before.
            model.setStringList(names);
        });
    table.selectRow(3);
    // Stands in for a real drag: the data names row 3, "Square 20 cm", and the drop is aimed above
    // row 1, between "Last used settings" and "Portrait A4". The unique_ptr frees the data, as no
    // QDrag takes it over.
    std::unique_ptr<QMimeData> data(MQTTableRowDragAndDropSorter::mimeDataForRows({3}));
    ASSERT_TRUE(sorter.acceptDrop(&table, data.get(), 1,
                                  MQTTableRowDragAndDropSorter::DropPosition::Above));
    table.show();
    saveAndCheck(table, "FavouritesTable.png");
}

} // namespace
} // namespace qmk::ui
