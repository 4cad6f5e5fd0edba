// The job list view: a title, the job table, the count of jobs and four
// buttons for the selected job (the printer's page, suspend, resume,
// delete), enabled as the job's state allows.
#pragma once

#include "PrintJobModel.h"
#include "PrintJobTableViewDataSource.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <string>

class QLabel;
class QPushButton;
class QTableView;

class PrintJobViewController : public QWidget, public PrintJobModelDelegate {
public:
    // Shows the alert text and waits until it is closed.
    using Alert = std::function<void(const std::string& text)>;

    explicit PrintJobViewController(PrintJobModel& model, QWidget* parent = nullptr);
    ~PrintJobViewController() override;

    // Status text, rows and buttons from the model and the selection.
    void update();
    void printJobModelDidUpdate(PrintJobModel& model) override;

    void launchRemoteUI();
    void suspendPrintJob();
    void resumePrintJob();
    void cancelPrintJob();
    // Whether the printer's page can be opened for a port (not for IPv6).
    static bool checkIfRemoteUIIsAvailable(const std::string& portName);
    // Opens http://<address> with xdg-open (started without a shell) for an
    // IPv4 literal; false for anything else or when it cannot be started.
    static bool openRemoteUI(const std::string& address);

    bool isSuspendButtonEnabled() const { return suspendButtonEnabled_; }
    bool isResumeButtonEnabled() const { return resumeButtonEnabled_; }
    bool isCancelButtonEnabled() const { return cancelButtonEnabled_; }
    bool isRemoteUIButtonEnabled() const { return remoteUIButtonEnabled_; }
    QTableView* printJobTableView() const { return printJobTableView_; }
    QLabel* statusTextField() const { return statusTextField_; }
    QPushButton* suspendButton() const { return suspendButton_; }
    QPushButton* resumeButton() const { return resumeButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    QPushButton* remoteUIButton() const { return remoteUIButton_; }
    // The alert (a message box unless a test sets its own).
    void setAlert(Alert alert) { alert_ = std::move(alert); }

private:
    long selectedRow() const;
    void tableViewSelectionDidChange();

    PrintJobModel& model_;
    PrintJobTableViewDataSource* printJobDataSource_ = nullptr; // owned as a child
    QTableView* printJobTableView_ = nullptr;
    QLabel* jobListTitle_ = nullptr;
    QLabel* statusTextField_ = nullptr;
    QPushButton* remoteUIButton_ = nullptr;
    QPushButton* suspendButton_ = nullptr;
    QPushButton* resumeButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    bool suspendButtonEnabled_ = false;
    bool resumeButtonEnabled_ = false;
    bool cancelButtonEnabled_ = false;
    bool remoteUIButtonEnabled_ = false;
    bool updating_ = false;
    // The selected job: its folder and whether its row is one found not
    // printed (such a row keeps the folder of a job gone from the list).
    std::optional<std::pair<std::string, bool>> selectedJob_;
    Alert alert_;
};
