// The checks a print goes through before it starts, for one print command:
// plain paper with borderless printing or a black background, drawn parts
// outside the printable area, the 25 mm margin and monochrome media in
// colour. Each asks the user over the parent and goes on only on OK.
// Main thread only.
#pragma once

#include <memory>

namespace qmk::model {
class IPrintable;
class IPrintSettingAccessor;
} // namespace qmk::model

namespace qmk::service {
class GWPreviewTypeUpdateService;
class IDrawContentsPrintableCheckService;
} // namespace qmk::service

namespace qmk::view_model {

class VisualPresentationModel;

class PrintPreparation {
public:
    // The printable and the print settings are not owned and must outlive
    // this object; the parent may be null (then nothing may print).
    PrintPreparation(const model::IPrintable& printable,
                     const model::IPrintSettingAccessor& printSetting,
                     std::unique_ptr<service::IDrawContentsPrintableCheckService> contents,
                     std::unique_ptr<service::GWPreviewTypeUpdateService> galleryWrapPreview,
                     VisualPresentationModel* parent);
    ~PrintPreparation();
    PrintPreparation(const PrintPreparation&) = delete;
    PrintPreparation& operator=(const PrintPreparation&) = delete;

    // The five checks in their order; true when printing may go on.
    bool checkPrint() const;
    // The margin and monochrome-media checks of the pattern print.
    bool checkPatternPrint() const;

private:
    bool showBorderlessPlain() const;
    bool showBlackBackPlain() const;
    bool showPortionsNotBePrintedAlert() const;
    bool showMarginAlert() const;
    bool showMonochromeMediaAlert() const;

    const model::IPrintable& printable_;
    const model::IPrintSettingAccessor& printSetting_;
    std::unique_ptr<service::IDrawContentsPrintableCheckService> contents_;
    std::unique_ptr<service::GWPreviewTypeUpdateService> galleryWrapPreview_;
    VisualPresentationModel* parent_;
};

} // namespace qmk::view_model
