// The job list model.
#include "PrintJobModel.h"

#include "LocalizedStrings.h"

#include <algorithm>

// Keeps the rows the window shows and passes the user's commands on to the send engine. Each
// change of the job list arrives through the static callback, which rebuilds the rows, adds those
// of jobs not printed and tells the delegate. Those extra rows live in a second list as well,
// because a rebuild clears the first. Commands take a row index, turn it into the job's ids and
// tell the delegate when they succeed.
PrintJobModel& PrintJobModel::sharedModel() {
    static PrintJobModel* const model = new PrintJobModel();
    return *model;
}

bool PrintJobModel::setup(const std::string& spoolFolder) {
    if (manager_) {
        return true;
    }
    auto manager = std::make_shared<dp::SendJobThreadManager>();
    manager_ = manager; // the first changes may already arrive during the set-up
    // The engine gets a plain pointer to this model for its callback, so the model must outlive
    // the engine's use of it.
    if (!manager->setup(spoolFolder, &PrintJobModel::jobListChangedCallBack, this)) {
        manager_.reset();
        return false;
    }
    // The jobs the reset found accepted but not printed get rows of their own.
    for (const auto& [jobId, info] : dp::SendJobList::getInstance()->notPrintedJobs()) {
        PrintJob job(jobId, info);
        job.status = PrintJob::NotPrinted;
        notPrinted_.push_back(std::move(job));
    }
    if (!notPrinted_.empty()) {
        // Updates during the set-up ran while notPrinted_ was still empty, so adding its rows here
        // does not double them.
        printJobs_.insert(printJobs_.end(), notPrinted_.begin(), notPrinted_.end());
        performPrintJobModelDidUpdate();
    }
    return true;
}

void PrintJobModel::jobListChangedCallBack(const dp::SendJobList::JobMap& jobs, void* context) {
    static_cast<PrintJobModel*>(context)->updatePrintJobInfos(jobs);
}

bool PrintJobModel::updatePrintJobInfos(const dp::SendJobList::JobMap& jobs) {
    printJobs_.clear();
    for (const auto& [jobId, info] : jobs) {
        PrintJob job(jobId, info);
        // These statuses are left out by the row's converted status, not by the job's own number.
        if (job.status != PrintJob::Canceling && job.status != PrintJob::Canceled &&
            job.status != PrintJob::ErrorIncomplete) {
            printJobs_.push_back(std::move(job));
        }
    }
    printJobs_.insert(printJobs_.end(), notPrinted_.begin(), notPrinted_.end());
    performPrintJobModelDidUpdate();
    return true;
}

void PrintJobModel::performPrintJobModelDidUpdate() {
    if (delegate_ != nullptr) {
        delegate_->printJobModelDidUpdate(*this);
    }
}

std::string PrintJobModel::statusText() const {
    // Both lists hold the rows of jobs not printed, so the difference cannot go below zero: five
    // rows with two not printed give "3". Code that changes one list must change the other before
    // telling the delegate.
    return localizedFormat("IDS_PJM_MAIN_DOCUMENTS_ON_QUEUE",
                           std::to_string(printJobs_.size() - notPrinted_.size()));
}

// Reorders the rows only and does not tell the delegate; the caller has to refresh the table.
void PrintJobModel::sortUsingDescriptor(int column, bool ascending) {
    // Negative, zero or positive as a sorts before, with or after b.
    const auto compare = [column](const PrintJob& a, const PrintJob& b) -> int {
        const auto order = [](const auto& x, const auto& y) {
            return x < y ? -1 : (y < x ? 1 : 0);
        };
        switch (column) {
        case DocumentName:
            return order(a.documentName, b.documentName);
        case Status:
            return order(a.status, b.status);
        case TotalPage:
            return order(a.pageNum, b.pageNum);
        case PrintTime:
            return order(a.date, b.date); // no date sorts first
        case PrinterName:
            return order(a.printerName, b.printerName);
        case PrinterConnection:
            return order(a.portName, b.portName);
        default:
            return 0;
        }
    };
    // Rows with equal values keep their present order, so sorting by one column and then another
    // leaves the first order within ties. An unknown column makes all rows equal and moves
    // nothing.
    std::stable_sort(printJobs_.begin(), printJobs_.end(),
                     [&](const PrintJob& a, const PrintJob& b) {
                         const int result = compare(a, b);
                         // Descending tests for greater than zero instead of negating the
                         // ascending test, which would place equal rows before each other and
                         // break the strict ordering the sort requires.
                         return ascending ? result < 0 : result > 0;
                     });
}

// The pointer leads into printJobs_ and must not be kept across a rebuild, a sort or an erase.
const PrintJob* PrintJobModel::row(long index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= printJobs_.size()) {
        return nullptr;
    }
    return &printJobs_[static_cast<std::size_t>(index)];
}

bool PrintJobModel::cancelPrintJobAtIndex(long index) {
    const PrintJob* job = row(index);
    if (job != nullptr && job->status == PrintJob::NotPrinted) {
        // A copy, because the erasures below destroy the row that job points to.
        const std::string jobId = job->jobId;
        const auto byId = [&jobId](const PrintJob& row) {
            // The status is compared too, so a listed job with the same id keeps its row.
            return row.status == PrintJob::NotPrinted && row.jobId == jobId;
        };
        // The send job list must forget the job as well as the two row lists here; a later rebuild
        // would otherwise bring the row back from notPrinted_.
        dp::SendJobList::getInstance()->forgetNotPrinted(jobId);
        std::erase_if(notPrinted_, byId);
        std::erase_if(printJobs_, byId);
        performPrintJobModelDidUpdate();
        return true;
    }
    if (job == nullptr || !manager_ || !manager_->cancelJob(job->printerId, job->jobId)) {
        return false;
    }
    // The rows are not touched here; the delegate is told so that it can read the job's state
    // again.
    performPrintJobModelDidUpdate();
    return true;
}

bool PrintJobModel::suspendPrintJobAtIndex(long index) {
    const PrintJob* job = row(index);
    if (job == nullptr || !manager_ || !manager_->suspendJob(job->printerId, job->jobId)) {
        return false;
    }
    performPrintJobModelDidUpdate();
    return true;
}

bool PrintJobModel::resumePrintJobAtIndex(long index) {
    const PrintJob* job = row(index);
    if (job == nullptr || !manager_ || !manager_->resumeJob(job->printerId, job->jobId)) {
        return false;
    }
    performPrintJobModelDidUpdate();
    return true;
}

bool PrintJobModel::getExecutableJobFunctionState(long index,
                                                  dp::ExecutableJobFunctionState* state) const {
    if (state == nullptr) {
        return false;
    }
    const PrintJob* job = row(index);
    if (job == nullptr) {
        *state = {};
        return false;
    }
    // Answered here without asking the send engine, matching the cancel command, which also
    // handles such rows itself.
    if (job->status == PrintJob::NotPrinted) {
        *state = {};
        state->canCancel = true; // the row is deleted
        return true;
    }
    *state = dp::SendJobThreadManager::getExecutableJobFunctionState(job->jobId);
    return true;
}
