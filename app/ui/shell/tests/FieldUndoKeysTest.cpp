// The window's Undo and Redo keys in a field: a field that has nothing of
// its own to take back hands them to the window; one with typing of its own
// undoes that typing first.
#include "ShellTestModels.h"
#include "qmk/ui/shell/MQTFieldUndoKeys.h"

#include <QAction>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace qmk::ui {
namespace {

// Sends real key presses to fields in a shown window and counts how often the window's own Undo
// and Redo actions fire. The filter under test sits on the application, between the key presses
// and the focused field. A count that goes up means the window got the key; a count that stays
// while the field's text changes means the field used it. The fixture builds one window with
// several kinds of control, and each test gets a fresh one.
class FieldUndoKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        shelltest::shellTestApplication();
        window_ = std::make_unique<QMainWindow>();
        auto* undo = new QAction(QStringLiteral("Undo"), window_.get());
        undo->setShortcut(QKeySequence::Undo);
        QObject::connect(undo, &QAction::triggered, [this] { ++undone_; });
        auto* redo = new QAction(QStringLiteral("Redo"), window_.get());
        // Spelled out because the standard Redo keys differ between platforms, while the tests
        // press exactly this combination.
        redo->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
        QObject::connect(redo, &QAction::triggered, [this] { ++redone_; });
        window_->addAction(undo);
        window_->addAction(redo);
        auto* central = new QWidget;
        auto* column = new QVBoxLayout(central);
        line_ = new QLineEdit;
        spin_ = new QSpinBox;
        spin_->setRange(0, 1000);
        combo_ = new QComboBox;
        combo_->setEditable(true);
        plain_ = new QPlainTextEdit;
        button_ = new QPushButton(QStringLiteral("OK"));
        for (QWidget* each : {static_cast<QWidget*>(line_), static_cast<QWidget*>(spin_),
                              static_cast<QWidget*>(combo_), static_cast<QWidget*>(plain_),
                              static_cast<QWidget*>(button_)}) {
            // The fields are created without a parent; adding them to the layout hands them to the
            // central widget, which deletes them with the window.
            column->addWidget(each);
        }
        window_->setCentralWidget(central);
        filter_ = std::make_unique<MQTFieldUndoKeys>(nullptr);
        // On the application object, the filter sees events before the focused widget does. That
        // matters because Qt first asks the focused widget whether it wants a key for itself, and
        // a text field claims the undo keys, which would keep the window's shortcut from firing.
        qApp->installEventFilter(filter_.get());
        window_->show();
        window_->activateWindow();
        // The shortcuts of a window's actions fire only while that window is active, so the key
        // presses have to wait for this.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }

    void TearDown() override {
        // Taken off the application before the window is destroyed, so the filter sees none of the
        // events of the teardown.
        qApp->removeEventFilter(filter_.get());
        window_.reset();
    }

    // Ctrl+Z, then Ctrl+Shift+Z, on the control with the focus.
    void pressBoth(QWidget* focused) {
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(focused, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    }

    // Owns the actions and, through the central widget, the controls; the raw pointers below
    // dangle once it is reset.
    std::unique_ptr<QMainWindow> window_;
    std::unique_ptr<MQTFieldUndoKeys> filter_;
    QLineEdit* line_ = nullptr;
    QSpinBox* spin_ = nullptr;
    QComboBox* combo_ = nullptr;
    QPlainTextEdit* plain_ = nullptr;
    QPushButton* button_ = nullptr;
    int undone_ = 0;
    int redone_ = 0;
};

TEST_F(FieldUndoKeysTest, AFieldWithNothingOfItsOwnToTakeBackHandsTheKeysToTheWindow) {
    const struct {
        const char* what;
        // A function rather than a pointer, so that a field is prepared just before its keys are
        // pressed. The number field and the read-only field are the same line edit, and its
        // read-only state must not reach the earlier case.
        std::function<QWidget*()> field;
    } cases[] = {
        // The value the program put in after Return: no typing left.
        {"a number field set by the program",
         [this] {
             // Setting the text from code clears a line edit's undo history, so nothing is left
             // for the field to undo.
             line_->setText(QStringLiteral("150.00"));
             return line_;
         }},
        {"a spin box set by the program",
         [this] {
             spin_->setValue(12);
             return spin_;
         }},
        {"an editable pop-up", [this] { return combo_; }},
        {"a text editor with no typing", [this] { return plain_; }},
        {"a read-only field",
         [this] {
             line_->setText(QStringLiteral("A4 210 x 297 mm"));
             line_->setReadOnly(true);
             return line_;
         }},
        {"a button, which keeps no text", [this] { return button_; }},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        // Started from zero for each case, so a count of exactly 1 also catches a key that fires
        // its action twice.
        undone_ = redone_ = 0;
        pressBoth(entry.field());
        EXPECT_EQ(undone_, 1) << "Ctrl+Z did not reach the window's Undo";
        EXPECT_EQ(redone_, 1) << "Ctrl+Shift+Z did not reach the window's Redo";
    }
}

TEST_F(FieldUndoKeysTest, TypingOfTheFieldsOwnIsUndoneAndRedoneInTheFieldFirst) {
    line_->setText(QStringLiteral("150.00"));
    line_->setFocus();
    // Setting the text left the cursor at the end, so the typed 5 is appended: 150.00 becomes
    // 150.005.
    QTest::keyClicks(line_, QStringLiteral("5"));
    ASSERT_EQ(line_->text(), QStringLiteral("150.005"));
    QTest::keyClick(line_, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(line_->text(), QStringLiteral("150.00"));
    EXPECT_EQ(undone_, 0) << "the window took the field's own undo";
    // Its typing taken back, the field has a redo of its own, then nothing.
    QTest::keyClick(line_, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(line_->text(), QStringLiteral("150.005"));
    EXPECT_EQ(redone_, 0) << "the window took the field's own redo";
    QTest::keyClick(line_, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(redone_, 1) << "with nothing left to redo, the window's Redo";

    plain_->setFocus();
    QTest::keyClicks(plain_, QStringLiteral("Spring"));
    QTest::keyClick(plain_, Qt::Key_Z, Qt::ControlModifier);
    // Typing without a break is merged into one undo step, so a single Ctrl+Z removes the whole
    // word.
    EXPECT_TRUE(plain_->toPlainText().isEmpty());
    EXPECT_EQ(undone_, 0) << "the window took the editor's own undo";
}

} // namespace
} // namespace qmk::ui
