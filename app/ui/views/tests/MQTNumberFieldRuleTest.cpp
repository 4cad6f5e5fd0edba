/*
 * Checks how a number field ends an edit: the typed number is taken, held at a limit or given up
 * for the last value, and a note says so where the result differs. The settling is tested first on
 * bare optional values, then through real line edits. There the end of an edit runs in a fixed
 * order: keep the typed text, settle it, store the value unless it was put back, show the model's
 * value, and only then tell the rule what had been typed. The last tests cover how long a note
 * lives, refused keys and the Return key in a dialog.
 */
#include "qmk/ui/views/MQTNumberFieldRule.h"
#include "ViewsTestApplication.h"
#include "qmk/common/ResourceManager.h"

#include <QDialog>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace qmk::ui {
namespace {

using Outcome = MQTNumberFieldRule::Outcome;

TEST(MQTNumberFieldRule, SettlesATypedNumberAtTheLimitOrTheLastValue) {
    struct Case {
        const char* what;
        std::optional<double> typed;
        std::optional<double> minimum;
        std::optional<double> maximum;
        std::optional<double> last;
        Outcome outcome;
        std::optional<double> value;
    };
    // The limits themselves count as within, so 500 of 500 is taken. An absent limit holds nothing
    // back. PutBack hands over the last value even when there is none, so a caller has to expect
    // an empty value.
    const Case cases[] = {
        {"within", 12.5, 0.0, 500.0, 3.0, Outcome::Taken, 12.5},
        {"at the highest", 500.0, 0.0, 500.0, 3.0, Outcome::Taken, 500.0},
        {"beyond", 99999.0, 0.0, 708.661, 3.0, Outcome::HeldAtMaximum, 708.661},
        {"below", -3.0, 0.0, 708.661, 3.0, Outcome::HeldAtMinimum, 0.0},
        {"no number", std::nullopt, 0.0, 708.661, 3.0, Outcome::PutBack, 3.0},
        {"no number, nothing before", std::nullopt, 0.0, 1.0, std::nullopt, Outcome::PutBack,
         std::nullopt},
        {"no limits", 99999.0, std::nullopt, std::nullopt, 3.0, Outcome::Taken, 99999.0},
        {"only a lowest", -3.0, 1.0, std::nullopt, 3.0, Outcome::HeldAtMinimum, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto settled = MQTNumberFieldRule::settle(c.typed, c.minimum, c.maximum, c.last);
        EXPECT_EQ(settled.outcome, c.outcome);
        EXPECT_EQ(settled.value, c.value);
    }
}

// A field of the rule over a model value of 9, limits 0 to 708.661, three
// decimals; the edit's end writes the settled value and shows the model's.
struct RuledField {
    RuledField() {
        rule = MQTNumberFieldRule::of(&field);
        field.setObjectName("widthTextField");
        // A callback and not a copy, because the handler below changes the model and the rule has
        // to compare the field with the current value.
        rule->setModelValue([this] { return model; });
        rule->setLimits([] { return std::pair(std::optional(0.0), std::optional(708.661)); });
        QObject::connect(&field, &QLineEdit::editingFinished, [this] {
            // Kept before setText replaces it, as the note needs the text the user entered.
            const QString typed = field.text();
            const auto settled = rule->settleTyped();
            // On PutBack the model keeps its value, and the setText below brings that value back
            // into the field.
            if (settled.outcome != Outcome::PutBack) {
                model = settled.value;
                if (model && whole) {
                    // Rounding comes after settling and can pass a limit: 99999 is held at 708.661
                    // and then stored as 709.
                    model = std::round(*model);
                }
            }
            field.setText(model ? QString::number(*model, 'f', 3) : QString());
            // Comes last, once the field shows its final text, since the note names both texts,
            // such as 99999 and 708.661.
            rule->tell(typed);
        });
        field.setText("9.000");
    }
    void type(const QString& keys) {
        // The selection makes the keys replace the old number. For empty keys nothing is typed,
        // and the Backspace deletes the selected text instead.
        field.selectAll();
        QTest::keyClicks(&field, keys);
        if (keys.isEmpty()) {
            QTest::keyClick(&field, Qt::Key_Backspace);
        }
        // Return makes the field emit editingFinished, which runs the handler above.
        QTest::keyClick(&field, Qt::Key_Return);
    }
    // The application before the field.
    QApplication& application = test::viewsTestApplication();
    QLineEdit field;
    MQTNumberFieldRule* rule = nullptr;
    std::optional<double> model = 9.0;
    // A count's model, which holds whole numbers only.
    bool whole = false;
};

TEST(MQTNumberFieldRule, AFieldShowsTheValueItHoldsAndSaysWhyWhereItDiffersFromWhatWasTyped) {
    struct Case {
        const char* keys;
        const char* shown;
        bool said;
    };
    // What counts is the number and not its spelling: "9" shown as "9.000" and "12.5" as "12.500"
    // leave no note. Letters and an emptied field bring back the 9 the model starts with.
    const Case cases[] = {
        {"99999", "708.661", true}, {"-3", "0.000", true},     {"abc", "9.000", true},
        {"", "9.000", true},        {"12.5", "12.500", false}, {"9", "9.000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        RuledField ruled;
        ruled.type(c.keys);
        EXPECT_EQ(ruled.field.text(), c.shown);
        EXPECT_TRUE(ruled.rule->showsModelValue());
        EXPECT_EQ(!ruled.rule->note().isEmpty(), c.said) << ruled.rule->note().toStdString();
        // The same text is also kept as a property of the field and as its tooltip, and the three
        // must agree.
        EXPECT_EQ(ruled.field.property(MQTNumberFieldRule::kNoteProperty).toString(),
                  ruled.rule->note());
        EXPECT_EQ(ruled.field.toolTip(), ruled.rule->note());
    }
}

// The note says what became of the number: held at a limit only where it
// lay beyond one; a number within the limits that the model holds otherwise
// (a count rounding 2.5 to 3) is said to be taken as the value shown.
TEST(MQTNumberFieldRule, TheNoteSaysWhetherTheNumberWasHeldAtALimitOrTakenAsAnother) {
    struct Case {
        const char* keys;
        bool whole;
        const char* shown;
        const char* key;
    };
    // 0.4 ends at 0.000, which is also the minimum, yet it counts as taken because it lay within
    // the limits before rounding. 99999 counts as held although the model rounds the limit up to
    // 709.
    const Case cases[] = {
        {"2.5", true, "3.000", "IDS_NUMBERFIELD_TAKEN_AS"},
        {"0.4", true, "0.000", "IDS_NUMBERFIELD_TAKEN_AS"},
        {"99999", true, "709.000", "IDS_NUMBERFIELD_HELD"},
        {"-3", true, "0.000", "IDS_NUMBERFIELD_HELD"},
        {"99999", false, "708.661", "IDS_NUMBERFIELD_HELD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        RuledField ruled;
        ruled.whole = c.whole;
        ruled.type(c.keys);
        EXPECT_EQ(ruled.field.text(), c.shown);
        // The expected note is built from the same resource with the typed and the shown text, so
        // the wording is not fixed here.
        EXPECT_EQ(ruled.rule->note().toStdString(),
                  model::ResourceManager::getString(c.key, {c.keys, c.shown}));
    }
}

TEST(MQTNumberFieldRule, TheNoteGoesWithTheNextEditAndAFieldOffItsModelIsSeen) {
    RuledField ruled;
    ruled.type("99999");
    ASSERT_FALSE(ruled.rule->note().isEmpty());
    // No Return follows, so the note goes at the first key and not at the end of the edit.
    QTest::keyClicks(&ruled.field, "1");
    EXPECT_TRUE(ruled.rule->note().isEmpty());
    // Text put in the field behind the model's back.
    ruled.field.setText("5.000");
    EXPECT_FALSE(ruled.rule->showsModelValue());
    // Looking a rule up does not create one: a field that was never given a rule yields null.
    EXPECT_EQ(MQTNumberFieldRule::find(&ruled.field), ruled.rule);
    QLineEdit plain;
    EXPECT_EQ(MQTNumberFieldRule::find(&plain), nullptr);
}

TEST(MQTNumberFieldRule, AKeyTheFieldsFilterRefusesIsSaid) {
    RuledField ruled;
    QIntValidator digits(0, 999);
    ruled.field.setValidator(&digits);
    ruled.field.selectAll();
    // The letter would replace the whole selected text. It is refused, so the old number stays,
    // and without a Return the note can only come from the refusal.
    QTest::keyClicks(&ruled.field, "a");
    EXPECT_EQ(ruled.field.text(), "9.000") << "the filter let the letter in";
    EXPECT_FALSE(ruled.rule->note().isEmpty());
}

// Return on a text that is no number ends the edit in the field (the value
// comes back, said) and presses no default button; on a number it does.
TEST(MQTNumberFieldRule, ReturnOnNoNumberPressesNoDefaultButton) {
    test::viewsTestApplication();
    const struct {
        const char* keys;
        bool pressed;
    } cases[] = {{"abc", false}, {"", false}, {"5", true}};
    for (const auto& one : cases) {
        SCOPED_TRACE(one.keys);
        QDialog dialog;
        auto* field = new QLineEdit(&dialog);
        auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
        // In a QDialog, a Return that the field lets through clicks the default button, so the
        // count of clicks shows whether the rule kept the key.
        ok->setDefault(true);
        int pressed = 0;
        QObject::connect(ok, &QPushButton::clicked, [&] { ++pressed; });
        MQTNumberFieldRule* rule = MQTNumberFieldRule::of(field);
        std::optional<double> model = 9.0;
        // No limits are set here, so an edit ends as either taken or put back.
        rule->setModelValue([&] { return model; });
        int ended = 0;
        QObject::connect(field, &QLineEdit::editingFinished, [&] {
            // Counted because a second editingFinished would settle the text that was already put
            // back and so lose what the user typed.
            ++ended;
            const QString typed = field->text();
            const auto settled = rule->settleTyped();
            if (settled.outcome != Outcome::PutBack) {
                model = settled.value;
            }
            field->setText(model ? QString::number(*model, 'f', 3) : QString());
            rule->tell(typed);
        });
        field->setText("9.000");
        dialog.show();
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QString::fromLatin1(one.keys));
        if (QString::fromLatin1(one.keys).isEmpty()) {
            QTest::keyClick(field, Qt::Key_Backspace);
        }
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(ended, 1) << "the edit did not end once";
        EXPECT_EQ(pressed, one.pressed ? 1 : 0);
        // The note and the button exclude each other: with a note the dialog stays as it is, and
        // without one Return goes on to the button.
        EXPECT_EQ(rule->note().isEmpty(), one.pressed) << rule->note().toStdString();
    }
}

} // namespace
} // namespace qmk::ui
