// The collaborating application's favourite as its file states it, before it
// becomes a favourite record: the printer it names with the connection read
// apart, and the print settings it hands over as plain numbers and texts.
#pragma once

#include <cstdint>
#include <string>

namespace qmk::model {

namespace favorite {

class CollabFavoriteInfoData {
public:
    CollabFavoriteInfoData() = default;
    CollabFavoriteInfoData(CollabFavoriteInfoData&&) noexcept = default;
    CollabFavoriteInfoData& operator=(CollabFavoriteInfoData&&) noexcept = default;

    // "name,connection" and the serial number: the printer name (the text
    // before the first comma), the serial number and the connection read by
    // parseConnection. False for an empty text or serial number, a text
    // without a comma, an empty printer name or a connection that does not
    // read; what was filled before stays.
    bool setPrinterData(const std::string& printerText, const std::string& serial);
    // "USB:..." is USB with the whole text as port; text with dots and no
    // colon a dotted address; text with a colon a colon address, where a "%"
    // ends the address and the decimal number after it is the interface
    // index. False for an empty connection, one that is neither, an empty
    // address or an index that does not read.
    bool parseConnection(const std::string& connection);

    std::string printerName;
    std::string serialNo;
    std::string portName;
    int32_t portType = -1; // how the printer is reached: 0 dotted address, 1 address with colons, 2
                           // USB; -1 unknown
    uint32_t locationId = 0;
    int32_t interfaceIndex = 0;
    std::string favoriteName;
    std::string mediaId;
    int32_t quality = -1;
    int32_t colorMode = -1;
    int32_t renderingIntent = -1;
    std::string profilePath;
    std::string proofMode;
};

} // namespace favorite
} // namespace qmk::model
