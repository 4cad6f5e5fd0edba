// The Qt message box and file dialogs, answered for the user: buttons, the
// Return and Escape keys, styles, answers, and the dialogs' types and lists.
#include "qmk/platform/qt/QtDialogs.h"
#include "QtTestApplication.h"
#include "TestFolder.h"
#include "qmk/base/PrivateFolders.h"
#include "qmk/common/ResourceManager.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include <chrono>
#include <functional>

namespace qmk::platform {
namespace {

using common::MessageBoxButton;
using common::MessageBoxImage;
using common::MessageBoxResult;

// The fixture answers each text lookup with the key itself, so the tests compare keys such as
// IDS_ANY_OK and do not depend on a language. The application is a member, so it exists before
// SetUp runs and outlasts TearDown, and the dialogs made in a test body always have one.
class QtDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::ResourceManager::initialize([](const char* key) { return std::string(key); }, {});
    }
    // The lookup is shared by the whole process. Without the reset, the next test would start with
    // this one's still in place.
    void TearDown() override { model::ResourceManager::resetForTesting(); }

    qmk::platform::QtTestApplication application_;
};

// What the shown box offered.
struct ShownBox {
    // In the order QMessageBox::buttons() lists them, which is the order the tables of expected
    // titles have to follow.
    QStringList titles;
    // Empty when no button takes the Return key; escapeTitle works the same way for Escape.
    QString returnTitle;
    QString escapeTitle;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
};

// A missing button gives an empty title, so an empty string in the tables stands for a key that no
// button has.
QString titleOf(const QAbstractButton* button) {
    return button ? button->text() : QString();
}

// Shows the box, notes what it offers and clicks the button titled `click`
// (none: closes it without a button).
MessageBoxResult showBox(MessageBoxButton buttons, MessageBoxResult defaultResult,
                         const QString& click, ShownBox& shown,
                         MessageBoxImage image = MessageBoxImage::None,
                         const char* text = "message") {
    // The callback is given the finished dialog in place of the usual wait for the user, and plays
    // the user's part. It returns 0 whichever button was clicked, so show() has to take its answer
    // from the box and not from this value.
    QtMessageBox box([&](QDialog& dialog) {
        auto& message = static_cast<QMessageBox&>(dialog);
        // show() returns at once, unlike exec(), so the callback can go on to read the box and
        // click in it.
        message.show();
        for (QAbstractButton* button : message.buttons()) {
            shown.titles << button->text();
        }
        // What the box offers is noted before anything is clicked, since a click closes it.
        shown.returnTitle = titleOf(message.defaultButton());
        shown.escapeTitle = titleOf(message.escapeButton());
        shown.icon = message.icon();
        shown.text = message.text();
        for (QAbstractButton* button : message.buttons()) {
            if (button->text() == click) {
                // click() acts before it returns, so the box is already answered here and the
                // reject() further down must be skipped.
                button->click();
                return 0;
            }
        }
        // No button has the title asked for, as with an empty `click`: the box is closed the way a
        // user closes it without choosing.
        message.reject();
        return 0;
    });
    // The callback runs inside this call, so `shown` is filled in by the time the answer is
    // returned.
    return box.show(nullptr, text, "caption", buttons, image, defaultResult);
}

TEST_F(QtDialogsTest, ButtonSetsOfferTheirButtonsAndKeys) {
    // A button that takes Return does not also take Escape: with Cancel as the default of
    // OKCancel, Escape is left without a button, while with no default OK gets Return and Cancel
    // keeps Escape. A default the set does not contain, such as Cancel for YesNo, leaves both keys
    // without one. In YesNoCancel the No button is listed last, after Cancel.
    const struct {
        MessageBoxButton buttons;
        MessageBoxResult defaultResult;
        QStringList titles;
        QString returnTitle;
        QString escapeTitle;
    } cases[] = {
        {MessageBoxButton::OKCancel,
         MessageBoxResult::Cancel,
         {"IDS_ANY_OK", "IDS_ANY_CANCEL"},
         "IDS_ANY_CANCEL",
         ""},
        {MessageBoxButton::OKCancel,
         MessageBoxResult::None,
         {"IDS_ANY_OK", "IDS_ANY_CANCEL"},
         "IDS_ANY_OK",
         "IDS_ANY_CANCEL"},
        {MessageBoxButton::YesNo,
         MessageBoxResult::No,
         {"IDS_ANY_YES", "IDS_ANY_NO"},
         "IDS_ANY_NO",
         ""},
        {MessageBoxButton::YesNo, MessageBoxResult::Cancel, {"IDS_ANY_YES", "IDS_ANY_NO"}, "", ""},
        {MessageBoxButton::YesNoCancel,
         MessageBoxResult::Yes,
         {"IDS_ANY_YES", "IDS_ANY_CANCEL", "IDS_ANY_NO"},
         "IDS_ANY_YES",
         "IDS_ANY_CANCEL"},
    };
    for (const auto& c : cases) {
        // Buttons and default are folded into one number, so that a failure tells which row of the
        // table it came from.
        SCOPED_TRACE(static_cast<int>(c.buttons) * 10 + static_cast<int>(c.defaultResult));
        ShownBox shown;
        // The empty title closes the box without a button; what it offered is all that matters
        // here.
        showBox(c.buttons, c.defaultResult, {}, shown);
        EXPECT_EQ(shown.titles, c.titles);
        EXPECT_EQ(shown.returnTitle, c.returnTitle);
        EXPECT_EQ(shown.escapeTitle, c.escapeTitle);
    }
}

TEST_F(QtDialogsTest, AnswersFollowTheButtonChosen) {
    // Rows with an empty title close the box without choosing. The answer is then Cancel for
    // OKCancel, No for YesNo, which has no Cancel, and OK for OKCheck, which offers nothing else.
    const struct {
        MessageBoxButton buttons;
        QString click;
        MessageBoxResult answer;
    } cases[] = {
        {MessageBoxButton::OKCancel, "IDS_ANY_OK", MessageBoxResult::OK},
        {MessageBoxButton::OKCancel, "IDS_ANY_CANCEL", MessageBoxResult::Cancel},
        {MessageBoxButton::OKCancel, "", MessageBoxResult::Cancel},
        {MessageBoxButton::YesNo, "IDS_ANY_YES", MessageBoxResult::Yes},
        {MessageBoxButton::YesNo, "", MessageBoxResult::No},
        {MessageBoxButton::YesNoCancel, "IDS_ANY_YES", MessageBoxResult::Yes},
        {MessageBoxButton::YesNoCancel, "IDS_ANY_CANCEL", MessageBoxResult::Cancel},
        {MessageBoxButton::YesNoCancel, "IDS_ANY_NO", MessageBoxResult::No},
        {MessageBoxButton::OK, "IDS_ANY_OK", MessageBoxResult::OK},
        {MessageBoxButton::OKCheck, "", MessageBoxResult::OK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.click.toStdString());
        ShownBox shown;
        // The default result is None throughout, so an answer can come from the click or the
        // closing but not from a default passed in.
        EXPECT_EQ(showBox(c.buttons, MessageBoxResult::None, c.click, shown), c.answer);
    }
    ShownBox check;
    showBox(MessageBoxButton::OKCheck, MessageBoxResult::None, {}, check);
    EXPECT_EQ(check.titles.size(), 1) << "a single OK of the platform's own";
}

TEST_F(QtDialogsTest, StylesAndTextFollowTheImageAndMessage) {
    // The icons do not follow the names one to one: Warning shows the critical icon, just as Error
    // does, and the warning icon belongs to a box for which no image was asked.
    const struct {
        MessageBoxImage image;
        QMessageBox::Icon icon;
    } cases[] = {
        {MessageBoxImage::Error, QMessageBox::Critical},
        {MessageBoxImage::Warning, QMessageBox::Critical},
        {MessageBoxImage::Information, QMessageBox::Information},
        {MessageBoxImage::None, QMessageBox::Warning},
    };
    for (const auto& c : cases) {
        ShownBox shown;
        showBox(MessageBoxButton::OK, MessageBoxResult::None, "IDS_ANY_OK", shown, c.image);
        EXPECT_EQ(shown.icon, c.icon) << static_cast<int>(c.image);
        EXPECT_EQ(shown.text, "message");
    }
    ShownBox empty;
    showBox(MessageBoxButton::OK, MessageBoxResult::None, "IDS_ANY_OK", empty,
            MessageBoxImage::None, nullptr);
    // A null message is accepted and shown as an empty text.
    EXPECT_TRUE(empty.text.isEmpty());
}

TEST_F(QtDialogsTest, OpenDialogsOfferTheirTypesAndListTheChosenFiles) {
    const std::string folder = testing::makeTestFolder();
    testing::writeFile(folder + "/a.jpg", "a");
    testing::writeFile(folder + "/b.tif", "b");
    // The old entry shows that the list is emptied even when the user cancels. A caller cannot
    // keep an earlier choice in it across a call.
    std::vector<std::string> files{"left over"};
    int index = 3;
    QStringList filters;
    // This callback reads the filters and rejects without ever showing the dialog, so they must be
    // set before the callback is run.
    QtFileDialog cancelled([&](QDialog& dialog) {
        filters = static_cast<QFileDialog&>(dialog).nameFilters();
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(
        cancelled.showOpenFileDialog(nullptr, files, "jpg,tif", index, folder.c_str(), true));
    EXPECT_TRUE(files.empty());
    // The comma-separated types become a single filter that shows them together, not one filter
    // for each type.
    EXPECT_EQ(filters, QStringList{"*.jpg *.tif"});
    EXPECT_EQ(index, 3);

    QtFileDialog chosen([&](QDialog& dialog) {
        auto& files = static_cast<QFileDialog&>(dialog);
        EXPECT_EQ(files.fileMode(), QFileDialog::ExistingFiles);
        EXPECT_EQ(files.directory().absolutePath().toStdString(), folder);
        // Several names go into the dialog as one string, each in double quotes with a space
        // between them, the form its name field uses for a multiple choice.
        files.selectFile(QStringLiteral("\"a.jpg\" \"b.tif\""));
        // accept() is protected in QFileDialog, so it is called through the QDialog reference.
        // Being virtual, it still runs the file dialog's own checks.
        dialog.accept();
        // The dialog's own result is handed back instead of a fixed Accepted, because accept() can
        // refuse a name and leave the dialog open.
        return files.result();
    });
    ASSERT_TRUE(chosen.showOpenFileDialog(nullptr, files, "jpg,tif", index, folder.c_str(), true));
    EXPECT_EQ(files, (std::vector<std::string>{folder + "/a.jpg", folder + "/b.tif"}));
}

TEST_F(QtDialogsTest, SaveDialogsTakeTheirTypesFromTheLastArgument) {
    const std::string folder = testing::makeTestFolder();
    // Unlike the open dialog's list, the path is left as it was when the user cancels.
    std::string path = "kept";
    int index = 0;
    QStringList filters;
    QString suffix;
    QtFileDialog cancelled([&](QDialog& dialog) {
        auto& save = static_cast<QFileDialog&>(dialog);
        filters = save.nameFilters();
        suffix = save.defaultSuffix();
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(
        cancelled.showSaveFileDialog(nullptr, path, "jpg,tif", index, folder.c_str(), "pcv"));
    EXPECT_EQ(path, "kept");
    // The types in the third argument, jpg and tif, do not appear: both the filter and the default
    // suffix come from the last one.
    EXPECT_EQ(filters, QStringList{"*.pcv"});
    EXPECT_EQ(suffix, "pcv");

    // Neither types nor a folder are passed this time, so the callback picks the folder itself.
    // The name has no extension, and the suffix turns curve into curve.pcv.
    QtFileDialog chosen([&](QDialog& dialog) {
        auto& save = static_cast<QFileDialog&>(dialog);
        save.setDirectory(QString::fromStdString(folder));
        save.selectFile(QStringLiteral("curve"));
        dialog.accept();
        return save.result();
    });
    ASSERT_TRUE(chosen.showSaveFileDialog(nullptr, path, nullptr, index, nullptr, "pcv"));
    EXPECT_EQ(path, folder + "/curve.pcv");
}

// A name typed into the save dialog's field and Return: one without a double
// quote comes back whole, in the folder typed or the one shown, with the
// extension when it has none. The dialog would cut one with a quote to the
// part in quotes, in the folder shown; it is refused with a message instead,
// and the dialog stays open with the name as typed. So is a name longer than
// its folder takes, for which the dialog only greys its Save button out.
TEST_F(QtDialogsTest, ASaveDialogTakesTheNameAsTypedOrSaysItCannotTakeADoubleQuote) {
    const std::string folder = testing::makeTestFolder();
    const std::string other = testing::makeTestFolder();
    const QString inOther = QString::fromStdString(other) + QStringLiteral("/");
    const QString quote = QStringLiteral("IDS_MESSAGE_ERR_FILE_NAME_QUOTE");
    const QString tooLong = QStringLiteral("IDS_MESSAGE_ERR_FILE_NAME_LONG");
    // 251 letters of one byte and the 4 bytes of .pcv make 255. In the last row of the table, 128
    // letters of two bytes are already 256 bytes before the extension, although they are far fewer
    // letters.
    const QString longest = QString(251, QLatin1Char('n'));
    const struct {
        QString typed;
        std::string saved; // empty: refused
        QString refusedWith;
    } cases[] = {
        {QStringLiteral("curve"), folder + "/curve.pcv", {}},
        {inOther + QStringLiteral("Süß & bright #1 50%"), other + "/Süß & bright #1 50%.pcv", {}},
        {inOther + QStringLiteral("Süß & \"bright\" #1 50%"), "", quote},
        {QStringLiteral("\"bright\""), "", quote},
        {QStringLiteral("\"a\" \"b\""), "", quote},
        // 255 bytes with the extension: the longest name; one more is refused,
        // as is a name whose letters take two bytes each.
        {longest, folder + "/" + longest.toStdString() + ".pcv", {}},
        {longest + QLatin1Char('n'), "", tooLong},
        {inOther + QString(128, QChar(0x00df)), "", tooLong},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        QStringList messages;
        bool openBehindMessage = false;
        bool openAfter = false;
        QString nameAfter;
        // The callback can run twice for one name: first for the save dialog, and then, from
        // within the Return key pressed there, for the message that refuses the name. The type of
        // the dialog tells the two apart.
        QtFileDialog dialog([&](QDialog& shown) {
            if (auto* message = qobject_cast<QMessageBox*>(&shown)) {
                messages << message->text();
                // The message must have the save dialog as its parent, and that dialog must still
                // be visible while the message is up.
                openBehindMessage =
                    message->parentWidget() != nullptr && message->parentWidget()->isVisible();
                message->accept();
                return int(QDialog::Accepted);
            }
            auto& save = static_cast<QFileDialog&>(shown);
            // The folder is set before the name, so that a name typed without a path is taken to
            // be in it.
            save.setDirectory(QString::fromStdString(folder));
            save.show();
            // The name field is found by the object name Qt gives it in its own file dialog. A
            // dialog drawn by the desktop would have no such child.
            auto* name = save.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (name == nullptr) {
                ADD_FAILURE() << "no name field";
                return int(QDialog::Rejected);
            }
            // The window is activated and the field focused first, so that the Return key acts as
            // it would for a user typing there.
            shown.activateWindow();
            name->setFocus();
            // Typed keys reach no letter outside ASCII: the name is set.
            name->setText(c.typed);
            // keyClick delivers the key before it returns, so a refusal and its message are over
            // when the next lines look at the dialog.
            QTest::keyClick(name, Qt::Key_Return);
            openAfter = save.isVisible();
            nameAfter = name->text();
            // Rejecting is right only for a dialog that stayed open. After an accepted name it
            // would replace the result with a rejection.
            if (openAfter) {
                save.reject();
            }
            return save.result();
        });
        std::string path = "kept";
        int index = 0;
        const bool chosen =
            dialog.showSaveFileDialog(nullptr, path, nullptr, index, nullptr, "pcv");
        // A refused name has to leave the caller's path alone, bring exactly one message and keep
        // the typed text in the field for the user to correct.
        if (c.saved.empty()) {
            EXPECT_FALSE(chosen);
            EXPECT_EQ(path, "kept");
            EXPECT_EQ(messages, QStringList{c.refusedWith});
            EXPECT_TRUE(openBehindMessage);
            EXPECT_TRUE(openAfter);
            EXPECT_EQ(nameAfter, c.typed);
        } else {
            EXPECT_TRUE(chosen);
            EXPECT_EQ(path, c.saved);
            EXPECT_TRUE(messages.isEmpty());
        }
    }
}

TEST_F(QtDialogsTest, AnOpenDialogWithoutAFolderStartsWhereTheLastOneOfItsKindChose) {
    const std::string folder = testing::makeTestFolder();
    testing::writeFile(folder + "/c.jpg", "x");
    std::vector<std::string> files;
    int index = 0;
    // The folder is remembered from a completed choice, so this first dialog has to be accepted
    // for the rest of the test to mean anything.
    QtFileDialog first([&](QDialog& dialog) {
        auto& open = static_cast<QFileDialog&>(dialog);
        open.selectFile(QStringLiteral("c.jpg"));
        dialog.accept();
        return open.result();
    });
    ASSERT_TRUE(first.showOpenFileDialog(nullptr, files, "jpg", index, folder.c_str(), false));

    QString started;
    // A separate QtFileDialog finds the folder again, so the memory is held outside the object
    // that made the choice.
    QtFileDialog next([&](QDialog& dialog) {
        started = static_cast<QFileDialog&>(dialog).directory().absolutePath();
        return int(QDialog::Rejected);
    });
    next.showOpenFileDialog(nullptr, files, "jpg", index, "", false);
    EXPECT_EQ(started.toStdString(), folder);
    // Another kind of file starts elsewhere.
    next.showOpenFileDialog(nullptr, files, "pcv", index, "", false);
    // The same callback has run again and overwritten `started`, which now tells where the dialog
    // for pcv files began.
    EXPECT_NE(started.toStdString(), folder);
}

// The names the open dialog's list shows in the folder, top to bottom, once
// the file model has read them all (it reads on a thread of its own).
QStringList listedNames(QFileDialog& dialog, int count) {
    // The names are read from the detail view's model, below the folder it shows, so they come in
    // the sorted and filtered order a user sees. If the view is missing, the empty list makes the
    // caller's comparison fail.
    auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (details == nullptr || details->model() == nullptr) {
        return {};
    }
    const auto rows = [&] { return details->model()->rowCount(details->rootIndex()); };
    // The deadline turns a folder that never shows enough names into a failed comparison instead
    // of a test that hangs.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The rows are counted afresh each time round, since they arrive while events are processed.
    // `count` is the number to wait for and not a limit: any rows beyond it are returned too.
    while (rows() < count && std::chrono::steady_clock::now() < deadline) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
    // The model sorts what it read once the events of the read are done.
    QCoreApplication::processEvents();
    QStringList names;
    for (int row = 0; row < rows(); ++row) {
        names << details->model()->index(row, 0, details->rootIndex()).data().toString();
    }
    return names;
}

TEST_F(QtDialogsTest, AnOpenDialogListsFoldersFirstThenNamesWhateverTheirCase) {
    const std::string folder = testing::makeTestFolder();
    for (const char* name : {"b.jpg", "A.jpg", "c.jpg", "D.jpg", "e.jpg"}) {
        testing::writeFile(folder + "/" + name, "x");
    }
    ASSERT_TRUE(qmk::base::makeFolders(folder + "/Zoo", 0700));
    std::vector<std::string> files;
    int index = 0;
    QStringList order;
    QtFileDialog dialog([&](QDialog& shown) {
        // Five files and one folder make the 6 names to wait for. The order is read before the
        // dialog is rejected, while its list still exists.
        order = listedNames(static_cast<QFileDialog&>(shown), 6);
        return int(QDialog::Rejected);
    });
    dialog.showOpenFileDialog(nullptr, files, "jpg", index, folder.c_str(), true);
    // Zoo comes first because it is a folder, although its name would sort last. Sorting by plain
    // character codes would put D.jpg before b.jpg.
    EXPECT_EQ(order, (QStringList{"Zoo", "A.jpg", "b.jpg", "c.jpg", "D.jpg", "e.jpg"}));
}

// Names typed into an open dialog's name field and Return: a file of one of
// the dialog's types is taken whatever the case of its extension; a file of
// another type, or of none, is not, and the dialog stays open.
TEST_F(QtDialogsTest, AnOpenDialogTakesOnlyTypedFilesOfItsTypes) {
    const std::string folder = testing::makeTestFolder();
    for (const char* name : {"a.jpg", "IMG_0001.JPG", "curve.pcv", "photo", "b.jpg.pcv",
                             "Screen.ICM", "display.icc"}) {
        testing::writeFile(folder + "/" + name, "x");
    }
    // An empty `taken` means the dialog refuses and stays open. The last extension decides, so
    // b.jpg.pcv is no jpg; a full path is judged by its type like a bare name; and among several
    // names a single one of a wrong type refuses them all.
    const struct {
        const char* types;
        QString typed;
        bool multiple;
        std::vector<std::string> taken;
    } cases[] = {
        {"jpg,jpeg", "a.jpg", false, {"a.jpg"}},
        {"jpg,jpeg", "IMG_0001.JPG", false, {"IMG_0001.JPG"}},
        {"JPG", "a.jpg", false, {"a.jpg"}},
        {"jpg,jpeg", "curve.pcv", false, {}},
        {"jpg,jpeg", "photo", false, {}},
        {"jpg,jpeg", "b.jpg.pcv", false, {}},
        {"icc,icm", "Screen.ICM", false, {"Screen.ICM"}},
        {"icc,icm", QString::fromStdString(folder) + "/curve.pcv", false, {}},
        {"icc,icm", QString::fromStdString(folder) + "/display.icc", false, {"display.icc"}},
        {"jpg", "\"a.jpg\" \"IMG_0001.JPG\"", true, {"a.jpg", "IMG_0001.JPG"}},
        {"jpg", "\"a.jpg\" \"curve.pcv\"", true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString() + " in " + c.types);
        bool stayedOpen = false;
        QtFileDialog dialog([&](QDialog& shown) {
            auto& open = static_cast<QFileDialog&>(shown);
            // The dialog has to be visible first, or isVisible() after accept() could not tell a
            // refusal from a choice.
            open.show();
            auto* name = open.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            EXPECT_NE(name, nullptr);
            if (name != nullptr) {
                name->setText(c.typed);
            }
            // Accepting directly takes the place of the Return key here; the checks on the typed
            // name are run from accept().
            shown.accept();
            stayedOpen = open.isVisible();
            if (stayedOpen) {
                open.reject();
            }
            return open.result();
        });
        // The old entry must be gone in every case: replaced by the files taken, or simply dropped
        // when the dialog refuses.
        std::vector<std::string> files{"left over"};
        int index = 0;
        const bool chosen =
            dialog.showOpenFileDialog(nullptr, files, c.types, index, folder.c_str(), c.multiple);
        std::vector<std::string> expected;
        for (const std::string& name : c.taken) {
            expected.push_back(folder + "/" + name);
        }
        EXPECT_EQ(chosen, !c.taken.empty());
        EXPECT_EQ(stayedOpen, c.taken.empty());
        EXPECT_EQ(files, expected);
    }
}

// Full paths typed into the name field, each in quotes, in the folder the
// list shows: the list selects each file as its name is completed, and every
// one typed comes back, in the order typed, wherever the list sorts it.
TEST_F(QtDialogsTest, QuotedFullPathsTypedInTheListedFolderComeBackEveryOneInTheirOrder) {
    const std::string folder = testing::makeTestFolder();
    for (const char* name : {"Tall.jpg", "dusk.jpg", "rose.jpg"}) {
        testing::writeFile(folder + "/" + name, "x");
    }
    // The list sorts these names as dusk, rose, Tall. Three of the four orders differ from that,
    // so a result read back in the list's order would not match.
    const std::vector<std::vector<std::string>> cases = {
        {"Tall.jpg", "dusk.jpg", "rose.jpg"},
        {"dusk.jpg", "Tall.jpg"},
        {"Tall.jpg", "dusk.jpg"},
        {"rose.jpg", "dusk.jpg", "Tall.jpg"},
    };
    for (const auto& typed : cases) {
        std::string names;
        std::vector<std::string> expected;
        for (const std::string& name : typed) {
            // Builds one line of quoted paths with a space before each but the first, and beside
            // it the plain paths expected back.
            names += (names.empty() ? "\"" : " \"") + folder + "/" + name + "\"";
            expected.push_back(folder + "/" + name);
        }
        SCOPED_TRACE(names);
        std::vector<std::string> files;
        int index = 0;
        QtFileDialog dialog([&](QDialog& shown) {
            auto& open = static_cast<QFileDialog&>(shown);
            shown.show();
            // Typing waits until the list holds all three files, because the completion can select
            // a file only once the list has it.
            EXPECT_EQ(listedNames(open, 3).size(), 3);
            auto* name = open.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (name == nullptr) {
                ADD_FAILURE() << "no name field";
                return int(QDialog::Rejected);
            }
            shown.activateWindow();
            name->setFocus();
            // The names are typed key by key, not set in one go, since it is the typing that sets
            // off the completion and its selections.
            QTest::keyClicks(name, QString::fromStdString(names));
            QTest::keyClick(name, Qt::Key_Return);
            return open.result();
        });
        ASSERT_TRUE(dialog.showOpenFileDialog(nullptr, files, "jpg", index, folder.c_str(), true));
        EXPECT_EQ(files, expected);
    }
}

// A name typed into the name field without quotes, then Return, while the
// list's selection still holds a folder, as the completion leaves the folders
// of a full path it selected while the path was typed: a file named comes
// back, a folder named is entered and the dialog stays open.
TEST_F(QtDialogsTest, ANameTypedWhileAFolderIsSelectedIsTheOneTaken) {
    const std::string folder = testing::makeTestFolder();
    for (const char* name : {"Tall.jpg", "dusk.jpg", "rose.jpg"}) {
        testing::writeFile(folder + "/" + name, "x");
    }
    QDir().mkpath(QString::fromStdString(folder + "/older"));
    // The first two rows take the same file with and without multiple choice, the third a bare
    // name in place of a full path. The last names a folder, so nothing is taken and shownAfter
    // tells which folder the dialog must have entered.
    const struct {
        std::string typed;
        bool multiple;
        std::vector<std::string> taken;
        std::string shownAfter;
    } cases[] = {
        {folder + "/rose.jpg", true, {folder + "/rose.jpg"}, ""},
        {folder + "/rose.jpg", false, {folder + "/rose.jpg"}, ""},
        {"dusk.jpg", true, {folder + "/dusk.jpg"}, ""},
        {folder + "/older", true, {}, folder + "/older"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed + (c.multiple ? ", several files" : ", one file"));
        std::vector<std::string> files;
        int index = 0;
        bool stayedOpen = false;
        QString shown;
        QtFileDialog dialog([&](QDialog& opened) {
            auto& open = static_cast<QFileDialog&>(opened);
            opened.show();
            // Three files and the folder make 4 rows; folders are listed whatever the types asked
            // for.
            EXPECT_EQ(listedNames(open, 4).size(), 4);
            auto* name = open.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            auto* list = open.findChild<QAbstractItemView*>(QStringLiteral("listView"));
            auto* model = open.findChild<QFileSystemModel*>();
            if (name == nullptr || list == nullptr || model == nullptr) {
                ADD_FAILURE() << "no name field or list";
                return int(QDialog::Rejected);
            }
            opened.activateWindow();
            name->setFocus();
            QTest::keyClicks(name, QString::fromStdString(c.typed));
            // The listed folder itself is added to the selection by hand, after the typing and
            // just before Return. Done earlier, the typing could change the selection again and
            // the stale folder would not be there when the key arrives.
            list->selectionModel()->select(model->index(QString::fromStdString(folder)),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
            QTest::keyClick(name, Qt::Key_Return);
            // Both the visibility and the folder shown are read before the dialog is rejected, as
            // they describe what Return alone has done.
            stayedOpen = open.isVisible();
            shown = open.directory().absolutePath();
            if (stayedOpen) {
                open.reject();
            }
            return open.result();
        });
        EXPECT_EQ(
            dialog.showOpenFileDialog(nullptr, files, "jpg", index, folder.c_str(), c.multiple),
            !c.taken.empty());
        // No trace of the selected folder may come back: the result is the typed file, or nothing
        // when a folder was named.
        EXPECT_EQ(files, c.taken);
        EXPECT_EQ(stayedOpen, c.taken.empty());
        if (!c.shownAfter.empty()) {
            EXPECT_EQ(shown.toStdString(), c.shownAfter);
        }
    }
}

// The list shows the files of the dialog's types whatever the case of
// their extensions or of the types the caller gives.
TEST_F(QtDialogsTest, AnOpenDialogListsItsTypesWhateverTheirCase) {
    const std::string folder = testing::makeTestFolder();
    for (const char* name : {"a.jpg", "IMG_0001.JPG", "curve.pcv", "Screen.ICM"}) {
        testing::writeFile(folder + "/" + name, "x");
    }
    // Upper and lower case may differ on either side: the type JPG finds a.jpg, and icm finds
    // Screen.ICM. The files of other types in the folder must stay out of the list.
    const struct {
        const char* types;
        QStringList listed;
    } cases[] = {
        {"jpg,jpeg", {"a.jpg", "IMG_0001.JPG"}},
        {"JPG", {"a.jpg", "IMG_0001.JPG"}},
        {"icc,icm", {"Screen.ICM"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.types);
        QStringList names;
        QtFileDialog dialog([&](QDialog& shown) {
            // The expected number of names is what listedNames waits for. It then returns every
            // row the list has, so a file of a wrong type among them would break the comparison.
            names = listedNames(static_cast<QFileDialog&>(shown), c.listed.size());
            return int(QDialog::Rejected);
        });
        std::vector<std::string> files;
        int index = 0;
        dialog.showOpenFileDialog(nullptr, files, c.types, index, folder.c_str(), false);
        EXPECT_EQ(names, c.listed);
    }
}

} // namespace
} // namespace qmk::platform
