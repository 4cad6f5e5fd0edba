// A printer's media service: its calibration records and whether it offers media blocks.
#include "dp/discovery/MediaServiceAccessor.h"

#include "dp/discovery/ComLibMediaWrapper.h"

#include <algorithm>

namespace dp::discovery {

MediaServiceAccessor::~MediaServiceAccessor() = default;

Result MediaServiceAccessor::receiveCalibrationInfo(const CommunicationOption& option,
                                                    std::vector<CalibrationInfo>* list) {
    return ComLibMediaWrapper::instance().receiveCalibrationInfo(printerInfo(), option, list);
}

Result MediaServiceAccessor::receiveIsAvailableMediaBlockFormat(const CommunicationOption& option,
                                                                bool* available) {
    if (available == nullptr) {
        return ResultMissingArgument;
    }
    std::vector<OperationFormatInfo> operations;
    if (const Result result = ComLibMediaWrapper::instance().receiveAvailableOperationFormat(
            printerInfo(), option, &operations);
        result != ResultSuccess) {
        return result;
    }
    *available = std::any_of(operations.begin(), operations.end(), [](const auto& operation) {
        return operation.operationName == RECEIVEDATA_OPERATION &&
               std::find(operation.formats.begin(), operation.formats.end(), MEDIA_BLOCK_FORMAT) !=
                   operation.formats.end();
    });
    return ResultSuccess;
}

} // namespace dp::discovery
