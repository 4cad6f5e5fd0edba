#include "qmk/presentation/framework/MessageBox.h"

#include "qmk/common/PlatformServices.h"

namespace qmk::view_model {

MessageBox::Result MessageBox::show(VisualPresentationModel* parent, const char* text,
                                    const char* caption, Button buttons, Image image,
                                    Result defaultResult) {
    const auto& box = common::platformServices().messageBox;
    if (!box) {
        return Result::None;
    }
    return box->show(parent, text, caption, buttons, image, defaultResult);
}

MessageBox::Result MessageBox::show(VisualPresentationModel* parent, const std::string& text,
                                    const std::string& caption, Button buttons, Image image,
                                    Result defaultResult) {
    return show(parent, text.c_str(), caption.c_str(), buttons, image, defaultResult);
}

} // namespace qmk::view_model
