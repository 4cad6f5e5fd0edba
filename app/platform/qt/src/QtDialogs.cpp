// Message boxes and file dialogs with Qt widgets.
#include "qmk/platform/qt/QtDialogs.h"

#include "qmk/common/ResourceManager.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>
#include <QTreeView>

#include <climits>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

namespace qmk::platform {
namespace {

// The list's columns beside the name as wide as what they hold, the name
// the room they leave. Where the names need more than that room, the dialog
// widens, as far as its screen lets it, and the columns are fitted again
// once it has its new width.
void fitColumns(QTreeView* details, int widenings) {
    QHeaderView* header = details->header();
    int others = 0;
    for (int column = 1; column < header->count(); ++column) {
        details->resizeColumnToContents(column);
        others += header->sectionSize(column);
    }
    const int names = static_cast<QAbstractItemView*>(details)->sizeHintForColumn(0);
    const int room = details->viewport()->width() - others;
    header->resizeSection(0, std::max(room, names));
    QWidget* dialog = details->window();
    if (names <= room || widenings == 0 || dialog->screen() == nullptr) {
        return;
    }
    const int widest = dialog->screen()->availableGeometry().width();
    if (dialog->width() >= widest) {
        return;
    }
    dialog->resize(std::min(dialog->width() + names - room, widest), dialog->height());
    QTimer::singleShot(0, details, [details, widenings] { fitColumns(details, widenings - 1); });
}

// Sizes a file dialog so that its list shows each file's name, size, kind and
// date whole: wide enough for them on the screen it opens on, the columns
// beside the name as wide as what they hold.
void showColumnsWhole(QFileDialog& dialog) {
    // Each time a folder's files are listed.
    auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* files = dialog.findChild<QFileSystemModel*>();
    if (details == nullptr || files == nullptr) {
        return;
    }
    QObject::connect(files, &QFileSystemModel::directoryLoaded, details,
                     [details] { fitColumns(details, 3); });
}

// The files chosen in an open dialog, in the order they were chosen: the
// files its list has selected, else (none selected: names typed in a folder
// the list does not show) what the dialog reads from its name field. The
// dialog's own answer, its selected rows, can leave out a row that its
// selection holds whole and its list shows selected: full paths typed in the
// folder shown, whose completion selects and toggles rows as each path
// grows, lose one of them. So the rows are read from the selection itself,
// each whose name is selected; folders are not chosen files.
QStringList chosenFiles(const QFileDialog& dialog) {
    const auto* list = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
    const QItemSelectionModel* selection = list != nullptr ? list->selectionModel() : nullptr;
    if (selection == nullptr || selection->model() == nullptr) {
        return dialog.selectedFiles();
    }
    QStringList chosen;
    for (const QItemSelectionRange& range : selection->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            const QModelIndex name = selection->model()->index(row, 0, range.parent());
            if (!selection->isSelected(name)) {
                continue;
            }
            const QString path = name.data(QFileSystemModel::FilePathRole).toString();
            if (!path.isEmpty() && !QFileInfo(path).isDir() && !chosen.contains(path)) {
                chosen << path;
            }
        }
    }
    return chosen.isEmpty() ? dialog.selectedFiles() : chosen;
}

using common::MessageBoxButton;
using common::MessageBoxImage;
using common::MessageBoxResult;

int execDialog(QDialog& dialog) {
    return dialog.exec();
}

// Where each kind of open dialog (its file types) last chose files, in this
// run.
std::map<std::string, QString>& lastFolders() {
    static std::map<std::string, QString> folders;
    return folders;
}

// The folder an open dialog of the types starts in when its caller names
// none: where one of its kind last chose files, else the user's pictures
// folder, else the home folder.
QString startFolder(const std::string& types) {
    if (const auto last = lastFolders().find(types);
        last != lastFolders().end() && QFileInfo(last->second).isDir()) {
        return last->second;
    }
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir()) {
        return pictures;
    }
    return QDir::homePath();
}

QMessageBox::Icon iconOf(MessageBoxImage image) {
    switch (image) {
    case MessageBoxImage::Error:
    case MessageBoxImage::Warning:
        return QMessageBox::Critical;
    case MessageBoxImage::Information:
        return QMessageBox::Information;
    case MessageBoxImage::None:
        break;
    }
    return QMessageBox::Warning;
}

QString buttonTitle(const char* key) {
    return QString::fromStdString(model::ResourceManager::getString(key));
}

// The button set's buttons in order with their answers, and the answer of a
// box left without one.
struct ButtonSet {
    std::vector<std::pair<const char*, MessageBoxResult>> buttons;
    MessageBoxResult otherwise = MessageBoxResult::OK;
    bool hasChoice = false;
};

ButtonSet buttonSetOf(MessageBoxButton buttons) {
    switch (buttons) {
    case MessageBoxButton::OK:
        return {{{"IDS_ANY_OK", MessageBoxResult::OK}}, MessageBoxResult::OK, false};
    case MessageBoxButton::OKCancel:
        return {
            {{"IDS_ANY_OK", MessageBoxResult::OK}, {"IDS_ANY_CANCEL", MessageBoxResult::Cancel}},
            MessageBoxResult::Cancel,
            true};
    case MessageBoxButton::YesNo:
        return {{{"IDS_ANY_YES", MessageBoxResult::Yes}, {"IDS_ANY_NO", MessageBoxResult::No}},
                MessageBoxResult::No,
                true};
    case MessageBoxButton::YesNoCancel:
        return {{{"IDS_ANY_YES", MessageBoxResult::Yes},
                 {"IDS_ANY_CANCEL", MessageBoxResult::Cancel},
                 {"IDS_ANY_NO", MessageBoxResult::No}},
                MessageBoxResult::Cancel,
                true};
    case MessageBoxButton::OKCheck:
        break;
    }
    return {};
}

// The answer whose button takes Return, by the set and the default result.
MessageBoxResult defaultAnswer(MessageBoxButton buttons, MessageBoxResult defaultResult) {
    switch (buttons) {
    case MessageBoxButton::OKCancel:
        if (defaultResult == MessageBoxResult::None || defaultResult == MessageBoxResult::OK) {
            return MessageBoxResult::OK;
        }
        return defaultResult == MessageBoxResult::Cancel ? MessageBoxResult::Cancel
                                                         : MessageBoxResult::None;
    case MessageBoxButton::YesNo:
        return defaultResult == MessageBoxResult::Yes || defaultResult == MessageBoxResult::No
                   ? defaultResult
                   : MessageBoxResult::None;
    case MessageBoxButton::YesNoCancel:
        return defaultResult == MessageBoxResult::Cancel ||
                       defaultResult == MessageBoxResult::Yes ||
                       defaultResult == MessageBoxResult::No
                   ? defaultResult
                   : MessageBoxResult::None;
    default:
        return MessageBoxResult::None;
    }
}

// The extensions of a comma-separated list, in its order.
QStringList typesOf(const char* types) {
    QStringList found;
    if (types == nullptr) {
        return found;
    }
    for (const QString& piece : QString::fromUtf8(types).split(QLatin1Char(','))) {
        if (const QString type = piece.trimmed(); !type.isEmpty()) {
            found << type;
        }
    }
    return found;
}

// The extensions as one name filter; empty for none. The file model matches
// it whatever the case of a name, so a camera's IMG_0001.JPG is listed
// among the "jpg" files.
QString nameFilterOf(const QStringList& types) {
    QStringList patterns;
    for (const QString& type : types) {
        patterns << QStringLiteral("*.") + type;
    }
    return patterns.join(QLatin1Char(' '));
}

// An open dialog that takes only files of its types, as an open panel with
// allowed types does: a name of another type typed into the name field, or
// picked once a typed pattern lists every file, leaves the dialog open. An
// extension counts whatever its case. Folders and names of no file go on to
// the dialog's own handling (it enters the folder, or says the file is not
// found).
class TypedOpenDialog : public QFileDialog {
public:
    explicit TypedOpenDialog(QStringList types)
        : types_(std::move(types)) {
        // Only the dialog's own widgets come through accept(): a native
        // dialog would take any file.
        setOption(QFileDialog::DontUseNativeDialog);
    }

    void accept() override {
        leaveFoldersNotNamed();
        if (!types_.isEmpty()) {
            // What the name field names and what the list has selected:
            // the files handed over are taken from both.
            for (const QString& file : selectedFiles() + chosenFiles(*this)) {
                const QFileInfo info(file);
                if (info.exists() && !info.isDir() &&
                    !types_.contains(info.suffix(), Qt::CaseInsensitive)) {
                    return;
                }
            }
        }
        QFileDialog::accept();
    }

private:
    // The files and folders the name field names: each name in quotes, or
    // the whole text, each within the folder shown unless it is a full path.
    QStringList namedPaths() const {
        const auto* field = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (field == nullptr || field->text().isEmpty()) {
            return {};
        }
        QStringList names;
        const QString text = field->text();
        if (text.contains(QLatin1Char('"'))) {
            const QStringList parts = text.split(QLatin1Char('"'));
            for (int part = 1; part < parts.size(); part += 2) {
                names << parts[part];
            }
        } else {
            names << text;
        }
        QStringList paths;
        for (const QString& name : names) {
            paths << QDir::cleanPath(directory().absoluteFilePath(name));
        }
        return paths;
    }

    // The completion selects each folder of a full path as the path is
    // typed, and may leave one selected once the path reaches the file: the
    // dialog would then enter that folder instead of taking the file. Unless
    // the name field names a folder, no selected folder is chosen.
    void leaveFoldersNotNamed() {
        const QStringList named = namedPaths();
        if (named.isEmpty()) {
            return;
        }
        for (const QString& path : named) {
            if (QFileInfo(path).isDir()) {
                return;
            }
        }
        const auto* list = findChild<QAbstractItemView*>(QStringLiteral("listView"));
        QItemSelectionModel* selection = list != nullptr ? list->selectionModel() : nullptr;
        if (selection == nullptr) {
            return;
        }
        for (const QModelIndex& index : selection->selectedRows()) {
            if (QFileInfo(index.data(QFileSystemModel::FilePathRole).toString()).isDir()) {
                selection->select(index, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
            }
        }
    }

    QStringList types_;
};

// A save dialog whose name field takes no double quote. The dialog reads
// quotes as the marks around several names, so a name typed with one would
// be cut to the part in quotes and saved under it in the folder shown: such
// a name is refused with a message, and the dialog stays open with the name
// as typed, for the user to change it. A name longer than its folder takes
// is said the same way: the dialog only greys its Save button out for it.
class SaveDialog : public QFileDialog {
public:
    explicit SaveDialog(DialogRunner& run)
        : run_(run) {
        // Only the dialog's own widgets come through accept().
        setOption(QFileDialog::DontUseNativeDialog);
    }

    void accept() override {
        const auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name != nullptr && name->text().contains(QLatin1Char('"'))) {
            tell(model::ResourceManager::getString("IDS_MESSAGE_ERR_FILE_NAME_QUOTE"));
            return;
        }
        if (name != nullptr && refusedAsTooLong(name->text())) {
            return;
        }
        QFileDialog::accept();
    }

protected:
    // Return with the Save button greyed out for a long name reaches here.
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (enter && name != nullptr && refusedAsTooLong(name->text())) {
            event->accept();
            return;
        }
        QFileDialog::keyPressEvent(event);
    }

private:
    // Says so when the name is longer than its folder takes.
    bool refusedAsTooLong(const QString& typed) {
        const auto [length, most] = nameLength(typed);
        if (length <= most) {
            return false;
        }
        tell(model::ResourceManager::getString("IDS_MESSAGE_ERR_FILE_NAME_LONG",
                                               {std::to_string(length), std::to_string(most)}));
        return true;
    }

    // The bytes of the typed name's last part, with the extension the dialog
    // adds, and the most its folder takes.
    std::pair<long, long> nameLength(const QString& typed) const {
        QString file = typed;
        QString folder = directory().absolutePath();
        if (const qsizetype slash = typed.lastIndexOf(QLatin1Char('/')); slash >= 0) {
            file = typed.mid(slash + 1);
            folder = slash == 0 ? QStringLiteral("/") : typed.left(slash);
        }
        if (!defaultSuffix().isEmpty() && !file.contains(QLatin1Char('.'))) {
            file += QLatin1Char('.') + defaultSuffix();
        }
        const long most = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
        return {static_cast<long>(QFile::encodeName(file).size()), most > 0 ? most : NAME_MAX};
    }

    void tell(const std::string& text) {
        QMessageBox box(
            QMessageBox::Warning,
            QString::fromStdString(model::ResourceManager::getString("IDS_MAIN_APPNAME")),
            QString::fromStdString(text), QMessageBox::Ok, this);
        box.setWindowModality(Qt::WindowModal);
        run_(box);
    }

    DialogRunner& run_;
};

std::string fileSystemPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

} // namespace

QtMessageBox::QtMessageBox(DialogRunner run)
    : run_(run ? std::move(run) : DialogRunner(execDialog)) {}

MessageBoxResult QtMessageBox::show(view_model::VisualPresentationModel* /*parent*/,
                                    const char* text, const char* /*caption*/,
                                    MessageBoxButton buttons, MessageBoxImage image,
                                    MessageBoxResult defaultResult) {
    QMessageBox box;
    box.setWindowModality(Qt::ApplicationModal);
    // Titled by the program's name, not its executable's.
    box.setWindowTitle(
        QString::fromStdString(model::ResourceManager::getString("IDS_MAIN_APPNAME")));
    if (text != nullptr) {
        box.setText(QString::fromUtf8(text));
    }
    box.setIcon(iconOf(image));
    const ButtonSet set = buttonSetOf(buttons);
    std::map<const QAbstractButton*, MessageBoxResult> answers;
    if (set.buttons.empty()) {
        // The platform's own single OK.
        answers[box.addButton(QMessageBox::Ok)] = MessageBoxResult::OK;
    }
    const MessageBoxResult returnAnswer = defaultAnswer(buttons, defaultResult);
    QPushButton* returnButton = nullptr;
    QPushButton* cancelButton = nullptr;
    for (const auto& [key, answer] : set.buttons) {
        // Action buttons: Qt picks no Escape or Return button of its own.
        QPushButton* button = box.addButton(
            buttonTitle(key), set.hasChoice ? QMessageBox::ActionRole : QMessageBox::AcceptRole);
        answers[button] = answer;
        if (set.hasChoice) {
            button->setAutoDefault(false);
            button->setDefault(false);
        }
        if (answer == returnAnswer) {
            returnButton = button;
        }
        if (answer == MessageBoxResult::Cancel) {
            cancelButton = button;
        }
    }
    if (set.hasChoice) {
        if (returnButton != nullptr) {
            box.setDefaultButton(returnButton);
        }
        // Return comes first: a Cancel that takes Return takes no Escape.
        if (cancelButton != nullptr && cancelButton != returnButton) {
            box.setEscapeButton(cancelButton);
        }
    }
    run_(box);
    const auto chosen = answers.find(box.clickedButton());
    return chosen != answers.end() ? chosen->second : set.otherwise;
}

QtFileDialog::QtFileDialog(DialogRunner run)
    : run_(run ? std::move(run) : DialogRunner(execDialog)) {}

bool QtFileDialog::showOpenFileDialog(view_model::VisualPresentationModel* /*parent*/,
                                      std::vector<std::string>& files, const char* filter,
                                      int& /*filterIndex*/, const char* folder,
                                      bool allowsMultiple) {
    const QStringList offered = typesOf(filter);
    TypedOpenDialog dialog(offered);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(allowsMultiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    const std::string types = filter != nullptr ? filter : "";
    if (folder != nullptr && *folder != '\0') {
        dialog.setDirectory(QFile::decodeName(folder));
    } else {
        dialog.setDirectory(startFolder(types));
    }
    if (!offered.isEmpty()) {
        dialog.setNameFilter(nameFilterOf(offered));
    }
    showColumnsWhole(dialog);
    const int answer = run_(dialog);
    files.clear();
    if (answer != QDialog::Accepted) {
        return false;
    }
    const QStringList chosen = chosenFiles(dialog);
    for (const QString& path : chosen) {
        files.push_back(fileSystemPath(path));
    }
    if (!chosen.isEmpty()) {
        lastFolders()[types] = QFileInfo(chosen.front()).absolutePath();
    }
    return true;
}

bool QtFileDialog::showSaveFileDialog(view_model::VisualPresentationModel* /*parent*/,
                                      std::string& path, const char* /*filter*/,
                                      int& /*filterIndex*/, const char* /*folder*/,
                                      const char* defaultType) {
    SaveDialog dialog(run_);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (const QStringList types = typesOf(defaultType); !types.isEmpty()) {
        dialog.setNameFilter(nameFilterOf(types));
        dialog.setDefaultSuffix(types.front());
    }
    showColumnsWhole(dialog);
    if (run_(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    path = fileSystemPath(dialog.selectedFiles().front());
    return true;
}

} // namespace qmk::platform
