// The editing list of the layout registration dialog, with the limits the
// dialog enforces (100 layouts, names of 50 characters).
#pragma once

#include "qmk/layout/RegisterLayoutManagerBase.h"

#include <memory>
#include <string>

namespace qmk::model {

class RegisterLayoutManager : public RegisterLayoutManagerBase {
public:
    static std::shared_ptr<RegisterLayoutManager> create();

    // True when the name is not empty once leading and trailing spaces, U+3000,
    // tabs, CR and LF are removed; the trimmed name is written in every case.
    bool checkIsValidName(const std::string& name, std::string& trimmedName) const;
    int getMaxNumberOfLayout() const { return 100; }
    int getMaxLenghtOfName() const { return 50; }

protected:
    // Appends a new entry without identifier; neither the name nor the limit
    // is checked here (the dialog asks first).
    void onRegisterLayout(const std::string& name) override;
    // An index outside the list changes nothing.
    void onDeleteLayout(int index) override;
    void onCreateEditingRegisterLayoutTypes(
        const std::vector<std::shared_ptr<LayoutTypeInfo>>& layoutTypes) override;
};

} // namespace qmk::model
