// A gallery of the view bases, drawn offscreen with real widgets and saved as
// screenshots/ViewBases.png in the build folder: the six preview cursors, the
// palette's swatches, the busy animation playing the build's "Animation.gif"
// and one field per input formatter, typed into
// under the decimal-comma locale the program runs in.
#include "ViewsTestApplication.h"
#include "qmk/ui/views/MQTColors.h"
#include "qmk/ui/views/MQTIPv6Formatter.h"
#include "qmk/ui/views/MQTNumFormatter.h"
#include "qmk/ui/views/MQTNumberFormatter.h"
#include "qmk/ui/views/MQTPreviewView.h"
#include "qmk/ui/views/MQTProgressAnimationImageView.h"
#include "qmk/ui/views/MQTTextFormatter.h"

#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace qmk::ui {
namespace {

// True when the image holds more than one colour.
bool galleryImageHasSeveralColours(const QImage& image) {
    // The first pixel is the reference, so the image must have at least one; the test asserts that
    // the saved picture is not null before it calls this.
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != first) {
                return true;
            }
        }
    }
    return false;
}

// Holds what the gallery needs before it is put together: the application, the preview view that
// supplies the cursors, and the output folder. The helpers return widgets without a parent, and
// the caller must add them to a layout that is installed on a widget, which then owns them.
class ViewBasesGalleryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QLocale::system().decimalPoint(), ",") << "the program runs under de_DE";
        const char* buildDir = std::getenv("MQT_BUILD_DIR");
        // Checked before use, since an empty folder name would turn the output path into one
        // relative to the working directory.
        ASSERT_NE(buildDir, nullptr) << "the tests run with MQT_BUILD_DIR set";
        screenshots_ = QDir(QString::fromLocal8Bit(buildDir)).filePath("screenshots");
    }

    // A row of the six cursors' pixmaps, in the view models' order.
    QWidget* cursorRow() {
        auto* row = new QWidget;
        auto* layout = new QHBoxLayout(row);
        preview_.loadCursors();
        // One view goes through types 2 to 7 in turn. Each label keeps its own copy of the pixmap,
        // so the next change of cursor does not alter the labels already made.
        for (int type = 2; type <= 7; ++type) {
            preview_.updateMouseCursor(type);
            auto* label = new QLabel;
            label->setPixmap(preview_.cursor().pixmap());
            label->setToolTip(QString::number(type));
            layout->addWidget(label);
            EXPECT_FALSE(label->pixmap().isNull()) << "cursor " << type;
        }
        // The stretch takes the spare width and keeps the cursors together at the left.
        layout->addStretch();
        return row;
    }

    // The palette, one 24-point swatch a colour.
    static QWidget* paletteGrid() {
        // Pointers avoid copying the colours, and they work only because the functions return
        // references; the address of a temporary could not be taken.
        const QColor* colours[] = {
            &gray26Color(),
            &gray51Color(),
            &gray64Color(),
            &gray77Color(),
            &gray128Color(),
            &gray140Color(),
            &gray153Color(),
            &gray191Color(),
            &gray200Color(),
            &gray204Color(),
            &gray214Color(),
            &gray229Color(),
            &gray242Color(),
            &gray245Color(),
            &orangeColor(),
            &MQTMainLabelTextColor(),
            &MQTViewBackgroundColor(),
            &MQTViewFrameColor(),
            &MQTThumbnailItemViewSelectedFrameColor(),
            &MQTTextFieldFrameColor(),
            &MQTTextFieldBackgroundColor(),
            &MQTWindowBackgroundColor(),
            &MQTContentBackgroundColor(),
            &MQTCollectionViewDropIndicatorColor(),
            &MQTToneCurveLineColor(),
            &MQTTileViewLightColor(),
            &MQTTileViewDarkColor(),
            &MQTTileViewBorderColor(),
        };
        auto* grid = new QWidget;
        auto* layout = new QGridLayout(grid);
        int index = 0;
        for (const QColor* colour : colours) {
            QPixmap swatch(24, 24);
            swatch.fill(*colour);
            auto* label = new QLabel;
            label->setPixmap(swatch);
            // Ten swatches a row: the 28 colours fill two rows and eight places of a third, the
            // last one, index 27, landing in row 2, column 7.
            layout->addWidget(label, index / 10, index % 10);
            ++index;
        }
        return grid;
    }

    // One field per formatter, each typed into key by key.
    QWidget* formatterFields() {
        auto* fields = new QWidget;
        auto* layout = new QFormLayout(fields);
        // addRow makes the field a child of the form's widget, so the returned pointer stays valid
        // as long as that widget does.
        auto add = [&](const char* name) {
            auto* field = new QLineEdit;
            layout->addRow(QString::fromUtf8(name), field);
            return field;
        };

        QLineEdit* num = add("MQTNumFormatter");
        auto* numFormatter = new MQTNumFormatter(num);
        numFormatter->setNumberOfDecimals(2);
        numFormatter->setCanInputNumChars(QString("0123456789"));
        num->setValidator(numFormatter);
        // With two decimals allowed, the 5 is refused while the comma and the digits before it
        // stay.
        QTest::keyClicks(num, "12,345");
        EXPECT_EQ(num->text(), "12,34");

        QLineEdit* number = add("MQTNumberFormatter");
        number->setValidator(new MQTNumberFormatter(number));
        // The full stop is refused and the comma accepted, so 2 and 5 join into 25.
        QTest::keyClicks(number, "2.5,75");
        EXPECT_EQ(number->text(), "25,75");

        QLineEdit* text = add("MQTTextFormatter");
        // No setValidator call follows here: the formatter knows the field only through its
        // constructor, and the limit still applies to the typed keys.
        auto* textFormatter = new MQTTextFormatter(text);
        textFormatter->setMaxLength(12);
        QTest::keyClicks(text, "Abzug 13x18 Glanz");
        // The twelve characters kept include both spaces, so the text ends in a space.
        EXPECT_EQ(text->text(), "Abzug 13x18 ");

        QLineEdit* ipv6 = add("MQTIPv6Formatter");
        ipv6->setValidator(new MQTIPv6Formatter(ipv6));
        // The final x is no hexadecimal digit and is refused, which leaves the eight complete
        // groups.
        QTest::keyClicks(ipv6, "fe80:0:0:0:0:0:0:1x");
        EXPECT_EQ(ipv6->text(), "fe80:0:0:0:0:0:0:1");
        return fields;
    }

    // Before any widget.
    QApplication& application_ = test::viewsTestApplication();
    // Members are initialised in the order of their declaration, so this must stay below the
    // application.
    MQTPreviewView preview_;
    QString screenshots_;
};

TEST_F(ViewBasesGalleryTest, DrawsTheCursorsPaletteBusyAnimationAndFieldsIntoTheScreenshot) {
    QWidget gallery;
    gallery.setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(&gallery);
    layout->addWidget(cursorRow());
    layout->addWidget(paletteGrid());
    auto* busyHolder = new QWidget;
    // An empty widget has no size hint of its own; the fixed size reserves room for the animation
    // in the layout.
    busyHolder->setFixedSize(48, 48);
    layout->addWidget(busyHolder);
    layout->addWidget(formatterFields());

    // Declared after the gallery and therefore destroyed before it, while the holder it was
    // created on still exists.
    const std::unique_ptr<MQTProgressAnimationImageView> busy =
        MQTProgressAnimationImageView::progressAnimationImageView(busyHolder);
    // A child widget counts as visible only when its ancestors are shown, so the isVisible check
    // below depends on this call.
    gallery.show();
    busy->start();
    EXPECT_TRUE(busy->isVisible());
    EXPECT_TRUE(busy->isProcessing());
    EXPECT_TRUE(busy->isAnimating()) << "the build's Animation.gif plays";

    // grab renders the gallery with its children into a pixmap, including whatever the animation
    // shows at that moment.
    const QPixmap shot = gallery.grab();
    ASSERT_FALSE(shot.isNull());
    ASSERT_TRUE(QDir().mkpath(screenshots_));
    const QString path = QDir(screenshots_).filePath("ViewBases.png");
    // A picture left by an earlier run is removed first, so the file read back below can only come
    // from this save.
    QFile::remove(path);
    ASSERT_TRUE(shot.save(path, "PNG")) << path.toStdString();

    // Reading the file again tests what reached the disk, not just the pixmap in memory. The null
    // check must come first, because the colour check reads pixel (0, 0).
    const QImage saved(path);
    ASSERT_FALSE(saved.isNull()) << "the screenshot reads back";
    EXPECT_EQ(saved.size(), shot.size());
    EXPECT_TRUE(galleryImageHasSeveralColours(saved)) << "the screenshot is not blank";
    busy->stop();
}

} // namespace
} // namespace qmk::ui
