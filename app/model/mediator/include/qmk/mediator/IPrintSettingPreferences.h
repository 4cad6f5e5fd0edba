// What the preference store asks of, and applies to, the printer's current
// print setting: whether it has roll paper, and the print preferences the
// store keeps between runs. The print setting model implements it (its own
// members carry these names, so an implementation only forwards).
#pragma once

#include <cstdint>
#include <string>

namespace qmk::model {

class IPrintSettingPreferences {
public:
    virtual bool hasRollPaper() const = 0;

    virtual void changeMarginBorderlessLevel(int level) = 0;
    virtual void changeUseFinestPrintQuality(bool finest) = 0;
    virtual void changePrintHeadWay(bool oneWay) = 0;
    virtual void setIsUseEasyPrintSettings(bool easy) = 0;
    virtual void setSaveInJobBox(bool save) = 0;
    virtual void setBoxNumber(int32_t number) = 0;
    virtual void setSavedDataName(std::string name) = 0;
    virtual void setPrintAfterCompleteReception(bool afterReception) = 0;
    virtual void setPrintAfterCreatingDataByPage(bool byPage) = 0;
    virtual void setCollate(bool collate) = 0;

protected:
    ~IPrintSettingPreferences() = default;
};

} // namespace qmk::model
