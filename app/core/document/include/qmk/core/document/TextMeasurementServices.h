// The platform's font choice and text measurement, which the text settings of
// every main model started afterwards use. The program installs the Qt
// layer's pair at start-up; without them the texts name no font family and a
// line is as high as its font size in points, truncated. Installed on the
// main thread; read by a main model's making, on the thread that makes it.
#pragma once

#include "qmk/layoutgen/IFontGetter.h"
#include "qmk/layoutgen/ITextSizeGetter.h"

#include <memory>

namespace qmk::model {

class TextMeasurementServices {
public:
    // Either may be null; replaces what was installed before.
    static void install(std::shared_ptr<IFontGetter> fontGetter,
                        std::shared_ptr<ITextSizeGetter> textSizeGetter);
    static std::shared_ptr<IFontGetter> fontGetter();
    static std::shared_ptr<ITextSizeGetter> textSizeGetter();
};

} // namespace qmk::model
