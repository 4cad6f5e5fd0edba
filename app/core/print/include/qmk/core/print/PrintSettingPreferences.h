// The preference bridges' view of the core model: the printer's current
// print setting answering the stored print preferences (the print setting's
// own members forward them), and the main model as the bridges ask it, over
// its printer's current print setting.
#pragma once

#include "qmk/mediator/IPreferencesModel.h"
#include "qmk/mediator/IPrintSettingPreferences.h"

#include <memory>

namespace qmk::model {

class MainModel;
class Printer;
class PrintSetting;

class PrintSettingPreferences final : public IPrintSettingPreferences {
public:
    explicit PrintSettingPreferences(std::shared_ptr<PrintSetting> setting);

    bool hasRollPaper() const override;
    // A level outside the known ones is left alone.
    void changeMarginBorderlessLevel(int level) override;
    void changeUseFinestPrintQuality(bool finest) override;
    void changePrintHeadWay(bool oneWay) override;
    void setIsUseEasyPrintSettings(bool easy) override;
    void setSaveInJobBox(bool save) override;
    void setBoxNumber(int32_t number) override;
    void setSavedDataName(std::string name) override;
    void setPrintAfterCompleteReception(bool afterReception) override;
    void setPrintAfterCreatingDataByPage(bool byPage) override;
    void setCollate(bool collate) override;

private:
    std::shared_ptr<PrintSetting> setting_;
};

// The printer's current print setting when the object is made; none while
// there is no printer or print setting.
class ModelPreferences final : public IPreferencesModel {
public:
    explicit ModelPreferences(const std::shared_ptr<Printer>& printer);
    explicit ModelPreferences(const MainModel& mainModel);

    IPrintSettingPreferences* printSettingPreferences() const override {
        return printSetting_.get();
    }

private:
    std::unique_ptr<PrintSettingPreferences> printSetting_;
};

} // namespace qmk::model
