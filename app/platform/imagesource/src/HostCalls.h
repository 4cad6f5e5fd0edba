// What the two host sources share: the calls over the host connection with
// their arguments, and the reading of the hosts' replies into the image
// library's records. The readers take a decoded reply and nothing else, so
// the fuzz target reaches them without a socket.
#pragma once

#include "qmk/hostwire/HostValue.h"
#include "qmk/hostwire/HostWire.h"
#include "qmk/image/AdditionalData.h"
#include "qmk/image/ExifData.h"
#include "qmk/image/ImageDataFormat.h"
#include "qmk/image/ImageDescription.h"
#include "qmk/image/ImageLoaderTypes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

class HostConnection;
class HostImageFormats;
struct HostReply;

class HostCalls {
public:
    enum class Host {
        Photoshop,
        RawDevelopment,
    };

    // One exchange: 0 with the reply; 3 without a connection or when no
    // well-formed reply came in time.
    static unsigned int exchange(HostConnection* connection, hostwire::Call call,
                                 const HostValue& arguments, HostReply* reply);
    // The call's host result through ConvertError; then 3 when the reply
    // holds no value of the type.
    static unsigned int exchangeFor(HostConnection* connection, hostwire::Call call,
                                    const HostValue& arguments, hostwire::ValueType type,
                                    HostValue* value);
    static HostValue indexArguments(unsigned int index);
    // The index and the request record of a pixel request.
    static HostValue pixelArguments(unsigned int index, const ILImageSize& size,
                                    const ILTrimRect& trim, ILImageMode mode, std::uint32_t extra);

    // imageCount or currentImageIndex: the low 32 bits of the host's number.
    static unsigned int number(HostConnection* connection, hostwire::Call call,
                               unsigned int* value);
    static unsigned int imageName(HostConnection* connection, unsigned int index,
                                  std::string* name);
    // The version record of a host that filled it; 3 for one that did not.
    static unsigned int appVersion(HostConnection* connection, std::array<std::int32_t, 3>* record);

    // createImageDataSpec by index: the information asked for and read
    // (readInfo); its colour format is remembered for the pixels.
    static unsigned int imageSpec(HostConnection* connection, HostImageFormats* formats, Host host,
                                  unsigned int index, std::shared_ptr<ImageDataSpec>* spec,
                                  std::shared_ptr<ExifData>* exif,
                                  std::shared_ptr<Resolution>* resolution);
    // createImageData by index up to the pixels (readPixels) in the image's
    // colour format, asked for first when no information of the image was
    // read yet. The outputs are checked by the caller; the reply's
    // dictionary is left in reply for what else it holds.
    static unsigned int imagePixels(HostConnection* connection, HostImageFormats* formats,
                                    unsigned int index, const ILImageSize& size,
                                    const ILTrimRect& trim, ILImageMode mode, std::uint32_t extra,
                                    std::unique_ptr<DataStore>* pixels, unsigned int* rowBytes,
                                    BitDepth* depth, ILImageSize* resultSize, HostValue* reply);

    // The image information: colour format, size, depth (Photoshop: 8 or
    // 16; the RAW-development host: none), profile (Photoshop its bytes, the
    // RAW-development host its file, whose path is required: 3 without),
    // EXIF block and resolution. Of a block at most the data given is
    // taken. The outputs are set only on success.
    static unsigned int readInfo(const HostValue& info, Host host,
                                 std::shared_ptr<ImageDataSpec>* spec,
                                 std::shared_ptr<ExifData>* exif,
                                 std::shared_ptr<Resolution>* resolution);
    // The pixel reply's rows, packed to the width (rows with slack bytes
    // lose them). 3 when its rows are shorter than the width's pixels, or
    // its rows (bytes per row times height) need more than the bytes given
    // ("ImageDataSize", at most the data held), or for more pixels than a
    // file may have. The outputs are set only on success.
    static unsigned int readPixels(const HostValue& data, ColorFormat format,
                                   std::unique_ptr<DataStore>* pixels, unsigned int* rowBytes,
                                   BitDepth* depth, ILImageSize* resultSize);
    // The RAW-development host's additional data, appended in order; 3 at
    // the first entry of no known type or that cannot be read (the entries
    // before it stay).
    static unsigned int readAdditionalData(const HostValue& data,
                                           std::vector<std::shared_ptr<AdditionalData>>* list);
    // The monitor profile reply: the selector, and for type 0 the profile
    // file named (3 without a name).
    static unsigned int readMonitorProfile(const HostValue& reply, unsigned int* selector,
                                           std::shared_ptr<ColorProfileData>* profile);
};

} // namespace qmk::model
