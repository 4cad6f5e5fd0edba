// "print.job" through the item tree under the job's named lock, and the
// numbered data files.
#include "dp/jobfile/PrintJobFileManager.h"

#include "JobFileIo.h"
#include "dp/NamedLock.h"
#include "dp/jobfile/SettingDataItem.h"
#include "dp/utility/File.h"
#include "dp/utility/Path.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace dp {

namespace {

using SendStatus = PrintJobInfo::SendStatus;
using discovery::PrinterPortType;

// These names are used by both buildTree and parseTree, so changing one changes what is written
// and what is accepted alike, and files already on disk under the old name stop matching.
// parseTree finds elements by name anywhere in the tree, not by position. The names must therefore
// stay distinct: two elements sharing one would make the look-up find two and give an empty value.
constexpr const char* kRoot = "PrintJobInfo";
constexpr const char* kSendStatus = "sendStatus";
constexpr const char* kPrinterInfo = "PrinterInfo";
constexpr const char* kPortType = "portType";
constexpr const char* kPrinterId = "PrinterID";
constexpr const char* kPrinterName = "PrinterName";
constexpr const char* kIpAddress = "IPAddress";
constexpr const char* kScopeId = "ScopeID";
constexpr const char* kLocationId = "LocationID";
constexpr const char* kPortName = "PortName";
constexpr const char* kJobInfo = "JobInfo";
constexpr const char* kJobName = "JobName";
constexpr const char* kCopies = "Copies";
constexpr const char* kDescription = "Description";
constexpr const char* kTimeStamp = "TimeStamp";
constexpr const char* kPageCount = "PageCount";
// Only in the description of a job whose printer makes its copies: how many
// it makes of each send. A reader without it takes the sends alone.
constexpr const char* kPrinterCopies = "PrinterCopies";
constexpr const char* kOrderInfo = "OrderInfo";
constexpr const char* kCategoryId = "CategoryID";
constexpr const char* kPrintNo = "PrintNo";
constexpr const char* kPrintRange = "PrintRange";

// Gives nullptr for a value cast in from outside the enumeration, which buildTree takes as a
// refusal to write. There is no default case, so a compiler can warn about an enumerator that has
// no text yet.
const char* statusText(SendStatus status) {
    switch (status) {
    case SendStatus::WAIT:
        return "WAIT";
    case SendStatus::START:
        return "START";
    case SendStatus::CANCEL:
        return "CANCEL";
    case SendStatus::ERROR:
        return "ERROR";
    }
    return nullptr;
}

// The inverse of statusText, and built on it, so the two directions cannot drift apart. The match
// is exact: "WAIT" is found, "wait" is not. The list of candidates is kept by hand, so a new
// status has to be added here as well or files holding it will not read. Without a match *status
// is left alone.
bool statusFromText(const std::string& text, SendStatus* status) {
    for (const SendStatus candidate :
         {SendStatus::WAIT, SendStatus::START, SendStatus::CANCEL, SendStatus::ERROR}) {
        if (text == statusText(candidate)) {
            *status = candidate;
            return true;
        }
    }
    return false;
}

// A decimal number at the start of the text: leading white space and a sign
// accepted, parsing stops at the first non-digit. False when the text does
// not begin with a number or the number does not fit 32 unsigned bits.
bool parseNumber(const std::string& text, std::uint32_t* value) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])) != 0) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Empty text ends here too, which is what valueForKey gives for a missing or repeated element.
    // The output is written only on success.
    if (i >= text.size() || std::isdigit(static_cast<unsigned char>(text[i])) == 0) {
        return false;
    }
    std::uint64_t number = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0; ++i) {
        number = number * 10 + static_cast<std::uint64_t>(text[i] - '0');
        // Checked after each digit, so the number is within 32 bits before the next multiplication
        // and the 64-bit variable cannot overflow, however long the text is. 4294967295 passes;
        // 4294967296 is refused at its last digit.
        if (number > 0xFFFFFFFFu) {
            return false;
        }
    }
    // "-0" still counts as 0, while "-3" is refused rather than wrapped to a large unsigned
    // number.
    if (negative && number != 0) {
        return false;
    }
    *value = static_cast<std::uint32_t>(number);
    return true;
}

// The element of that name when exactly one exists anywhere in the tree.
std::string attributeOf(const SettingDataItem& root, const char* key, const char* name) {
    // The map is copied on purpose: itemForKey returns a temporary that is gone after this
    // statement. A missing element, a repeated element and a missing attribute all end in the same
    // empty string.
    const auto params = root.itemForKey(key).params();
    const auto found = params.find(name);
    return found != params.end() ? found->second : std::string();
}

// Turns the record into the tree that saveForXml writes. *root is assigned only after every check
// has passed, so a refused record leaves it untouched. The order of the addItem calls is the order
// of the elements in the file.
bool buildTree(const PrintJobInfo& info, SettingDataItem* root) {
    const char* status = statusText(info.sendStatus());
    if (status == nullptr) {
        return false;
    }
    SettingDataItem printer(kPrinterInfo);
    printer.addItem(kPrinterId, info.printerId());
    printer.addItem(kPrinterName, info.printerName());
    // Only the fields belonging to the port type are written; the others are dropped even if the
    // record has them set, such as a location id on an IPv4 job. Each accepted case adds the port
    // type attribute, and the check after the switch relies on that.
    switch (info.portType()) {
    case PrinterPortType::IPv4:
        printer.addParam(kPortType, "IPV4");
        printer.addItem(kIpAddress, info.ipAddress());
        break;
    case PrinterPortType::IPv6:
        printer.addParam(kPortType, "IPV6");
        printer.addItem(kIpAddress, info.ipAddress());
        printer.addItem(kScopeId, info.scopeId());
        break;
    case PrinterPortType::Usb:
        printer.addParam(kPortType, "USB");
        printer.addItem(kLocationId, info.locationId());
        printer.addItem(kPortName, info.portName());
        break;
    case PrinterPortType::Unknown:
        return false;
    }
    if (printer.params().empty()) {
        return false; // a value outside the enumeration
    }
    SettingDataItem job(kJobInfo);
    job.addItem(kJobName, info.jobName());
    job.addItem(kCopies, std::to_string(info.copies()));
    job.addItem(kDescription, info.description());
    job.addItem(kTimeStamp, info.timeStamp());
    job.addItem(kPageCount, std::to_string(info.pageCount()));
    // At 1 or below the element is left out, and parseTree then falls back to one copy.
    if (info.printerCopies() > 1) {
        job.addItem(kPrinterCopies, std::to_string(info.printerCopies()));
    }
    const OrderInfo order = info.orderInfo();
    SettingDataItem orderItem(kOrderInfo);
    orderItem.addItem(kCategoryId, order.getCategoryId());
    orderItem.addItem(kPrintNo, std::to_string(order.getNo()));
    orderItem.addItem(kPrintRange, std::to_string(order.getRange()));

    *root = SettingDataItem(kRoot);
    root->addParam(kSendStatus, status);
    // addItem stores a copy, so each branch has to be complete before it is added here.
    root->addItem(printer);
    root->addItem(job);
    root->addItem(orderItem);
    return true;
}

// Rebuilds the record from the tree and assigns *info only once every required field has been
// read. Missing and repeated elements both look empty here. That is fatal for the copies, page
// count, order numbers, description and time stamp, but not for the names, ids and addresses: a
// job with two IPAddress elements still reads, with an empty address.
bool parseTree(const SettingDataItem& root, PrintJobInfo* info) {
    SendStatus status{};
    if (!statusFromText(attributeOf(root, kRoot, kSendStatus), &status)) {
        return false;
    }
    const std::string port = attributeOf(root, kPrinterInfo, kPortType);
    PrinterPortType portType{};
    std::string ipAddress;
    std::string scopeId;
    std::string locationId;
    std::string portName;
    // Only the elements of the stated port type are looked up, so a stray address in a USB job is
    // ignored. Any other text, including a different letter case, fails the whole read.
    if (port == "IPV4") {
        portType = PrinterPortType::IPv4;
        ipAddress = root.valueForKey(kIpAddress);
    } else if (port == "IPV6") {
        portType = PrinterPortType::IPv6;
        ipAddress = root.valueForKey(kIpAddress);
        scopeId = root.valueForKey(kScopeId);
    } else if (port == "USB") {
        portType = PrinterPortType::Usb;
        locationId = root.valueForKey(kLocationId);
        portName = root.valueForKey(kPortName);
    } else {
        return false;
    }
    std::uint32_t copies = 0;
    std::uint32_t pageCount = 0;
    std::uint32_t no = 0;
    std::uint32_t range = 0;
    if (!parseNumber(root.valueForKey(kCopies), &copies) ||
        !parseNumber(root.valueForKey(kPageCount), &pageCount)) {
        return false;
    }
    const std::string description = root.valueForKey(kDescription);
    const std::string timeStamp = root.valueForKey(kTimeStamp);
    if (description.empty() || timeStamp.empty()) {
        return false;
    }
    if (!parseNumber(root.valueForKey(kPrintNo), &no) ||
        !parseNumber(root.valueForKey(kPrintRange), &range)) {
        return false;
    }
    *info = PrintJobInfo(status, portType, root.valueForKey(kPrinterId),
                         root.valueForKey(kPrinterName), locationId, portName, ipAddress, scopeId,
                         root.valueForKey(kJobName), copies, description, timeStamp,
                         OrderInfo(root.valueForKey(kCategoryId), no, range), pageCount);
    // It only tells the copies the printer makes: missing, or no number,
    // it is one and the job still reads.
    std::uint32_t printerCopies = 1;
    // Has to follow the assignment of *info above, which replaces the whole record.
    if (parseNumber(root.valueForKey(kPrinterCopies), &printerCopies)) {
        info->setPrinterCopies(printerCopies);
    }
    return true;
}

bool readFile(const std::string& path, std::vector<std::uint8_t>* data) {
    return jobfile::readWholeFile(path, data);
}

} // namespace

// The path is built from the member, because the parameter has already been moved from. Members
// are initialised in the order of their declaration, so jobDirectory_ must stay declared before
// printJobFilePath_.
PrintJobFileManager::PrintJobFileManager(std::string jobDirectory)
    : jobDirectory_(std::move(jobDirectory))
    , printJobFilePath_(utility::Path::AppendPathComponent(jobDirectory_, kPrintJobFileName)) {}

// The caller must already hold the job's named lock. Neither the lock nor the cache is touched
// here, which lets changeSendStatus read and write under a single hold. On failure info keeps its
// old content.
bool PrintJobFileManager::readUnlocked(PrintJobInfo& info) const {
    SettingDataItem root;
    return root.loadFromXml(printJobFilePath_) && parseTree(root, &info);
}

// The cache is emptied first, so after a failed read the getters return false instead of an
// outdated record. mutex_ is not held while waiting for the named lock or reading the file;
// otherwise a lock held by another process would block the getters for the whole timeout.
bool PrintJobFileManager::readPrintJobInfo() {
    {
        std::lock_guard guard(mutex_);
        cached_.reset();
    }
    PrintJobInfo info;
    {
        NamedLock lock(utility::Lock::determineLockName(printJobFilePath_));
        if (!lock.lock(kLockTimeoutMilliseconds) || !readUnlocked(info)) {
            return false;
        }
    }
    std::lock_guard guard(mutex_);
    cached_ = std::move(info);
    return true;
}

// Answers from the cache alone and never goes to disk. The cache is filled by readPrintJobInfo and
// changeSendStatus, not by writePrintJobInfo, so this returns false until one of those two has
// succeeded in reading. info is unchanged on false.
bool PrintJobFileManager::getPrintJobInfo(PrintJobInfo& info) const {
    std::lock_guard guard(mutex_);
    if (!cached_) {
        return false;
    }
    info = *cached_;
    return true;
}

bool PrintJobFileManager::getSendStatus(PrintJobInfo::SendStatus& status) const {
    std::lock_guard guard(mutex_);
    if (!cached_) {
        return false;
    }
    status = cached_->sendStatus();
    return true;
}

// The tree is built before the lock is taken, so a record that cannot be written is refused
// without waiting and without touching the file. The save runs only if the lock was obtained. The
// cache stays as it was: to see the new record through the getters, call readPrintJobInfo
// afterwards.
bool PrintJobFileManager::writePrintJobInfo(const PrintJobInfo& info) {
    SettingDataItem root;
    if (!buildTree(info, &root)) {
        return false;
    }
    NamedLock lock(utility::Lock::determineLockName(printJobFilePath_));
    return lock.lock(kLockTimeoutMilliseconds) && root.saveForXml(printJobFilePath_);
}

// Reads the file, decides and writes under one hold of the named lock, so no other process
// honouring that lock can change the status between the decision and the write. The starting
// status comes from the file, not from the cache: if another program has written CANCEL, the rule
// sees CANCEL even when this object last read WAIT.
PrintJobFileManager::StatusChange PrintJobFileManager::changeSendStatus(PrintJobInfo::SendStatus to,
                                                                        const StatusRule& allowed) {
    PrintJobInfo info;
    StatusChange result = StatusChange::FAILED;
    {
        NamedLock lock(utility::Lock::determineLockName(printJobFilePath_));
        if (!lock.lock(kLockTimeoutMilliseconds) || !readUnlocked(info)) {
            // mutex_ is taken here while the named lock is held. No method takes the two in the
            // opposite order, and that must stay so to rule out a deadlock.
            std::lock_guard guard(mutex_);
            cached_.reset();
            return StatusChange::FAILED;
        }
        const SendStatus from = info.sendStatus();
        SettingDataItem root;
        // Equal statuses are answered before the rule is asked, and the file is not rewritten.
        if (from == to) {
            result = StatusChange::UNCHANGED;
        } else if (!(allowed ? allowed(from, to) : canChangeSendStatus(from, to))) {
            result = StatusChange::REFUSED;
        } else {
            // The change is made on a copy. If building or saving fails, info still holds what was
            // read, and the cache below gets that old status together with the result FAILED.
            PrintJobInfo changed = info;
            changed.setSendStatus(to);
            if (buildTree(changed, &root) && root.saveForXml(printJobFilePath_)) {
                info = changed;
                result = StatusChange::CHANGED;
            }
        }
    }
    // Reached for a refusal as well, so the caller can then ask getSendStatus which status stood
    // in the way.
    std::lock_guard guard(mutex_);
    cached_ = info;
    return result;
}

// The default rule. WAIT and START may only go to CANCEL or ERROR, ERROR may be started again or
// cancelled, and CANCEL is final. WAIT to START is not allowed here, so a caller who needs that
// step has to pass a rule of its own to changeSendStatus. The last return covers values outside
// the enumeration.
bool PrintJobFileManager::canChangeSendStatus(SendStatus from, SendStatus to) {
    if (from == to) {
        return true;
    }
    switch (from) {
    case SendStatus::WAIT:
    case SendStatus::START:
        return to == SendStatus::CANCEL || to == SendStatus::ERROR;
    case SendStatus::ERROR:
        return to == SendStatus::START || to == SendStatus::CANCEL;
    case SendStatus::CANCEL:
        return false;
    }
    return false;
}

// Index 1 gives "00001", and index 7 as the last block gives "00007E". The width pads but does not
// cut: 100000 would give six digits, so the callers check kMaxDataIndex first. The longest 32-bit
// number has ten digits, which fits the buffer with the "E" and the terminator.
std::string PrintJobFileManager::dataFileName(std::uint32_t index, bool isLast) {
    char name[16];
    std::snprintf(name, sizeof name, "%05u%s", index, isLast ? "E" : "");
    return name;
}

// Tries the plain name first and the "E" name second, so the plain file wins if both exist.
// *isLast is only ever set to true; the caller has to set it to false before the call.
bool PrintJobFileManager::readPrintJobData(std::uint32_t index, bool* isLast) {
    std::vector<std::uint8_t> data;
    bool read = false;
    bool last = false;
    if (index <= kMaxDataIndex) {
        const std::string plain =
            utility::Path::AppendPathComponent(jobDirectory_, dataFileName(index, false));
        read = readFile(plain, &data);
        if (!read) {
            data.clear();
            read = readFile(
                utility::Path::AppendPathComponent(jobDirectory_, dataFileName(index, true)),
                &data);
            last = read;
        }
    }
    // The file was read into a local buffer without the mutex, which is held just for the
    // exchange. The old block is dropped even when the read failed or the index was too large, so
    // printJobData never returns the data of an earlier index.
    std::lock_guard guard(mutex_);
    printJobData_.clear();
    if (!read) {
        return false;
    }
    printJobData_ = std::move(data);
    if (last && isLast != nullptr) {
        *isLast = true;
    }
    return true;
}

bool PrintJobFileManager::writePrintJobData(std::uint32_t index, bool isLast,
                                            const std::vector<std::uint8_t>& data) {
    if (index > kMaxDataIndex) {
        return false;
    }
    // Spool data is rebuilt when lost; only the rename has to be whole.
    return jobfile::writeWholeFile(
        utility::Path::AppendPathComponent(jobDirectory_, dataFileName(index, isLast)), data.data(),
        data.size(), false);
}

// Returns the content of the lowest-numbered "E" file that can be read: with "00000E" and "00007E"
// present, that of "00000E". An empty result can mean no such file, no folder or an empty end
// file. The block kept by readPrintJobData is not touched.
std::vector<std::uint8_t> PrintJobFileManager::readEndPrintJobData() const {
    // The folder is listed once instead of trying all 100,000 names.
    std::vector<std::uint32_t> indices;
    bool listed = false;
    for (const std::string& name :
         utility::File::ContentsOfDirectoryAtPath(jobDirectory_, &listed)) {
        // Takes exactly five digits and "E", which leaves out the temporaries starting with ".".
        // It also means stoul cannot throw and the index is at most 99999.
        if (name.size() == 6 && name[5] == 'E' &&
            std::all_of(name.begin(), name.begin() + 5,
                        [](char c) { return c >= '0' && c <= '9'; })) {
            indices.push_back(static_cast<std::uint32_t>(std::stoul(name.substr(0, 5))));
        }
    }
    // A directory listing comes in no particular order.
    std::sort(indices.begin(), indices.end());
    std::vector<std::uint8_t> data;
    for (const std::uint32_t index : indices) {
        if (readFile(utility::Path::AppendPathComponent(jobDirectory_, dataFileName(index, true)),
                     &data)) {
            return data;
        }
        data.clear();
    }
    return {};
}

// Returns a copy, so a later readPrintJobData on another thread cannot change the bytes the caller
// is using.
std::vector<std::uint8_t> PrintJobFileManager::printJobData() const {
    std::lock_guard guard(mutex_);
    return printJobData_;
}

std::string PrintJobFileManager::getPrintJobInfoTimestamp() const {
    return utility::File::GetFileTimestamp(printJobFilePath_);
}

std::string PrintJobFileManager::getJobDirLastUpdateTime() const {
    return utility::File::GetFileTimestamp(jobDirectory_);
}

} // namespace dp
