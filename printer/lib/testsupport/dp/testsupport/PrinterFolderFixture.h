// A registered printer's folder for the print setting tests: the emulator
// roll printer's capability and status documents (edited per case), media
// folders, the custom roll width file, and the media files as records served
// by an in-memory media reader.
#pragma once

#include "dp/testsupport/TestFolder.h"

#include "dp/custom_rollpaper/CustomRollPaperFileManager.h"
#include "dp/discovery/HMIInfo.h"
#include "dp/printer_entry/EntryFilePrinterData.h"
#include "dp/setting/PrinterMediaReader.h"
#include "dp/setting/RegisteredPrinterData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace settingtest {

// Serves media records by path and counts the media tables it reads.
class RecordMediaReader : public dp::print::PrinterMediaReader {
public:
    dp::Result readPopHeader(const std::string& path,
                             dp::discovery::PopHeaderInfo* popHeader) override {
        if (path != popHeaderPath) {
            return 1;
        }
        *popHeader = this->popHeader;
        return 0;
    }
    dp::Result readHmi(const std::string& path, dp::discovery::HMIInfo* hmi) override {
        ++hmiReads[path];
        const auto it = hmis.find(path);
        if (it == hmis.end()) {
            return 1;
        }
        *hmi = it->second;
        return 0;
    }
    dp::Result readHmn(const std::string& path, const std::string& languageId,
                       dp::discovery::HMNInfo* hmn) override {
        const auto it = hmns.find(path);
        if (it == hmns.end()) {
            return 1;
        }
        hmn->mediaName = it->second + " (" + languageId + ")";
        return 0;
    }
    dp::Result readMediaCategories(const std::string&,
                                   std::vector<dp::discovery::MediaCategoryInfo>* out) override {
        if (!hasCategories) {
            return 1;
        }
        *out = categories;
        return 0;
    }

    std::string popHeaderPath;
    dp::discovery::PopHeaderInfo popHeader;
    std::map<std::string, dp::discovery::HMIInfo> hmis;
    std::map<std::string, std::string> hmns;
    bool hasCategories = false;
    std::vector<dp::discovery::MediaCategoryInfo> categories;
    std::map<std::string, int> hmiReads;
};

inline std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void writeText(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << text;
}

// Replaces the first occurrence; the edit must apply.
inline std::string edited(std::string text,
                          const std::vector<std::pair<std::string, std::string>>& edits) {
    for (const auto& [from, to] : edits) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) {
            text.replace(at, from.size(), to);
        }
    }
    return text;
}

inline std::string profile(const std::string& printer, const std::string& name) {
    return std::string(DP_EMULATOR_PROFILES) + "/" + printer + "/" + name;
}

// A media table whose colour modes all allow the given borderless modes.
inline dp::discovery::HMIInfo
mediaTable(const std::vector<std::string>& inputBins, const std::string& defaultInputBin = "",
           std::vector<dp::BorderlessPrint> borderless = {dp::BorderlessPrint::Off,
                                                          dp::BorderlessPrint::On},
           dp::BorderlessPrint defaultBorderless = dp::BorderlessPrint::Off) {
    dp::discovery::HMIInfo hmi;
    hmi.inputBinSet.inputBinIds = inputBins;
    hmi.inputBinSet.defaultInputBinId = defaultInputBin;
    dp::discovery::PrintColorModeInfo mode;
    mode.isAllType = true;
    mode.borderlessPrintSet.types = std::move(borderless);
    mode.borderlessPrintSet.defaultType = defaultBorderless;
    hmi.printColorModeSet.types = {dp::PrintColorMode::Color, dp::PrintColorMode::Monochrome};
    hmi.printColorModeSet.defaultType = dp::PrintColorMode::Color;
    hmi.printColorModeSet.infos.push_back(mode);
    return hmi;
}

class PrinterFolderTest : public TestFolder {
protected:
    static constexpr const char* ROLL_PRINTER = "lx-q4";
    static constexpr const char* SHEET_PRINTER = "lx-k1";

    void SetUp() override {
        TestFolder::SetUp();
        // The printer folders of this test lie in its own folder.
        ASSERT_EQ(setenv("XDG_DATA_HOME", path("data").c_str(), 1), 0);
        reader = std::make_shared<RecordMediaReader>();
        reader->popHeaderPath = entry.popHeaderFilePath();
    }

    // The printer's capability and status: an emulator profile's, edited.
    void useCapability(const std::string& printer,
                       const std::vector<std::pair<std::string, std::string>>& edits = {}) {
        writeText(entry.printCapabilityFilePath(),
                  edited(readText(profile(printer, "capability.xml")), edits));
    }
    void useStatus(const std::string& printer,
                   const std::vector<std::pair<std::string, std::string>>& edits = {}) {
        writeText(entry.printStatusFilePath(),
                  edited(readText(profile(printer, "status.xml")), edits));
    }

    // A visible media with its folder, name and table.
    void addMedia(const std::string& mediaId, const dp::discovery::HMIInfo& hmi,
                  bool withFiles = true) {
        reader->popHeader.paperInfos.emplace_back(mediaId, true, 0);
        if (withFiles) {
            std::filesystem::create_directories(entry.mediaFileDirectory(mediaId));
            reader->hmis[entry.hmiFilePath(mediaId)] = hmi;
            reader->hmns[entry.hmnFilePath(mediaId)] = "Name of " + mediaId;
        }
    }

    void writeCustomRollWidths(const std::vector<unsigned int>& widths) {
        std::vector<dp::discovery::CustomRollPaperInfo> infos;
        for (const unsigned int width : widths) {
            infos.emplace_back(width);
        }
        std::filesystem::create_directories(
            std::filesystem::path(entry.customRollPaperFilePath()).parent_path());
        ASSERT_EQ(dp::custom_rollpaper::CustomRollPaperFileManager::saveCustomRollPaperInfo(
                      entry.customRollPaperFilePath(), infos),
                  0);
    }

    std::shared_ptr<dp::print::PrinterSpec> makeSpec() {
        return std::make_shared<dp::print::PrinterSpec>(entry, "EN", reader);
    }

    dp::printer_entry::EntryFilePrinterData entry{1, dp::discovery::PrinterInfo()};
    std::shared_ptr<RecordMediaReader> reader;
};

} // namespace settingtest
