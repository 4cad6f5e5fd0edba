// The application's requests as the automation plug-in reads them: any
// bytes are a request or refused, never read past. A request read gives an
// index and a pixel request the plug-in checks before it uses them.
#include "PSRequestReader.h"
#include "qmk/hostplugin/PluginGeometry.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qmk::hostplugin;
    PSProtocolRequest request;
    if (!PSRequestReader::read(data, size, &request)) {
        return 0;
    }
    // A request the check lets through has an output of at least one pixel
    // inside the requested size.
    if (isValidRequest(request.request.size, request.request.trim)) {
        const PLUGINImageSize output = trimmingSize(request.request.size, request.request.trim);
        if (output.width <= 0 || output.height <= 0 || output.width > request.request.size.width ||
            output.height > request.request.size.height) {
            std::abort();
        }
    }
    return 0;
}
