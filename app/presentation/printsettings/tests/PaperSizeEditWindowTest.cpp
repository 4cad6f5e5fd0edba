// The paper size edit window run modally over the print settings of the
// emulator's printer: the range check first, then the name checks, the
// made-up name, the unit settings and the range texts.
#include "DialogOpener.h"
#include "EmulatorPrintSettings.h"

#include "qmk/common/Length100mm.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qmk::view_model {
namespace {

using presentationtest::WindowRun;
using testing::DialogOpener;
using EditMessages = std::vector<std::string>;

// The recorded message box texts are compared with these resource ids directly, so the tests rely
// on the strings coming through as their own ids.
constexpr const char* RANGE_ERROR = "IDS_MESSAGE_WARNING_INPUTVALUE_RANGE_ERROR";
constexpr const char* NAME_TAKEN = "IDS_MESSAGE_WARNING_CUSTOMPAPERNAME_SAME";
constexpr const char* ILLEGAL_CHAR = "IDS_MESSAGE_WARNING_CUSTOMPAPERNAME_ILLEGALCHAR";

// Makes a custom size with just an id and a name, which is what the name checks here depend on.
std::shared_ptr<PaperSizeDataPresentationModel> customRow(const std::string& id,
                                                          const std::string& name) {
    auto row = PaperSizeDataPresentationModel::create();
    row->setId(id);
    row->setName(name);
    return row;
}

// Turns one set of entries into a complete run of the window and reports what it left behind: the
// OK flag, the final name and the message boxes shown.
class PaperSizeEditWindow : public testing::EmulatorPrintSettings {
protected:
    // What the user starts from. Lengths are in hundredths of a millimetre, so 10000 is 100 mm. An
    // empty target means that no existing size is being edited.
    struct Entries {
        Entries(std::string target_, std::string name_, int32_t width_, int32_t height_,
                std::string typedWidth_ = {})
            : target(std::move(target_))
            , name(std::move(name_))
            , width(width_)
            , height(height_)
            , typedWidth(std::move(typedWidth_)) {}
        std::string target;
        std::string name;
        int32_t width;
        int32_t height;
        // When set, typed into the width field over the starting width.
        std::string typedWidth;
    };
    // The result of one run; the messages are only those shown during that run, in order.
    struct Outcome {
        bool isOK = false;
        std::string name;
        EditMessages messages;
    };

    // Fills the window as its opener does, with limits 100-300 mm wide and
    // 100-500 mm high and one other custom size named "Existing"; the
    // script presses OK, and Cancel when the window stays open.
    Outcome run(const Entries& entries) {
        // The window is given the opener as a plain pointer, so the opener is kept in scope for
        // the whole run.
        const auto opener = DialogOpener::create();
        const auto window =
            PaperSizeEditWindowPresentationModel::create(opener.get(), printSetting());
        window->setUnitType(model::UnitType::Metric);
        window->setTargetCustomPaperSizeID(entries.target);
        window->setCustomPaperSizes({customRow("MQT_1", "Existing"), customRow("MQT_2", "Other")});
        window->setMinWidth_100mm(model::Length100mm::create(10000, false));
        window->setMinHeight_100mm(model::Length100mm::create(10000, false));
        window->setMaxWidth_100mm(model::Length100mm::create(30000, false));
        window->setMaxHeight_100mm(model::Length100mm::create(50000, false));
        window->setName(entries.name);
        window->setWidth_100mm(model::Length100mm::create(entries.width, false));
        window->setHeight_100mm(model::Length100mm::create(entries.height, false));
        // The harness keeps its message boxes from one run to the next within a test, so the count
        // so far marks where this run's begin.
        const size_t before = harness.messageBoxes().size();
        // The script has to be in place before the window is opened, because setting the property
        // below does not return until the window has closed.
        harness.onWindow("PaperSizeEditWindowPresentationModel", [&](WindowRun& run) {
            const auto dialog = run.as<PaperSizeEditWindowPresentationModel>();
            if (!entries.typedWidth.empty()) {
                // Goes in the way a view's input does, as text, which lets a case try something
                // that is not a number.
                dialog->setFromViewModelWidth(entries.typedWidth);
            }
            dialog->ok();
            // A refused OK leaves the window open, and without the cancel the modal run would not
            // end.
            if (dialog->isWindowOpen()) {
                dialog->cancel();
            }
        });
        opener->setPaperSizeEditWindow(window);
        // The opener's property must be empty again once the window has closed.
        EXPECT_EQ(opener->getPaperSizeEditWindow(), nullptr);
        Outcome outcome{window->getIsOK(), window->getName(), {}};
        for (size_t i = before; i < harness.messageBoxes().size(); ++i) {
            outcome.messages.push_back(harness.messageBoxes()[i].text);
        }
        return outcome;
    }
};

// The limits themselves are allowed: a width of 10000 passes and 9999 fails. When the height is
// 50001 and the name is taken as well, only the range message appears, which shows that the name
// is not looked at until the range is right.
TEST_F(PaperSizeEditWindow, ChecksTheRangeBeforeTheName) {
    struct Case {
        const char* what;
        Entries entries;
        bool isOK;
        EditMessages messages;
    };
    // The name cases also fix what counts as the same name: "existing" is accepted beside
    // "Existing", and a size being edited may keep its own name but not take that of another.
    const Case cases[] = {
        {"width at the minimum", {"", "A", 10000, 30000}, true, {}},
        {"width at the maximum", {"", "A", 30000, 30000}, true, {}},
        {"width below the minimum", {"", "A", 9999, 30000}, false, {RANGE_ERROR}},
        {"width above the maximum", {"", "A", 30001, 30000}, false, {RANGE_ERROR}},
        {"height at the limits", {"", "A", 20000, 50000}, true, {}},
        {"height too large and a name taken", {"", "Existing", 20000, 50001}, false, {RANGE_ERROR}},
        {"width typed as letters", {"", "A", 20000, 30000, "wide"}, false, {RANGE_ERROR}},
        {"a name taken", {"", "Existing", 20000, 30000}, false, {NAME_TAKEN}},
        {"a name in other letter case", {"", "existing", 20000, 30000}, true, {}},
        {"the edited size's own name", {"MQT_1", "Existing", 20000, 30000}, true, {}},
        {"another size's name while editing",
         {"MQT_1", "Other", 20000, 30000},
         false,
         {NAME_TAKEN}},
        {"a backslash", {"", "A\\B", 20000, 30000}, false, {ILLEGAL_CHAR}},
    };
    for (const Case& c : cases) {
        // One answer is queued for each expected message, before the run, since the boxes come up
        // while the window is running.
        for (size_t i = 0; i < c.messages.size(); ++i) {
            harness.answerMessageBox(common::MessageBoxResult::OK);
        }
        const Outcome outcome = run(c.entries);
        EXPECT_EQ(outcome.isOK, c.isOK) << c.what;
        EXPECT_EQ(outcome.messages, c.messages) << c.what;
    }
}

// An empty name is replaced on OK by the width and height joined with an "x", and no message is
// shown.
TEST_F(PaperSizeEditWindow, MakesUpANameFromTheSizeWhenNoneWasGiven) {
    // Built from the lengths' own texts, so the test holds however they are formatted.
    const std::string base = model::Length100mm::create(20000, false)->getText() + "x" +
                             model::Length100mm::create(30000, false)->getText();
    const Outcome plain = run({"", "", 20000, 30000});
    EXPECT_TRUE(plain.isOK);
    EXPECT_EQ(plain.name, base);
    EXPECT_TRUE(plain.messages.empty());

    // Taken by another size: the first free counter is appended.
    const auto opener = DialogOpener::create();
    const auto window = PaperSizeEditWindowPresentationModel::create(opener.get(), printSetting());
    window->setCustomPaperSizes({customRow("MQT_1", base), customRow("MQT_2", base + "_001")});
    window->setWidth_100mm(model::Length100mm::create(20000, false));
    window->setHeight_100mm(model::Length100mm::create(30000, false));
    // Both the plain name and the one ending in _001 are taken, so the counter goes on to _002.
    EXPECT_EQ(window->generateName(), base + "_002");
    // Once MQT_1 is the size being edited, its own name no longer counts as taken, and the plain
    // name is free again.
    window->setTargetCustomPaperSizeID("MQT_1");
    EXPECT_EQ(window->generateName(), base);
}

// With no print setting given, checkName accepts both a name with a backslash and one that another
// size already has, and shows no message. The same two kinds of name are refused in the range
// test, where the window has a print setting.
TEST_F(PaperSizeEditWindow, WithoutPrintSettingsAnyNameIsTaken) {
    const auto opener = DialogOpener::create();
    const auto window = PaperSizeEditWindowPresentationModel::create(opener.get());
    window->setCustomPaperSizes({customRow("MQT_1", "Existing")});
    window->setName("A\\Existing");
    EXPECT_TRUE(window->checkName());
    window->setName("Existing");
    EXPECT_TRUE(window->checkName());
    EXPECT_TRUE(harness.messageBoxes().empty());
}

// Inches get 3 decimals, 7 characters and a step of 0.001, and metric gets 2 decimals, 8
// characters and 0.01, so the step is always one unit of the last decimal.
TEST_F(PaperSizeEditWindow, TheUnitChoosesDecimalsLengthAndStep) {
    struct Case {
        model::UnitType unit;
        uint8_t decimals;
        uint8_t maxLength;
        bool metric;
        std::string step;
    };
    const Case cases[] = {
        {model::UnitType::Inch, 3, 7, false, "0.001"},
        {model::UnitType::Metric, 2, 8, true, "0.01"},
    };
    const auto opener = DialogOpener::create();
    const auto window = PaperSizeEditWindowPresentationModel::create(opener.get());
    EXPECT_EQ(window->getMaxLengthOfName(), 50);
    // Before a unit is set, the type reads as 0 and the window already counts as metric.
    EXPECT_EQ(static_cast<int32_t>(window->getUnitType()), 0);
    EXPECT_TRUE(window->getIsMetric());
    // The same window goes through both units, so the second case also shows that the values
    // follow a later change of unit.
    for (const Case& c : cases) {
        window->setUnitType(c.unit);
        EXPECT_EQ(window->getNumberOfDecimals(), c.decimals);
        EXPECT_EQ(window->getMaxLengthOfLength(), c.maxLength);
        EXPECT_EQ(window->getIsMetric(), c.metric);
        EXPECT_EQ(window->getIncrementConstant(), c.step);
    }
}

TEST_F(PaperSizeEditWindow, RangeTextsWaitForBothLimitsAndFollowTheLengths) {
    // The pattern numbers its arguments, the minimum first and the maximum second, so the expected
    // text is the two joined by " - ".
    harness.setString("IDS_CUSTOMPAPERSETTINGS_RANGE", "%1$@ - %2$@");
    const auto opener = DialogOpener::create();
    const auto window = PaperSizeEditWindowPresentationModel::create(opener.get());
    const auto min = model::Length100mm::create(10000, false);
    window->setMinWidth_100mm(min);
    // With only the minimum set there is no range to show yet, so the text stays empty.
    EXPECT_EQ(window->getWidthRange(), "");
    window->setMaxWidth_100mm(model::Length100mm::create(30000, false));
    const std::string maxText = window->getMaxWidth();
    EXPECT_EQ(window->getWidthRange(), min->getText() + " - " + maxText);

    // The length's own change comes back as its text.
    min->setValue(12000);
    EXPECT_EQ(window->getMinWidth(), min->getText());
    EXPECT_EQ(window->getWidthRange(), min->getText() + " - " + maxText);

    // Dropping a length empties its text; typing then is only stored.
    window->setWidth_100mm(nullptr);
    EXPECT_EQ(window->getWidth(), "");
    window->setFromViewModelWidth("100");
    EXPECT_EQ(window->getWidth(), "100");
    // There is no length object for the typed text to go into, so the numeric width reads 0
    // although the text is "100".
    EXPECT_EQ(window->widthValue_100mm(), 0);
}

// Both ways out are tried on a window of their own, so the outcome of one can't carry over to the
// other. The opener is shared, and its property has to be empty after each.
TEST_F(PaperSizeEditWindow, CancelAndTheCloseBoxLeaveIsOKFalse) {
    const auto opener = DialogOpener::create();
    for (const bool closeBox : {false, true}) {
        const auto window = PaperSizeEditWindowPresentationModel::create(opener.get());
        harness.onWindow("PaperSizeEditWindowPresentationModel", [&](WindowRun& run) {
            if (closeBox) {
                EXPECT_TRUE(run.pressCloseButton());
            } else {
                run.as<PaperSizeEditWindowPresentationModel>()->cancel();
            }
        });
        opener->setPaperSizeEditWindow(window);
        // The streamed value tells which way of closing failed: 1 for the close box, 0 for cancel.
        EXPECT_FALSE(window->getIsOK()) << closeBox;
        EXPECT_EQ(opener->getPaperSizeEditWindow(), nullptr);
    }
}

} // namespace
} // namespace qmk::view_model
