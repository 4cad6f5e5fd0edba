// An operation's data formats, from the media plug-in's record.
#include "dp/discovery/OperationFormatInfo.h"

#include "discovery/RecordText.h"
#include "dp/media/MediaExchangeRecords.h"

namespace dp::discovery {

OperationFormatInfo::OperationFormatInfo(const _tagOPERATION_FORMAT_CAP& record)
    : operationName(textOf(record.operation)) {
    char** const texts = record.formats;
    const std::uint32_t count = record.formatCount;
    if (texts == nullptr) {
        return;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        formats.push_back(textOf(texts[i]));
    }
}

} // namespace dp::discovery
