// Whether the page is printed without borders: what the media's table
// allows for the colour mode, narrowed by the printer's borderless margins
// for the bin or the paper size. A force-on switch turns it on whenever it
// is allowed.
#pragma once

#include "dp/Export.h"
#include "dp/PrintSettingEnums.h"
#include "dp/discovery/HMIInfo.h"
#include "dp/setting/PrintSettingData.h"

#include <memory>
#include <string>
#include <vector>

namespace dp::print {

class DP_EXPORT BorderlessPrintSettingData
    : public PrintSettingDataValuesDefault<BorderlessPrint, std::vector<BorderlessPrint>> {
public:
    explicit BorderlessPrintSettingData(std::shared_ptr<PrinterSpec> printerSpec);
    DP_SETTING_COPIES(BorderlessPrintSettingData)

    // Without a media table, or without an entry for the colour mode, the
    // status becomes NoStatus.
    void initialize(const std::string& mediaId, PrintColorMode colorMode,
                    const std::string& inputBinId, const std::string& paperSizeId,
                    const BorderlessPrintSettingData* previous,
                    const std::shared_ptr<PrinterSpec>& previousPrinterSpec);
    void updateByPriority(const std::string& mediaId, PrintColorMode colorMode,
                          const std::string& inputBinId, const std::string& paperSizeId);
    void clear(PrintSettingStatus status);
    std::vector<BorderlessPrint> borderlessPrintValues(const discovery::BorderlessPrintSet& set,
                                                       const std::string& inputBinId,
                                                       const std::string& paperSizeId) const;
    bool isApplyBorderlessPrint() const;
    bool isApplyForceON(const std::vector<BorderlessPrint>& values) const;
    void setIsForceON(bool forceOn);

private:
    bool forceOn = false;
};

} // namespace dp::print
