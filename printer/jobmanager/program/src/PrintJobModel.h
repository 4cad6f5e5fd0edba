// The job list between the send engine and the window: the rows, rebuilt
// from every change of the send job list; the user's commands; and the send
// engine itself, which the model owns. Main thread only.
#pragma once

#include "PrintJob.h"
#include "dp/jobmanager/SendJobThread.h"

#include <memory>
#include <string>
#include <vector>

class PrintJobModel;

class PrintJobModelDelegate {
public:
    virtual void printJobModelDidUpdate(PrintJobModel& model) = 0;

protected:
    ~PrintJobModelDelegate() = default;
};

class PrintJobModel {
public:
    // Column keys of the sort.
    enum Column : int {
        DocumentName = 1,
        Status = 2,
        TotalPage = 3,
        PrintTime = 4,
        PrinterName = 5,
        PrinterConnection = 6,
    };

    // The program's model, made on first use and never released.
    static PrintJobModel& sharedModel();

    PrintJobModel() = default;
    PrintJobModel(const PrintJobModel&) = delete;
    PrintJobModel& operator=(const PrintJobModel&) = delete;

    // Makes the send engine on the spool folder once (resets and watches the
    // folder, writes the readiness marker); false, with no engine kept, when
    // that fails. True at once when the engine exists. The jobs the reset
    // found accepted but not printed become rows of status NotPrinted, after
    // the listed jobs' rows, until the user deletes them.
    bool setup(const std::string& spoolFolder);
    bool hasEngine() const { return manager_ != nullptr; }

    // Rebuilds the rows in job folder order, leaving out jobs being
    // canceled, canceled jobs and jobs that failed with incomplete data; the
    // rows of jobs not printed follow.
    bool updatePrintJobInfos(const dp::SendJobList::JobMap& jobs);
    void performPrintJobModelDidUpdate();
    const std::vector<PrintJob>& printJobs() const { return printJobs_; }
    void setDelegate(PrintJobModelDelegate* delegate) { delegate_ = delegate; }
    // The count of rows (but those of jobs not printed) in the localized
    // "documents on queue" text.
    std::string statusText() const;
    // Sorts the rows by a column; the next rebuild restores folder order.
    void sortUsingDescriptor(int column, bool ascending);

    // False for an index outside the rows or a command the engine refuses.
    // Cancelling a row of a job not printed deletes the row.
    bool cancelPrintJobAtIndex(long index);
    bool suspendPrintJobAtIndex(long index);
    bool resumePrintJobAtIndex(long index);
    // All false (and false) for an index outside the rows; only the cancel
    // (the row's deletion) for a job not printed.
    bool getExecutableJobFunctionState(long index, dp::ExecutableJobFunctionState* state) const;

private:
    static void jobListChangedCallBack(const dp::SendJobList::JobMap& jobs, void* context);
    const PrintJob* row(long index) const;

    std::vector<PrintJob> printJobs_;
    // The rows of the jobs the reset found accepted but not printed.
    std::vector<PrintJob> notPrinted_;
    PrintJobModelDelegate* delegate_ = nullptr;
    std::shared_ptr<dp::SendJobThreadManager> manager_;
};
