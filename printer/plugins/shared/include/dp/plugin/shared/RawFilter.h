// The filter that keeps a response as its raw XML and writes it to a new
// file.
#pragma once

#include "dp/plugin/shared/ResponseFilter.h"

#include <cstddef>
#include <cstdint>

class CResponseWriter {
public:
    virtual ~CResponseWriter() = default;
    // Writes bytes to a new file: 0, 6 null argument, 33 the path exists, 31
    // its folder is missing, 35 disk full, 34 access denied, 7, 1.
    virtual uint32_t write(const char* path, const uint8_t* bytes, size_t count);
};

class CRawFilter : public CResponseFilter, private CResponseWriter {
public:
    ~CRawFilter() override;
    // Serialises response 0 as XML: 0, 1 without a response, 7, or the
    // transport's mapped code.
    virtual uint32_t setup();
    virtual uint32_t write(const char* path);

private:
    using CResponseWriter::write;

    char* serialized_ = nullptr;
    uint32_t serializedSize_ = 0;
};
