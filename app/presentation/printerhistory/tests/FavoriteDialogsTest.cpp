// The favourite entry, the favourite register window and the add-favourite
// window, over the favourite model as accessor.
#include "HistorySnapshots.h"
#include "PrintDialogOwner.h"

#include "qmk/presentation/printerhistory/AddFavoriteSettingWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/FavoriteInfoPresentationModel.h"
#include "qmk/presentation/printerhistorytest/AddFavoriteOwnerBase.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/userdata/Favorite.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace qmk::view_model {
namespace {

using presentationtest::PresentationTest;
using presentationtest::WindowRun;
using testing::historyEntry;
using testing::userFavorite;

class FavoriteEntry : public PresentationTest {};

// convert maps by identity: the same favourite gives the same entry, and null gives null.
TEST_F(FavoriteEntry, IsOneEntryPerFavoriteThatFollowsItsNameTypeAndFileName) {
    const auto favorite = userFavorite("Portrait");
    const auto entry = FavoriteInfoPresentationModel::convert(favorite);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(FavoriteInfoPresentationModel::convert(favorite), entry);
    EXPECT_EQ(FavoriteInfoPresentationModel::convert(std::shared_ptr<model::FavoriteInfo>()),
              nullptr);
    EXPECT_EQ(entry->getName(), "Portrait");
    EXPECT_EQ(entry->getTypeId(), model::FavoriteTypeRegistered);
    // A bound entry is not fed the list's values.
    EXPECT_FALSE(entry->getIsEnabled());
    EXPECT_TRUE(entry->getImageFileName().empty());

    // Calls recorded so far are dropped, so the checks below count only what the following writes
    // cause.
    harness.clearCalls();
    entry->setFromViewModelName("Landscape");
    EXPECT_EQ(favorite->getName(), "Landscape");
    // A name set through the entry reaches the favourite without calling back to the entry. Only
    // the renaming on the favourite itself, to "Square", is reported.
    EXPECT_TRUE(harness.callsOf(*entry).empty());
    favorite->setName("Square");
    favorite->setFileName("other.xml");
    EXPECT_EQ(entry->getName(), "Square");
    EXPECT_EQ(entry->getFileName(), "other.xml");
    // Both the name and the file name have changed by now, yet the name's callback is the only one
    // recorded.
    EXPECT_EQ(harness.callsOf(*entry), std::vector<std::string>{"NameChanged"});

    const auto list = FavoriteInfoPresentationModel::convert(
        std::vector<std::shared_ptr<model::FavoriteInfo>>{nullptr, favorite});
    // The list keeps its length and order, and a null favourite stays null at its place.
    EXPECT_EQ(list, (std::vector<std::shared_ptr<FavoriteInfoPresentationModel>>{nullptr, entry}));
}

// create copies the values of a favourite into an entry of its own, where convert would bind to
// the favourite.
TEST_F(FavoriteEntry, CopiesAFavoriteOnceDisabledForThePrinterDefault) {
    // Set to show that it is not used here: the snapshot has category 0, so the image name stays
    // "Portrait.jpg". PrintHistoryEntry shows the suffix for category 3.
    harness.setString("IDS_MYSETTINGS_IMAGE_FILE_NAME_SUFFIX", " (wrap)");
    const auto favorite = userFavorite("Portrait");
    const auto copy = FavoriteInfoPresentationModel::create(*favorite);
    EXPECT_EQ(copy->getName(), "Portrait");
    EXPECT_EQ(copy->getFileName(), "Portrait.xml");
    EXPECT_TRUE(copy->getIsEnabled());
    EXPECT_EQ(copy->getImageFileName(), "Portrait.jpg");
    EXPECT_EQ(copy->getComment(), "comment of Portrait");
    ASSERT_NE(copy->getPrintTime(), nullptr);
    // The time historySnapshot stores in printHistory.
    EXPECT_EQ(copy->getPrintTime()->getDateTime(), model::DateTime(1700000000).getDateTime());
    // Free: the favourite does not follow, nor the copy the favourite.
    copy->setFromViewModelName("Other");
    EXPECT_EQ(favorite->getName(), "Portrait");
    // A free copy has no favourite behind it, so converting it back gives null.
    EXPECT_EQ(FavoriteInfoPresentationModel::convert(copy), nullptr);

    // A favourite created without arguments carries no settings data, which leaves the entry
    // disabled, without a print time and with an empty comment.
    const auto printerDefault =
        FavoriteInfoPresentationModel::create(*model::FavoriteInfo::create());
    EXPECT_FALSE(printerDefault->getIsEnabled());
    EXPECT_EQ(printerDefault->getPrintTime(), nullptr);
    EXPECT_TRUE(printerDefault->getComment().empty());
}

class FavoriteDialogs : public PresentationTest {
protected:
    FavoriteDialogs() {
        // One printer default and one user favourite, whose name "Portrait" is what the duplicate
        // cases run into.
        favorites->setFavorites({model::FavoriteInfo::create(), userFavorite("Portrait")});
    }
    // Replaces the whole list with 200 registered favourites, F0 to F199, at which the register
    // window refuses another with the count message. Nothing restores the old list, so "Portrait"
    // is no longer in it afterwards.
    void fillToTheLimit() {
        model::FavoriteInfoList list;
        for (int i = 0; i < 200; ++i) {
            list.push_back(model::FavoriteInfo::create(model::FavoriteTypeRegistered,
                                                       "F" + std::to_string(i), "", nullptr));
        }
        favorites->setFavorites(list);
    }

    // Windows get this owner as a raw pointer, so the fixture holds it for the length of the test.
    std::shared_ptr<PrintDialogOwner> owner = PrintDialogOwner::create();
    std::shared_ptr<model::Favorite> favorites = model::Favorite::create();
};

TEST_F(FavoriteDialogs, RegisterWindowChecksCountThenNameThenDuplicates) {
    // The placeholder takes the trimmed name: "  Portrait " is reported as "Taken: Portrait".
    // Strings not set here are expected back as their own identifier.
    harness.setString("IDS_MESSAGE_WARNING_FAVORITES_SAME_NAME", "Taken: %1$@");
    struct Case {
        std::string name;
        bool full;
        std::string message; // empty: accepted
        std::string registered;
    };
    // Blanks are trimmed first, the ideographic space U+3000 among them, so the first name ends up
    // empty. "portrait" passes beside "Portrait" because the comparison minds case. The last name
    // is blank as well but gets the count message, which shows that the count is checked before
    // the name. That case has to stay last, since it replaces the favourites for good.
    const std::vector<Case> cases{
        {" \t\r\n\u3000", false, "IDS_MESSAGE_WARNING_FAVORITES_NAME", ""},
        {"  Portrait ", false, "Taken: Portrait", ""},
        {"portrait", false, "", "portrait"},
        {" Landscape\n", false, "", "Landscape"},
        {"  ", true, "IDS_MESSAGE_WARNING_FAVORITES_COUNT", ""},
    };
    for (const auto& c : cases) {
        if (c.full) {
            fillToTheLimit();
        }
        const auto window =
            FavoriteRegisterWindowPresentationModel::create(owner.get(), *favorites);
        EXPECT_EQ(window->getMaxLengthOfName(), 50);
        // Nothing has been typed yet. Any text enables the button, even blanks alone, and it is ok
        // that judges the trimmed name.
        EXPECT_FALSE(window->getIsRegisterEnabled());
        // The script has to be in place before setRegisterWindow below, which opens the window and
        // runs it.
        harness.onWindow("FavoriteRegisterWindowPresentationModel", [&](WindowRun& run) {
            window->setFromViewModelName(c.name);
            EXPECT_TRUE(window->getIsRegisterEnabled());
            if (!c.message.empty()) {
                // The answer is lined up before ok, because ok brings up the message box and needs
                // its result at once.
                harness.answerMessageBox(common::MessageBoxResult::OK);
            }
            window->ok();
            if (!c.message.empty()) {
                ASSERT_FALSE(harness.messageBoxes().empty());
                EXPECT_EQ(harness.messageBoxes().back().text, c.message) << c.name;
                // A refused name leaves the window open and unconfirmed, so the script has to
                // close it itself for the run to end.
                EXPECT_TRUE(window->isWindowOpen());
                EXPECT_FALSE(window->getIsOK());
                EXPECT_TRUE(run.pressCloseButton());
            }
        });
        owner->setRegisterWindow(window);
        // An empty message stands for an accepted name, so it doubles as the expected result.
        EXPECT_EQ(window->getIsOK(), c.message.empty()) << c.name;
        if (c.message.empty()) {
            EXPECT_EQ(window->getName(), c.registered);
        }
    }
}

// ok on an empty name does nothing and leaves the window open, and cancel leaves getIsOK false
// although a valid name has been typed.
TEST_F(FavoriteDialogs, RegisterWindowCancelEndsWithoutConfirmation) {
    const auto window = FavoriteRegisterWindowPresentationModel::create(owner.get(), *favorites);
    harness.onWindow("FavoriteRegisterWindowPresentationModel", [&](WindowRun&) {
        window->setFromViewModelName("x");
        // Typing and then clearing the name shows that the button follows the current text and
        // does not stay enabled.
        window->setFromViewModelName("");
        EXPECT_FALSE(window->getIsRegisterEnabled());
        window->ok();
        EXPECT_TRUE(window->isWindowOpen());
        window->setFromViewModelName("Fine");
        window->cancel();
    });
    owner->setRegisterWindow(window);
    EXPECT_FALSE(window->getIsOK());
}

// The add-favourite window as the history window opens it, under a parent
// that only holds it.
class AddFavoriteOwner : public AddFavoriteOwnerBase {
public:
    AddFavoriteOwner()
        : AddFavoriteOwnerBase(nullptr) {}

    static std::shared_ptr<AddFavoriteOwner> create() {
        return qmk::createInstance<AddFavoriteOwner, AddFavoriteOwnerBase>();
    }
};

TEST_F(FavoriteDialogs, AddFavoriteChecksTheTrimmedNameAgainstTheEnabledEntries) {
    harness.setString("IDS_MESSAGE_WARNING_FAVORITES_SAME_NAME", "Taken: %1$@");
    const auto parent = AddFavoriteOwner::create();
    // The printer default's name does not count, nor a name with a blank
    // after it.
    auto printerDefault = FavoriteInfoPresentationModel::create();
    printerDefault->setName("Default");
    // Only the typed name is trimmed, not the names it is compared with: "Spaced" differs from the
    // stored "Spaced " and is accepted.
    auto spaced = FavoriteInfoPresentationModel::create(*userFavorite("Spaced "));
    const std::vector<std::shared_ptr<FavoriteInfoPresentationModel>> shown{
        printerDefault, FavoriteInfoPresentationModel::create(*userFavorite("Portrait")), spaced};
    struct Case {
        std::string name;
        std::string message;
        std::string added;
    };
    // " Portrait  " trims to a name already shown and is refused, while "PORTRAIT" differs in case
    // and passes. "Default" passes because the entry of that name is a disabled one.
    const std::vector<Case> cases{
        {"\t \r\n", "IDS_MESSAGE_WARNING_FAVORITES_NAME", ""},
        {" Portrait  ", "Taken: Portrait", ""},
        {"PORTRAIT", "", "PORTRAIT"},
        {"Default", "", "Default"},
        {"Spaced", "", "Spaced"},
        {"  Portrait 2 ", "", "Portrait 2"},
    };
    for (const auto& c : cases) {
        // Each case gets a new window, filled from the history entry. The name starts as "Print
        // 1", so OK is enabled at once, unlike in the register window, which starts empty.
        const auto window = AddFavoriteSettingWindowPresentationModel::create(
            parent.get(), *favorites, *historyEntry("Print 1"), shown);
        EXPECT_EQ(window->getName(), "Print 1");
        EXPECT_TRUE(window->getIsOkEnabled());
        EXPECT_EQ(window->getImageFileName(), "Print 1.jpg");
        EXPECT_EQ(window->getComment(), "comment of Print 1");
        EXPECT_EQ(window->getMaxLengthOfName(), 50);
        EXPECT_EQ(window->getMaxLengthOfComment(), 255);
        harness.onWindow("AddFavoriteSettingWindowPresentationModel", [&](WindowRun& run) {
            window->setFromViewModelName(c.name);
            window->setFromViewModelComment("edited");
            // The edited comment reaches the window's manager as soon as it is typed, before oK.
            EXPECT_EQ(window->getAddFavoriteWindowManager()->getComment(), "edited");
            if (!c.message.empty()) {
                harness.answerMessageBox(common::MessageBoxResult::OK);
            }
            window->oK();
            if (!c.message.empty()) {
                ASSERT_FALSE(harness.messageBoxes().empty());
                EXPECT_EQ(harness.messageBoxes().back().text, c.message) << c.name;
                EXPECT_TRUE(window->isWindowOpen());
                EXPECT_TRUE(run.pressCloseButton());
            }
        });
        parent->setAddWindow(window);
        // Filled by getAddFavoriteSettingData only when the name was accepted. After a refusal the
        // call returns false and the pointer stays null.
        std::shared_ptr<model::FavoriteInfo> added;
        EXPECT_EQ(window->getAddFavoriteSettingData(added), c.message.empty()) << c.name;
        if (c.message.empty()) {
            ASSERT_NE(added, nullptr);
            EXPECT_EQ(added->getTypeId(), model::FavoriteTypeRegistered);
            EXPECT_EQ(added->getName(), c.added);
            ASSERT_NE(added->favoriteInfoData(), nullptr);
            // The comment travels inside the history part of the favourite's settings data, so the
            // edit has to show up there and not the snapshot's "comment of Print 1".
            EXPECT_EQ(added->favoriteInfoData()->printHistory.comment, "edited");
        } else {
            EXPECT_EQ(added, nullptr);
        }
    }
}

// An entry with an empty name gives the window nothing to start from, so OK waits for typed text.
// Cancel then discards the valid name "Kept".
TEST_F(FavoriteDialogs, AddFavoriteOpensDisabledForAnEntryWithoutNameAndCancelAddsNothing) {
    const auto parent = AddFavoriteOwner::create();
    const auto window = AddFavoriteSettingWindowPresentationModel::create(parent.get(), *favorites,
                                                                          *historyEntry(""), {});
    EXPECT_FALSE(window->getIsOkEnabled());
    harness.onWindow("AddFavoriteSettingWindowPresentationModel", [&](WindowRun&) {
        window->setFromViewModelName("Kept");
        EXPECT_TRUE(window->getIsOkEnabled());
        window->cancel();
    });
    parent->setAddWindow(window);
    std::shared_ptr<model::FavoriteInfo> added;
    EXPECT_FALSE(window->getAddFavoriteSettingData(added));
}

} // namespace
} // namespace qmk::view_model
