// The print plug-in's raw documents fetched into the library's work folders and read into their
// records.
#include "dp/discovery/ComLibPrintWrapper.h"

#include "discovery/PlugInCalls.h"
#include "discovery/WorkFolder.h"
#include "dp/utility/Path.h"

#include <filesystem>
#include <system_error>

namespace dp::discovery {

using internal::freshFolder;
using internal::removeFolder;
using internal::WorkFolderLock;

namespace {

constexpr char kPrintPlugInFile[] = "qzwbclPrint.plugin";
constexpr char kStatusFileName[] = "PrintStatus.xml";

using RawFunction = std::uint32_t (*)(const _tagPipsConfig*, const char*);

// Moves the file onto the target, replacing a file there; across file
// systems by copy and removal.
bool moveReplacing(const std::string& from, const std::string& to) {
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    if (!ec) {
        return true;
    }
    if (ec != std::errc::cross_device_link) {
        return false;
    }
    ec.clear();
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        return false;
    }
    std::filesystem::remove(from, ec);
    return true;
}

} // namespace

ComLibPrintWrapper& ComLibPrintWrapper::instance() {
    static ComLibPrintWrapper wrapper;
    return wrapper;
}

Result ComLibPrintWrapper::loadLibrary() {
    return ComLibWrapperBase::loadLibrary(kPrintPlugInFile, bundle_);
}

void ComLibPrintWrapper::freeLibrary() {
    ComLibWrapperBase::freeLibrary(bundle_);
}

Result ComLibPrintWrapper::callRaw(const char* function, const PrinterInfo& printerInfo,
                                   const CommunicationOption& option, const std::string& path) {
    return internal::callWithRecord<RawFunction>(*this, bundle_, function, printerInfo, option,
                                                 path.c_str());
}

Result ComLibPrintWrapper::receiveCapabilityRaw(const PrinterInfo& printerInfo,
                                                const CommunicationOption& option,
                                                const std::string& path) {
    return callRaw("PPGetCapabilityRaw", printerInfo, option, path);
}

Result ComLibPrintWrapper::receiveStatusRaw(const PrinterInfo& printerInfo,
                                            const CommunicationOption& option,
                                            const std::string& path) {
    return callRaw("PPGetStatusRaw", printerInfo, option, path);
}

Result ComLibPrintWrapper::readCapability(const std::string& path, PrintCapabilityInfo* info) {
    if (info == nullptr) {
        return ResultMissingArgument;
    }
    Result result = ResultFailure;
    *info = PrintCapabilityInfo::Create(path, &result);
    return result;
}

Result ComLibPrintWrapper::readSupportDataFormatCapability(const std::string& path,
                                                           SupportDataFormatCapabilityInfo* info) {
    if (info == nullptr) {
        return ResultMissingArgument;
    }
    Result result = ResultFailure;
    *info = SupportDataFormatCapabilityInfo::Create(path, &result);
    return result;
}

Result ComLibPrintWrapper::readCalibrationCapabilityInfo(const std::string& path,
                                                         CalibrationCapabilityInfo* info) {
    if (info == nullptr) {
        return ResultMissingArgument;
    }
    Result result = ResultFailure;
    *info = CalibrationCapabilityInfo::Create(path, &result);
    return result;
}

Result ComLibPrintWrapper::readStatus(const std::string& path, PrintStatusInfo* info) {
    if (info == nullptr) {
        return ResultMissingArgument;
    }
    Result result = ResultFailure;
    *info = PrintStatusInfo::create(path, &result);
    return result;
}

Result ComLibPrintWrapper::fetchStatus(const PrinterInfo& printerInfo,
                                       const CommunicationOption& option, PrintStatusInfo* status,
                                       const std::string& keepPath) {
    if (status == nullptr) {
        return ResultMissingArgument;
    }
    if (const Result loaded = loadLibrary(); loaded != ResultSuccess) {
        return loaded;
    }
    if (lookUpFunction(bundle_, "PPGetStatusRaw") == nullptr) {
        return ResultPlugInNotFound;
    }
    const WorkFolderLock lock(fetchMutex_);
    if (!lock.locked()) {
        return ResultFailure;
    }
    const std::string folder = utility::Path::GetPrintStatusDirectory();
    if (!freshFolder(folder)) {
        removeFolder(folder);
        return ResultFailure;
    }
    const std::string file = utility::Path::AppendPathComponent(folder, kStatusFileName);
    Result result = receiveStatusRaw(printerInfo, option, file);
    if (result == ResultSuccess) {
        result = readStatus(file, status);
        if (result == ResultSuccess && !keepPath.empty() && !moveReplacing(file, keepPath)) {
            result = ResultKeepMoveFailed;
        }
    }
    removeFolder(folder);
    return result;
}

} // namespace dp::discovery
