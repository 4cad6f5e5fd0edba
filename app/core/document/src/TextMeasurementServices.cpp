#include "qmk/core/document/TextMeasurementServices.h"

#include <utility>

namespace qmk::model {

namespace {

struct InstalledTextMeasurement {
    std::shared_ptr<IFontGetter> fontGetter;
    std::shared_ptr<ITextSizeGetter> textSizeGetter;
};

InstalledTextMeasurement& installedTextMeasurement() {
    static InstalledTextMeasurement installed;
    return installed;
}

} // namespace

void TextMeasurementServices::install(std::shared_ptr<IFontGetter> fontGetter,
                                      std::shared_ptr<ITextSizeGetter> textSizeGetter) {
    installedTextMeasurement() = {std::move(fontGetter), std::move(textSizeGetter)};
}

std::shared_ptr<IFontGetter> TextMeasurementServices::fontGetter() {
    return installedTextMeasurement().fontGetter;
}

std::shared_ptr<ITextSizeGetter> TextMeasurementServices::textSizeGetter() {
    return installedTextMeasurement().textSizeGetter;
}

} // namespace qmk::model
