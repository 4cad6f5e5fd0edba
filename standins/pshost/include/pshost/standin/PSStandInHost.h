// A stand-in for the Photoshop host, for the plug-ins' tests: it loads the
// automation plug-in and the export module by file name, keeps planar
// documents (8-bit, or 16-bit samples in 0..32768, optional transparency,
// EXIF and ICC bytes; Lab, indexed and 32-bit ones for the refusals), an
// active document, an optional "HostInfo" registry entry and fault
// switches, and offers the calls of pshost/PSHostCalls.h. Its export event
// runs the registered export module's PluginMain on the active document.
//
// One host at a time in a process (the plug-ins' calls carry no host).
#pragma once

#include "pshost/PSHostCalls.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pshost {

struct HostDocument {
    std::string title;
    // The title property is missing, or of another type than text.
    bool titleMissing = false;
    bool titleNotText = false;
    int width = 0;
    int height = 0;
    std::int16_t mode = kPSModeRGB;
    std::int16_t depth = 8;
    // One plane per colour channel, width × height samples each.
    std::vector<std::vector<std::uint16_t>> planes;
    // Empty: no transparency.
    std::vector<std::uint16_t> transparency;
    std::string exif;
    std::string icc;
    PSFixed hResolution = 72 << 16;
    PSFixed vResolution = 72 << 16;
};

struct HostFaults {
    bool failChannelReads = false;
    bool failExifProperty = false;
    bool failDocumentCount = false;
    bool failBufferAllocation = false;
};

// What the host saw.
struct HostRecord {
    int modalSessions = 0;
    int modalTurns = 0;
    int exportsPlayed = 0;
    int exportRuns = 0;
    int selections = 0;
    std::vector<int> selected;
    std::vector<std::string> alerts;
    // Samples read through the channel ports, per document (item index - 1).
    std::vector<std::uint64_t> samplesRead;
    // The channels' reads by their scaling: each source area read into a
    // destination, with the destination's rows written so far.
    struct ChannelArea {
        int document = 0; // item index - 1
        int plane = 0;    // -1: the transparency
        PSRect source{};
        PSRect destination{};
        std::vector<bool> rowsWritten;
    };
    std::vector<ChannelArea> channelAreas;
    // Per document, the reads of its EXIF property (an information request).
    std::vector<int> exifReads;
    // The largest number of host buffers alive at once, and those alive now.
    int buffersAlive = 0;
};

class PSStandInHost {
public:
    PSStandInHost();
    ~PSStandInHost();
    PSStandInHost(const PSStandInHost&) = delete;
    PSStandInHost& operator=(const PSStandInHost&) = delete;

    // A document of the mode and depth with planes filled by sample(channel,
    // x, y); transparency(x, y) when given.
    static HostDocument
    makeDocument(std::string title, int width, int height, std::int16_t mode, std::int16_t depth,
                 const std::function<std::uint16_t(int, int, int)>& sample,
                 const std::function<std::uint16_t(int, int)>& transparency = nullptr);

    bool loadAutomation(const std::string& path);
    bool loadExport(const std::string& path, const std::string& name = "Tenzo Marquetta Export...");
    // The automation entry with caller and selector; its host result.
    PSError runAutomation(const char* caller, const char* selector);
    // The export module run from the host's menu on the active document.
    void runExportFromMenu();

    std::vector<HostDocument> documents;
    // 1-based; 0 when none is active.
    int activeIndex = 0;
    // The "HostInfo" entry's 'Idnt' and 'ItmI'.
    std::optional<std::pair<int, int>> hostInfo;
    HostFaults faults;
    std::string bundleIdentifier = "com.example.pshost";
    std::string bundleVersion = "26.1";
    // False: the host lacks the "limited" key (a limited edition).
    bool fullEdition = true;
    int majorVersion = 26;
    int minorVersion = 1;
    // Called as a channel read of the document (item index - 1) begins.
    std::function<void(int)> onChannelRead;
    // Called on every turn of a modal session; set stopModal to end it.
    std::function<void()> onModalTurn;
    bool stopModal = false;
    HostRecord record;

    // Internal: the host's own calls.
    struct Impl;
    Impl* impl() const { return impl_; }

private:
    Impl* impl_;
};

} // namespace pshost
