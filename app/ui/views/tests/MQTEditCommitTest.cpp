// Committing the edit in progress of a window, offscreen.
#include "qmk/ui/views/MQTEditCommit.h"
#include "ViewsTestApplication.h"
#include "qmk/ui/views/MQTNumberFormatter.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace qmk::ui {
namespace {

// A window with a field and a button, the field holding the focus; what the
// field hands on is written back in capitals, as a binding might.
class EditCommitTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window_);
        field_ = new QLineEdit(&window_);
        button_ = new QPushButton("Print", &window_);
        layout->addWidget(field_);
        layout->addWidget(button_);
        // Connected before the typing, so the handler sees whatever the field hands on. Its
        // setText drops the selection and moves the cursor to the end, which a commit has to make
        // good afterwards.
        QObject::connect(field_, &QLineEdit::editingFinished, [this] {
            handedOn_.push_back(field_->text());
            field_->setText(field_->text().toUpper());
        });
        window_.show();
        field_->setFocus();
        QTest::keyClicks(field_, "abcd");
        // Leaves the record empty, so a test finds in it only what its own commit handed on.
        handedOn_.clear();
    }

    // Declared before window_, because members are made in this order and a QWidget needs the
    // application to exist.
    QApplication& application_ = test::viewsTestApplication();
    std::vector<QString> handedOn_;
    QWidget window_;
    // Owned by window_ through the parent given in SetUp, as is the button.
    QLineEdit* field_ = nullptr;
    QPushButton* button_ = nullptr;
};

TEST_F(EditCommitTest, HandsTheTypedTextOnAndKeepsTheFocusAndSelection) {
    ASSERT_EQ(window_.focusWidget(), field_);
    // Selects backwards from 3 to 1, so "bc" is selected with the cursor at its left end; the
    // cursor check below shows that the direction survives too.
    field_->setSelection(3, -2);
    MQTCommitEditingWithWindow(&window_);
    EXPECT_EQ(handedOn_, std::vector<QString>{"abcd"});
    EXPECT_EQ(field_->text(), "ABCD");
    EXPECT_EQ(window_.focusWidget(), field_);
    EXPECT_EQ(field_->selectionStart(), 1);
    EXPECT_EQ(field_->selectedText(), "BC");
    EXPECT_EQ(field_->cursorPosition(), 1);
}

TEST_F(EditCommitTest, DoesNothingWhenTheFocusIsInNoField) {
    button_->setFocus();
    ASSERT_EQ(window_.focusWidget(), button_);
    MQTCommitEditingWithWindow(&window_);
    MQTCommitEditingWithWindow(nullptr);
    EXPECT_TRUE(handedOn_.empty());
}

TEST_F(EditCommitTest, AFieldWhoseTextItsValidatorDoesNotAcceptRefuses) {
    MQTNumberFormatter formatter;
    field_->setValidator(&formatter);
    MQTCommitEditingWithWindow(&window_);
    EXPECT_TRUE(handedOn_.empty());
    EXPECT_EQ(field_->text(), "abcd");
    // The formatter is a local and ends before the field does, so it is taken off first.
    field_->setValidator(nullptr);
}

TEST(MQTGetTextFieldWithText, FindsTheNearestFieldAtOrAboveTheWidget) {
    test::viewsTestApplication();
    QLineEdit field;
    // A child of the field, so the search has to go up one parent to find it.
    auto* inner = new QWidget(&field);
    EXPECT_EQ(MQTGetTextFieldWithText(inner), &field);
    EXPECT_EQ(MQTGetTextFieldWithText(&field), &field);
    QWidget plain;
    EXPECT_EQ(MQTGetTextFieldWithText(&plain), nullptr);
    EXPECT_EQ(MQTGetTextFieldWithText(nullptr), nullptr);
}

} // namespace
} // namespace qmk::ui
