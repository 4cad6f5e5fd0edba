// The response filters of the "media" service: each takes the printer's
// answer from the sequence engine and extracts one kind of data, as a value
// or as a plain record array that leaves the plug-in. A failing get hands
// nothing out.
#pragma once

#include "dp/media/MediaExchangeRecords.h"
#include "dp/plugin/shared/RawFilter.h"
#include "dp/plugin/shared/ResponseFilter.h"

#include <cstdint>
#include <vector>

namespace media {

enum class NodeSetOutcome { NoResponse, NotFound, Found };

class CMediaResponseFilter : public CResponseFilter {
public:
    // Every element of that name (null: the data name) in every response's
    // parameter set, itself and below, in document order.
    NodeSetOutcome getNodeSet(const char* name, std::vector<const _tagXmlElemKeyValue*>* out);
};

class CMediaCalibrationInfoFilter : public CMediaResponseFilter {
public:
    virtual uint32_t get(calibrationInfo** records, uint64_t* count);
    using CResponseFilter::get;
};

class CMediaCapMediaInfoFilter : public CMediaResponseFilter {
public:
    virtual uint32_t get(capmediainfo** records, uint64_t* count);
    using CResponseFilter::get;
};

class CMediaJobCompletionFilter : public CMediaResponseFilter {
public:
    // The completion status text of the job with that description.
    virtual uint32_t get(const char* jobDescription, std::string* status);
    using CResponseFilter::get;
};

class CMediaApplicationDataFilter : public CResponseFilter, public CResponseWriter {
public:
    // Every response's application data joined, malloc'ed (free with free()).
    virtual uint32_t get(uint8_t** data, uint64_t* size);
    using CResponseFilter::get;
    using CResponseWriter::write;
};

class CMediaPopHeaderFilter : public CResponseFilter {
public:
    // The first response as XML text (array new).
    virtual uint32_t get(char** text, uint64_t* size);
    using CResponseFilter::get;
};

class CMediaCalibrationGroupFilter : public CResponseFilter {
public:
    virtual uint32_t get(uint32_t* group);
    using CResponseFilter::get;
};

class CMediaConversionGroupFilter : public CResponseFilter {
public:
    virtual uint32_t get(uint32_t* group);
    using CResponseFilter::get;
};

class CMediaMitFormatVersionFilter : public CResponseFilter {
public:
    virtual uint32_t get(char* buffer, uint32_t* size);
    using CResponseFilter::get;
};

class CMediaOperationFormatFilter : public CResponseFilter {
public:
    virtual uint32_t get(_tagOPERATION_FORMAT_CAP** records, uint32_t* count);
    using CResponseFilter::get;
};

// Frees what the filters hand out.
void releaseCalibrationInfo(calibrationInfo* records, uint64_t count);
void releaseCapMediaInfo(capmediainfo* records, uint64_t count);
void releaseOperationFormats(_tagOPERATION_FORMAT_CAP* records, uint32_t count);

} // namespace media
