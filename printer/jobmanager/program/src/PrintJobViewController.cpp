// The job list view and its commands.
#include "PrintJobViewController.h"

#include "LocalizedStrings.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <arpa/inet.h>
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;

namespace {

bool isIPv4(const std::string& text) {
    in_addr address{};
    return ::inet_pton(AF_INET, text.c_str(), &address) == 1;
}

bool isIPv6(const std::string& text) {
    in6_addr address{};
    return ::inet_pton(AF_INET6, text.c_str(), &address) == 1;
}

QString localized(const char* key) {
    return QString::fromStdString(localizedString(key));
}

// The job table. Taken by the keys (Tab, Shift+Tab, its window made active)
// while no job is chosen, it chooses the row its focus lands on, the first
// when no row has the focus: the table itself only marks that row, and with
// one job listed the arrows have no row to move to, so the job's buttons
// would stay off. A click chooses for itself; a rebuild of the rows while
// the table keeps the focus chooses nothing.
class JobTableView : public QTableView {
public:
    using QTableView::QTableView;

protected:
    void focusInEvent(QFocusEvent* event) override {
        QTableView::focusInEvent(event);
        const Qt::FocusReason reason = event->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
            reason != Qt::ActiveWindowFocusReason && reason != Qt::ShortcutFocusReason) {
            return;
        }
        if (!model() || model()->rowCount() == 0 || !selectionModel() ||
            selectionModel()->hasSelection()) {
            return;
        }
        // The row the focus marks, else the first.
        selectRow(currentIndex().isValid() ? currentIndex().row() : 0);
    }
};

} // namespace

PrintJobViewController::PrintJobViewController(PrintJobModel& model, QWidget* parent)
    : QWidget(parent)
    , model_(model) {
    jobListTitle_ = new QLabel(localized("IDS_PJM_MAIN_JOB_LIST"), this);
    printJobTableView_ = new JobTableView(this);
    // Read by a screen reader under the title above it.
    printJobTableView_->setAccessibleName(jobListTitle_->text());
    statusTextField_ = new QLabel(this);
    remoteUIButton_ = new QPushButton(localized("IDS_PJM_MAIN_SHOW_REMOTEUI"), this);
    suspendButton_ = new QPushButton(localized("IDS_PJM_MAIN_STOP_PRINTING"), this);
    resumeButton_ = new QPushButton(localized("IDS_PJM_MAIN_RESUME_PRINTING"), this);
    cancelButton_ = new QPushButton(localized("IDS_PJM_MAIN_DELETE_QUEUE"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(remoteUIButton_);
    buttons->addStretch(1);
    buttons->addWidget(suspendButton_);
    buttons->addWidget(resumeButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(jobListTitle_);
    layout->addWidget(printJobTableView_, 1);
    layout->addWidget(statusTextField_);
    layout->addLayout(buttons);

    model_.setDelegate(this);
    printJobDataSource_ = new PrintJobTableViewDataSource(model_, this);
    printJobDataSource_->setup(printJobTableView_);
    connect(printJobTableView_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { tableViewSelectionDidChange(); });
    // A sort from the header reloads the rows without a model update; the
    // selection and the buttons follow it as after a rebuild.
    connect(printJobDataSource_, &QAbstractItemModel::modelReset, this, [this] { update(); });
    connect(remoteUIButton_, &QPushButton::clicked, this, [this] { launchRemoteUI(); });
    connect(suspendButton_, &QPushButton::clicked, this, [this] { suspendPrintJob(); });
    connect(resumeButton_, &QPushButton::clicked, this, [this] { resumePrintJob(); });
    connect(cancelButton_, &QPushButton::clicked, this, [this] { cancelPrintJob(); });
    alert_ = [this](const std::string& text) {
        // Titled as the manager's window, not by the program's file name.
        QMessageBox box(QMessageBox::Warning, window()->windowTitle(), QString::fromStdString(text),
                        QMessageBox::Ok, this);
        box.exec();
    };
    update();
}

PrintJobViewController::~PrintJobViewController() {
    model_.setDelegate(nullptr);
}

long PrintJobViewController::selectedRow() const {
    const QModelIndexList rows = printJobTableView_->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void PrintJobViewController::update() {
    if (updating_) {
        return; // the reload's own selection change
    }
    updating_ = true;
    statusTextField_->setText(QString::fromStdString(model_.statusText()));
    // The selection stays on the job the user chose, wherever the rebuild put
    // its row; when the job has gone, nothing is selected, so that no command
    // falls on the job that took its place.
    printJobDataSource_->reloadData();
    printJobTableView_->clearSelection();
    const auto& rows = model_.printJobs();
    for (std::size_t i = 0; selectedJob_ && i < rows.size(); ++i) {
        if (rows[i].jobId == selectedJob_->first &&
            (rows[i].status == PrintJob::NotPrinted) == selectedJob_->second) {
            printJobTableView_->selectRow(static_cast<int>(i));
            break;
        }
    }
    const long row = selectedRow();
    if (row < 0) {
        selectedJob_.reset();
    }
    dp::ExecutableJobFunctionState state;
    model_.getExecutableJobFunctionState(row, &state);
    suspendButtonEnabled_ = state.canSuspend;
    resumeButtonEnabled_ = state.canResume;
    cancelButtonEnabled_ = state.canCancel;
    remoteUIButtonEnabled_ = row >= 0 && !model_.printJobs()[static_cast<std::size_t>(row)].isUsb;
    suspendButton_->setEnabled(suspendButtonEnabled_);
    resumeButton_->setEnabled(resumeButtonEnabled_);
    cancelButton_->setEnabled(cancelButtonEnabled_);
    remoteUIButton_->setEnabled(remoteUIButtonEnabled_);
    updating_ = false;
}

void PrintJobViewController::printJobModelDidUpdate(PrintJobModel&) {
    update();
}

void PrintJobViewController::tableViewSelectionDidChange() {
    if (updating_) {
        return; // the reload's own selection change
    }
    // The user's choice, among the rows shown now.
    const long row = selectedRow();
    if (row >= 0 && static_cast<std::size_t>(row) < model_.printJobs().size()) {
        const PrintJob& job = model_.printJobs()[static_cast<std::size_t>(row)];
        selectedJob_.emplace(job.jobId, job.status == PrintJob::NotPrinted);
    } else {
        selectedJob_.reset();
    }
    update();
}

void PrintJobViewController::suspendPrintJob() {
    model_.suspendPrintJobAtIndex(selectedRow());
}

void PrintJobViewController::resumePrintJob() {
    model_.resumePrintJobAtIndex(selectedRow());
}

void PrintJobViewController::cancelPrintJob() {
    model_.cancelPrintJobAtIndex(selectedRow());
}

bool PrintJobViewController::checkIfRemoteUIIsAvailable(const std::string& portName) {
    return !isIPv6(portName);
}

void PrintJobViewController::launchRemoteUI() {
    const long row = selectedRow();
    if (row < 0 || static_cast<std::size_t>(row) >= model_.printJobs().size()) {
        return;
    }
    const std::string& portName = model_.printJobs()[static_cast<std::size_t>(row)].portName;
    if (!checkIfRemoteUIIsAvailable(portName)) {
        if (alert_) {
            alert_(localizedString("IDS_PJM_MAIN_PRINTER_REGISTER_ERROR"));
        }
        return;
    }
    // Without a program to hand the page to a browser the click would do
    // nothing at all: it says so.
    if (!openRemoteUI(portName) && alert_) {
        alert_(localizedString("IDS_PJM_MAIN_REMOTEUI_OPEN_ERROR"));
    }
}

bool PrintJobViewController::openRemoteUI(const std::string& address) {
    // Only an address literal becomes the page's address: nothing else of
    // the job file reaches the opener's command line.
    if (!isIPv4(address)) {
        return false;
    }
    std::string url = "http://" + address;
    char program[] = "xdg-open";
    char* argv[] = {program, url.data(), nullptr};
    pid_t pid = -1;
    if (::posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) {
        return false;
    }
    // The opener hands the page to the browser and ends; it is reaped aside.
    std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
    return true;
}
