// A printer profile: the identity and the documents one emulated printer
// answers with, read from a folder profiles/<name>/.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace printeremu {

// The plain key=value identity of a printer, profiles/<name>/identity.txt,
// which other stand-ins read as well.
struct Identity {
    std::string model;
    std::string serial;
    std::string name;              // the network name a printer search shows
    std::string deviceId;          // the IEEE 1284 device id text
    std::vector<std::string> macs; // "interfaceset:aa:bb:cc:dd:ee:ff", in order
    std::string ipv6Mac;
    std::vector<std::string> services; // the command services: "print", "media"
    std::vector<std::string> dnssd;    // DNS-SD service types it publishes
    bool jobQueue = false;
    // Its USB face: "usbid" vendor:product in hexadecimal, "usbconfiguration"
    // the configuration value, "usbinterface" the printer interface's number
    // and alternate setting ("1.0"); interfaces below it are vendor ones.
    uint16_t usbVendor = 0;
    uint16_t usbProduct = 0;
    uint8_t usbConfiguration = 1;
    uint8_t usbInterface = 0;
    uint8_t usbAlternate = 0;
    std::map<std::string, std::string> all; // every key as read

    // Reads key=value lines; "#" starts a comment line. False with a message
    // for a line without "=", a missing model, serial or deviceid, or a USB
    // value out of its form.
    static std::optional<Identity> parse(const std::string& text, std::string* error);
};

// One media type of the printer's media database.
struct Media {
    std::string id;     // "custom-media-type-tenzo-photogloss"
    std::string prefix; // its miniPOP type text, "0101A0010101"
    // Its files by name: "HMI1.xml", "HMI2.xml", "HMN.xml" ...
    std::map<std::string, std::vector<uint8_t>> files;
};

struct Profile {
    std::string name;
    std::filesystem::path folder;
    Identity identity;
    // The documents by name: "capability", "status", "popheader",
    // "media_capability", "calibration", "device"; each the XML text of a
    // whole answer document.
    std::map<std::string, std::string> documents;
    std::vector<Media> media;
    // ICC profiles by name, made at build time.
    std::map<std::string, std::vector<uint8_t>> iccProfiles;

    // The profiles folder: $MQT_SOURCE_DIR/standins/printer-emulator/profiles,
    // else the source tree this was built from.
    static std::filesystem::path profilesFolder();
    // The folder of the ICC profiles made for a profile:
    // $MQT_BUILD_DIR/standins/printer-emulator/icc/<name>, else the build tree.
    static std::filesystem::path iccFolder(const std::string& name);

    // Loads profiles/<name>. Empty, with a message, when the folder or its
    // identity is missing or a document is not readable.
    static std::optional<Profile> load(const std::string& name, std::string* error);
    static std::optional<Profile> loadFrom(const std::filesystem::path& folder,
                                           const std::filesystem::path& iccFolder,
                                           std::string* error);
};

} // namespace printeremu
