// The platform's choice of font family for the application's own texts.
// Implemented by the platform services.
#pragma once

#include <string>

namespace qmk::model {

class IFontGetter {
public:
    virtual ~IFontGetter() = default;
    // The family name of the user-interface font.
    virtual std::string getHighPriorityFontFamilyName() const = 0;
};

} // namespace qmk::model
