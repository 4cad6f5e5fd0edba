// The media service through the media plug-in's exports.
#include "dp/discovery/ComLibMediaWrapper.h"

#include "discovery/PlugInCalls.h"
#include "discovery/RecordText.h"
#include "dp/discovery/ComLibParamConverter.h"
#include "dp/media/MediaExchangeRecords.h"
#include "dp/media/MediaRecords.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace dp::discovery {

using internal::callWithRecord;
using internal::exchange;
using internal::lookUp;
using internal::readAndRelease;

namespace {

constexpr char kMediaPlugInFile[] = "qzwbclMedia.plugin";

using ReceivePopHeaderFunction = std::uint32_t (*)(const _tagPipsConfig*, const char*, bool);
using ReceiveHmiFileFunction = std::uint32_t (*)(const _tagPipsConfig*, const char*, const char*,
                                                 std::uint32_t);
using ReceiveHmnFileFunction = std::uint32_t (*)(const _tagPipsConfig*, const char*, const char*);
using ReceiveIccProfileFunction = std::uint32_t (*)(const _tagPipsConfig*, const char*, const char*,
                                                    const char*);
using ReceiveMediaQualityParamFilesFunction = std::uint32_t (*)(const _tagPipsConfig*, const char*,
                                                                MINIPOP_INFO_EX**, std::uint32_t*);
using ReceiveCalibrationInfoFunction = std::uint32_t (*)(const _tagPipsConfig*, calibrationInfo**,
                                                         std::uint32_t*);
using ReleaseCalibrationInfoFunction = std::uint32_t (*)(calibrationInfo*, std::uint32_t);
using GetAvailableOperationFormatFunction = std::uint32_t (*)(const _tagPipsConfig*,
                                                              _tagOPERATION_FORMAT_CAP**,
                                                              std::uint32_t*);
using ReleaseAvailableOperationFormatFunction = void (*)(_tagOPERATION_FORMAT_CAP*, std::uint32_t);
using ReadPopHeaderFileFunction = std::uint32_t (*)(const char*, popHeader**);
using ReleasePopHeaderDataFunction = std::uint32_t (*)(popHeader*);
using ReadHmiFileExFunction = std::uint32_t (*)(const char*, _tagHMI_DATA_EX**);
using ReleaseHmiDataExFunction = std::uint32_t (*)(_tagHMI_DATA_EX*);
using ReadMediaNamesFunction = std::uint32_t (*)(const char*, sMediaNames**);
using ReleaseMediaNamesFunction = void (*)(sMediaNames*);

CalibrationInfo::CalibrationType calibrationType(std::uint32_t kind) {
    // A type without a row is a calibration for a custom paper type.
    CalibrationInfo::CalibrationType type = CalibrationInfo::CalibrationType::CustomPaper;
    const auto in = static_cast<CALIBRATION_TYPE>(kind);
    ComLibParamToDPParam(in, &type);
    return type;
}

} // namespace

ComLibMediaWrapper& ComLibMediaWrapper::instance() {
    static ComLibMediaWrapper wrapper;
    return wrapper;
}

Result ComLibMediaWrapper::loadLibrary() {
    return ComLibWrapperBase::loadLibrary(kMediaPlugInFile, bundle_);
}

void ComLibMediaWrapper::freeLibrary() {
    ComLibWrapperBase::freeLibrary(bundle_);
}

Result ComLibMediaWrapper::receivePopHeader(const PrinterInfo& printerInfo,
                                            const CommunicationOption& option,
                                            const std::string& path) {
    return callWithRecord<ReceivePopHeaderFunction>(*this, bundle_, "ReceivePopHeader", printerInfo,
                                                    option, path.c_str(), false);
}

Result ComLibMediaWrapper::receiveHmiFile(const PrinterInfo& printerInfo,
                                          const CommunicationOption& option,
                                          const std::string& mediaTypeId, const std::string& path,
                                          unsigned int hmiIndex) {
    return callWithRecord<ReceiveHmiFileFunction>(*this, bundle_, "ReceiveHMIFile", printerInfo,
                                                  option, path.c_str(), mediaTypeId.c_str(),
                                                  hmiIndex);
}

Result ComLibMediaWrapper::receiveHmnFile(const PrinterInfo& printerInfo,
                                          const CommunicationOption& option,
                                          const std::string& mediaTypeId, const std::string& path) {
    return callWithRecord<ReceiveHmnFileFunction>(*this, bundle_, "ReceiveHMNFile", printerInfo,
                                                  option, path.c_str(), mediaTypeId.c_str());
}

Result ComLibMediaWrapper::receiveICCProfile(const PrinterInfo& printerInfo,
                                             const CommunicationOption& option,
                                             const std::string& mediaTypeId,
                                             const std::string& iccProfileName,
                                             const std::string& path) {
    return callWithRecord<ReceiveIccProfileFunction>(*this, bundle_, "ReceiveIccProfile",
                                                     printerInfo, option, path.c_str(),
                                                     mediaTypeId.c_str(), iccProfileName.c_str());
}

Result ComLibMediaWrapper::recieveMediaQualityParamFiles(const PrinterInfo& printerInfo,
                                                         const CommunicationOption& option,
                                                         const std::string& folderPath) {
    return callWithRecord<ReceiveMediaQualityParamFilesFunction>(
        *this, bundle_, "ReceiveMediaQualityParamFiles", printerInfo, option, folderPath.c_str(),
        nullptr, nullptr);
}

Result ComLibMediaWrapper::receiveCalibrationInfo(const PrinterInfo& printerInfo,
                                                  const CommunicationOption& option,
                                                  std::vector<CalibrationInfo>* list) {
    if (list == nullptr) {
        return ResultMissingArgument;
    }
    if (const Result loaded = loadLibrary(); loaded != ResultSuccess) {
        return loaded;
    }
    const auto receive = lookUp<ReceiveCalibrationInfoFunction>(bundle_, "ReceiveCalibrationInfo");
    const auto release = lookUp<ReleaseCalibrationInfoFunction>(bundle_, "ReleaseCalibrationInfo");
    if (receive == nullptr || release == nullptr) {
        return ResultPlugInNotFound;
    }
    calibrationInfo* records = nullptr;
    std::uint32_t count = 0;
    const Result result = exchange(*this, printerInfo, option, [&](const _tagPipsConfig* config) {
        list->clear();
        return receive(config, &records, &count);
    });
    if (result != ResultSuccess || records == nullptr) {
        return result;
    }
    list->reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const calibrationInfo& record = records[i];
        list->emplace_back(calibrationType(record.kind), record.level,
                           textOf(record.customMediaType), textOf(record.executedMedia),
                           textOf(record.appliedMedia), textOf(record.latestDateTime));
    }
    release(records, count);
    return result;
}

Result ComLibMediaWrapper::receiveAvailableOperationFormat(const PrinterInfo& printerInfo,
                                                           const CommunicationOption& option,
                                                           std::vector<OperationFormatInfo>* list) {
    if (list == nullptr) {
        return ResultMissingArgument;
    }
    if (const Result loaded = loadLibrary(); loaded != ResultSuccess) {
        return loaded;
    }
    const auto get =
        lookUp<GetAvailableOperationFormatFunction>(bundle_, "GetAvailableOperationFormat");
    const auto release =
        lookUp<ReleaseAvailableOperationFormatFunction>(bundle_, "ReleaseAvailableOperationFormat");
    if (get == nullptr || release == nullptr) {
        return ResultPlugInNotFound;
    }
    _tagOPERATION_FORMAT_CAP* records = nullptr;
    std::uint32_t count = 0;
    if (const Result result =
            exchange(*this, printerInfo, option,
                     [&](const _tagPipsConfig* config) { return get(config, &records, &count); });
        result != ResultSuccess) {
        return result;
    }
    if (records == nullptr) {
        return ResultSuccess;
    }
    list->reserve(list->size() + count);
    for (std::uint32_t i = 0; i < count; ++i) {
        list->emplace_back(records[i]);
    }
    release(records, count);
    return ResultSuccess;
}

Result ComLibMediaWrapper::readPOPHeader(const std::string& path, PopHeaderInfo* popHeaderInfo) {
    if (popHeaderInfo == nullptr) {
        return ResultMissingArgument;
    }
    if (const Result loaded = loadLibrary(); loaded != ResultSuccess) {
        return loaded;
    }
    const auto read = lookUp<ReadPopHeaderFileFunction>(bundle_, "ReadPopHeaderFile");
    const auto release = lookUp<ReleasePopHeaderDataFunction>(bundle_, "ReleasePopHeaderData");
    if (read == nullptr || release == nullptr) {
        return ResultPlugInNotFound;
    }
    // 10 (something absent) and 11 (something empty) are reads with data: a
    // pop header lacking an optional element, or listing no paper types, is
    // read as it stands.
    return readAndRelease<popHeader>(
        read, release, path,
        [&](const popHeader& record) { *popHeaderInfo = PopHeaderInfo(record); }, {10, 11});
}

Result ComLibMediaWrapper::readHMI(const std::string& path, HMIInfo* hmi) {
    if (hmi == nullptr) {
        return ResultMissingArgument;
    }
    if (const Result loaded = loadLibrary(); loaded != ResultSuccess) {
        return loaded;
    }
    const auto read = lookUp<ReadHmiFileExFunction>(bundle_, "ReadHmiFileEx");
    const auto release = lookUp<ReleaseHmiDataExFunction>(bundle_, "ReleaseHmiDataEx");
    if (read == nullptr || release == nullptr) {
        return ResultPlugInNotFound;
    }
    return readAndRelease<_tagHMI_DATA_EX>(
        read, release, path, [&](const _tagHMI_DATA_EX& record) { *hmi = HMIInfo(record); });
}

Result ComLibMediaWrapper::readHMN(const std::string& path, const std::string& languageCode,
                                   HMNInfo* hmn) {
    if (hmn == nullptr) {
        return ResultMissingArgument;
    }
    if (const Result loaded = loadLibrary(); loaded != ResultSuccess) {
        return loaded;
    }
    const auto read = lookUp<ReadMediaNamesFunction>(bundle_, "pmdReadMediaNames");
    const auto release = lookUp<ReleaseMediaNamesFunction>(bundle_, "pmdReleaseMediaNames");
    if (read == nullptr || release == nullptr) {
        return ResultPlugInNotFound;
    }
    return readAndRelease<sMediaNames>(read, release, path, [&](const sMediaNames& record) {
        *hmn = HMNInfo(record, languageCode);
    });
}

} // namespace dp::discovery
