// The print progress window: runs one print of its mediator, follows its
// pages and progress, lets the user stop it, refuses the user's close (which
// cancels instead) and closes itself when the print has ended, keeping the
// print's result for its owner.
#pragma once

#include "qmk/image/ImageCacheSystemID.h"
#include "qmk/presentation/printerhistory/PrintProgressWindowPresentationModelBase.h"
#include "qmk/vocabulary/MQTResult.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qmk::model {
struct JobOutputSetting;
class OtherSettingData;
} // namespace qmk::model

namespace qmk::view_model {

class PrintProgressWindowPresentationModel : public PrintProgressWindowPresentationModelBase {
public:
    using PrintProgressWindowPresentationModelBase::PrintProgressWindowPresentationModelBase;

    static std::shared_ptr<PrintProgressWindowPresentationModel>
    create(VisualPresentationModel* parent);
    // The copies line shows from 2 copies on.
    static std::shared_ptr<PrintProgressWindowPresentationModel>
    create(VisualPresentationModel* parent, int copies,
           std::shared_ptr<model::PrintMediator> mediator, bool showCrpMessage);

    // The job options of a print of `copies`: the stored configuration's job
    // choices (none without settings).
    static model::JobOutputSetting jobOptions(int32_t copies, const model::OtherSettingData* data);

    // Starts the print; the window must live until it has ended.
    void print(model::ImageCacheSystemID cacheSystem, const model::JobOutputSetting& jobOptions);
    void printFinishedCallback(MQTResult result);
    // 1 until the print has ended.
    MQTResult getResult() const { return result_; }
    // What the result's message names: the file of the printer profile that
    // could not be read; nothing for the other results.
    std::vector<std::string> getResultArguments() const;
    // After the print: its entry was not written into the print history.
    bool isPrintHistoryNotSaved() const;
    // Then the file the disk refused and the system's error number; empty
    // and 0 when not known.
    std::pair<std::string, int> printHistoryRefusal() const;

protected:
    bool onWindowClose() override;
    void onStopPrint() override;

private:
    void cancelPrint();

    MQTResult result_ = MQTResult::Nothing;
};

} // namespace qmk::view_model
