// A word-wrapped text that comes to take more lines than its window was laid
// out for makes the window higher, so that each line shows; a window already
// high enough, or one without a column, stays as it is.
#include "DialogWidgets.h"
#include "ShellTestModels.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace qmk::ui {
namespace {

// A field, a wrapped note under it, empty, and the window at the size its
// column asks for then.
struct NoteWindow {
    NoteWindow() {
        auto* column = new QVBoxLayout(&window);
        column->addWidget(new QLineEdit(&window));
        note = new QLabel(&window);
        note->setWordWrap(true);
        column->addWidget(note);
        window.resize(240, window.sizeHint().height());
        window.show();
        QCoreApplication::processEvents();
    }
    bool noteShowsWhole() const {
        return note->height() >= note->heightForWidth(note->width()) &&
               note->geometry().bottom() < window.height();
    }
    QApplication& application = shelltest::shellTestApplication();
    QWidget window;
    QLabel* note = nullptr;
};

const QString kLongRule = QStringLiteral(
    "This is no address: up to eight groups of up to four hexadecimal digits, separated "
    "by colons, with a double colon at most once.");

TEST(GrowWindowToShow, ATextOfMoreLinesMakesTheWindowHigherAndAShorterOneLeavesIt) {
    NoteWindow shown;
    const int width = shown.window.width();
    shown.note->setText(kLongRule);
    DialogWidgets::growWindowToShow(shown.note);
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown.noteShowsWhole())
        << "note " << shown.note->height() << " of " << shown.note->heightForWidth(width);
    EXPECT_EQ(shown.window.width(), width) << "the width is the user's";

    // Back to no text: the window keeps the height it was given.
    const int grown = shown.window.height();
    shown.note->clear();
    DialogWidgets::growWindowToShow(shown.note);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.window.height(), grown);
}

TEST(GrowWindowToShow, AWindowHighEnoughOrWithoutAColumnStaysAsItIs) {
    NoteWindow shown;
    shown.window.resize(shown.window.width(), 600);
    QCoreApplication::processEvents();
    shown.note->setText(kLongRule);
    DialogWidgets::growWindowToShow(shown.note);
    EXPECT_EQ(shown.window.height(), 600);

    QWidget bare;
    bare.resize(200, 40);
    auto* label = new QLabel(kLongRule, &bare);
    label->setWordWrap(true);
    DialogWidgets::growWindowToShow(label);
    EXPECT_EQ(bare.size(), QSize(200, 40));
}

} // namespace
} // namespace qmk::ui
