/*
 * Loads a printer profile from disk into memory: an identity file of key=value lines, a fixed set
 * of optional XML documents, media folders and ICC files. Profile::load checks the name, finds the
 * two folders and hands them to loadFrom, which reads the identity first and gives up if that
 * fails. Failures come back as an empty optional, with a message written through the error
 * pointer. The lookups of both folders let an environment variable override a path fixed at
 * compile time.
 */
#include "printeremu/Profile.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace printeremu {

namespace fs = std::filesystem;

namespace {

// Text made up of nothing but blanks gives an empty string, which callers use as their test for
// "no value".
std::string trim(const std::string& text) {
    const auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos)
        return {};
    const auto end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

// Empty items are dropped, so "a, ,b," gives just "a" and "b", and an empty text gives an empty
// list.
std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, ','))
        if (!trim(part).empty())
            parts.push_back(trim(part));
    return parts;
}

bool readFile(const fs::path& path, std::vector<uint8_t>* out) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool readText(const fs::path& path, std::string* out) {
    std::vector<uint8_t> bytes;
    if (!readFile(path, &bytes))
        return false;
    out->assign(bytes.begin(), bytes.end());
    return true;
}

// Callers may pass null when they don't want the message; the failure itself is signalled by the
// return value.
void fail(std::string* error, const std::string& message) {
    if (error != nullptr)
        *error = message;
}

} // namespace

std::optional<Identity> Identity::parse(const std::string& text, std::string* error) {
    Identity identity;
    std::stringstream stream(text);
    std::string line;
    int number = 0;
    while (std::getline(stream, line)) {
        ++number;
        line = trim(line);
        // A '#' counts as a comment mark only at the start of the trimmed line; later in a line it
        // stays part of the value.
        if (line.empty() || line[0] == '#')
            continue;
        // Splits at the first '=', so a value may contain more of them: "a=b=c" stores "b=c" under
        // "a". When a key is repeated, the last line wins.
        const auto equals = line.find('=');
        if (equals == std::string::npos) {
            fail(error, "identity line " + std::to_string(number) + " has no '='");
            return std::nullopt;
        }
        identity.all[trim(line.substr(0, equals))] = trim(line.substr(equals + 1));
    }
    // Uses find rather than operator[], so asking for an absent key doesn't add it to
    // identity.all. An absent key and a blank value look the same to the code below.
    auto get = [&](const char* key) {
        const auto found = identity.all.find(key);
        return found == identity.all.end() ? std::string() : found->second;
    };
    identity.model = get("model");
    identity.serial = get("serial");
    identity.name = get("name");
    identity.deviceId = get("deviceid");
    identity.macs = splitList(get("mac"));
    identity.ipv6Mac = get("ipv6mac");
    identity.services = splitList(get("services"));
    identity.dnssd = splitList(get("dnssd"));
    // Exactly "on" enables this; any other text, "ON" and "true" included, leaves it false without
    // an error.
    identity.jobQueue = get("jobqueue") == "on";
    for (const char* required : {"model", "serial", "deviceid"}) {
        if (get(required).empty()) {
            fail(error, std::string("identity lacks ") + required);
            return std::nullopt;
        }
    }
    // Numbers of at most maxDigits digits in the base, or none.
    auto readNumber = [](const std::string& text, int base, size_t maxDigits, unsigned long max,
                         unsigned long* out) {
        const char* digits = base == 16 ? "0123456789abcdefABCDEF" : "0123456789";
        // These checks must come before std::stoul, which throws on empty text and would accept a
        // leading sign, blanks or a "0x" prefix. The digit limit also keeps the value from
        // overflowing.
        if (text.empty() || text.size() > maxDigits ||
            text.find_first_not_of(digits) != std::string::npos)
            return false;
        *out = std::stoul(text, nullptr, base);
        // The number is stored before its range is checked, so a and b may be used only after a
        // true result.
        return *out <= max;
    };
    auto usbFail = [&](const char* key) {
        fail(error, std::string("identity: ") + key + " out of its form: " + get(key));
        return std::nullopt;
    };
    unsigned long a = 0, b = 0;
    // Optional, but refused if malformed. "12ab:34" gives vendor 0x12AB and product 0x0034; blanks
    // around the colon are rejected because the halves aren't trimmed.
    if (const std::string id = get("usbid"); !id.empty()) {
        const auto colon = id.find(':');
        if (colon == std::string::npos || !readNumber(id.substr(0, colon), 16, 4, 0xFFFF, &a) ||
            !readNumber(id.substr(colon + 1), 16, 4, 0xFFFF, &b))
            return usbFail("usbid");
        identity.usbVendor = static_cast<uint16_t>(a);
        identity.usbProduct = static_cast<uint16_t>(b);
    }
    if (const std::string value = get("usbconfiguration"); !value.empty()) {
        // Accepts 1 to 255. "256" passes the digit limit but fails the maximum, and zero is ruled
        // out separately, as readNumber has no lower bound.
        if (!readNumber(value, 10, 3, 255, &a) || a == 0)
            return usbFail("usbconfiguration");
        identity.usbConfiguration = static_cast<uint8_t>(a);
    }
    if (const std::string value = get("usbinterface"); !value.empty()) {
        // Interface and alternate setting, split at the dot: "1.2" gives 1 and 2. The highest
        // accepted value is "15.255", so both casts to uint8_t keep the full number.
        const auto dot = value.find('.');
        if (dot == std::string::npos || !readNumber(value.substr(0, dot), 10, 2, 15, &a) ||
            !readNumber(value.substr(dot + 1), 10, 3, 255, &b))
            return usbFail("usbinterface");
        identity.usbInterface = static_cast<uint8_t>(a);
        identity.usbAlternate = static_cast<uint8_t>(b);
    }
    return identity;
}

fs::path Profile::profilesFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* source = std::getenv("MQT_SOURCE_DIR"); source != nullptr && *source != '\0')
        return fs::path(source) / "standins" / "printer-emulator" / "profiles";
    return fs::path(MQT_EMULATOR_SOURCE_DIR) / "profiles";
}

// ICC files are looked up in the build tree, apart from the profile's other files, so a profile
// can be present without them.
fs::path Profile::iccFolder(const std::string& name) {
    if (const char* build = std::getenv("MQT_BUILD_DIR"); build != nullptr && *build != '\0')
        return fs::path(build) / "standins" / "printer-emulator" / "icc" / name;
    return fs::path(MQT_EMULATOR_BINARY_DIR) / "icc" / name;
}

std::optional<Profile> Profile::load(const std::string& name, std::string* error) {
    // Keeps the name to a single path component below the profiles folder: a slash, or a leading
    // dot as in "..", could lead elsewhere.
    if (name.empty() || name.find('/') != std::string::npos || name.front() == '.') {
        fail(error, "not a profile name: " + name);
        return std::nullopt;
    }
    auto profile = loadFrom(profilesFolder() / name, iccFolder(name), error);
    if (profile)
        profile->name = name;
    return profile;
}

// Takes the folders as given, without the name check of load, and names the profile after the
// folder's last component.
std::optional<Profile> Profile::loadFrom(const fs::path& folder, const fs::path& iccFolder,
                                         std::string* error) {
    Profile profile;
    profile.name = folder.filename().string();
    profile.folder = folder;
    std::string text;
    if (!readText(folder / "identity.txt", &text)) {
        fail(error, "no identity in " + folder.string());
        return std::nullopt;
    }
    // The error pointer is passed on, so the message from parse reaches the caller unchanged.
    auto identity = Identity::parse(text, error);
    if (!identity)
        return std::nullopt;
    profile.identity = std::move(*identity);

    for (const char* document :
         {"capability", "status", "popheader", "media_capability", "calibration", "device"}) {
        const fs::path path = folder / (std::string(document) + ".xml");
        std::error_code ec;
        // An absent document is simply left out of the map, while one that exists but can't be
        // read fails the whole load.
        if (!fs::exists(path, ec))
            continue;
        if (!readText(path, &text)) {
            fail(error, "cannot read " + path.string());
            return std::nullopt;
        }
        profile.documents[document] = text;
    }

    std::error_code ec;
    if (fs::is_directory(folder / "media", ec)) {
        std::vector<fs::path> folders;
        for (const auto& entry : fs::directory_iterator(folder / "media", ec))
            if (entry.is_directory())
                folders.push_back(entry.path());
        // directory_iterator gives entries in no specified order; sorting makes the order of
        // profile.media repeatable between runs and machines.
        std::sort(folders.begin(), folders.end());
        for (const auto& mediaFolder : folders) {
            Media media;
            media.id = mediaFolder.filename().string();
            for (const auto& file : fs::directory_iterator(mediaFolder, ec)) {
                if (!file.is_regular_file())
                    continue;
                std::vector<uint8_t> bytes;
                if (!readFile(file.path(), &bytes)) {
                    fail(error, "cannot read " + file.path().string());
                    return std::nullopt;
                }
                // The text of minipop.txt becomes the prefix and is kept out of media.files; other
                // files are stored byte for byte under their names.
                if (file.path().filename() == "minipop.txt")
                    media.prefix = trim(std::string(bytes.begin(), bytes.end()));
                else
                    media.files[file.path().filename().string()] = std::move(bytes);
            }
            profile.media.push_back(std::move(media));
        }
    }

    // Unlike media files, ICC files that can't be read are skipped, and a missing folder leaves
    // the map empty; neither fails the load.
    if (fs::is_directory(iccFolder, ec)) {
        for (const auto& file : fs::directory_iterator(iccFolder, ec)) {
            std::vector<uint8_t> bytes;
            if (file.is_regular_file() && readFile(file.path(), &bytes))
                profile.iccProfiles[file.path().filename().string()] = std::move(bytes);
        }
    }
    return profile;
}

} // namespace printeremu
