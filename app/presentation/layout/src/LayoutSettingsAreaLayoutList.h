// The layout list of the layout settings area and the choice of a layout:
// the list's rows (customizing, presets, registered, a separator, the index
// layout row in the arrange category outside borderless, the register row),
// the question before a registered layout is applied, the index layout and
// layout register dialogs the operation rows open, and the layout change
// through the services. A selection that is not carried out returns the
// list to the layout in force.
#pragma once

#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>

namespace qmk::model {
class LayoutTypeInfo;
}

namespace qmk::view_model {

class LayoutSettingsAreaPresentationModel;
class LayoutTypeInfoPresentationModel;

class LayoutSettingsAreaLayoutList {
public:
    explicit LayoutSettingsAreaLayoutList(LayoutSettingsAreaPresentationModel& area);

    // Makes the rows that are no layout.
    void initialize();
    void updateItems();
    // The list's selection carried out.
    void select();
    // Runs the selection as if the list's register layout or index layout
    // row had been chosen.
    void openRegisterRow() { selectOperationRow(m_registerLayoutItem); }
    void openIndexRow() { selectOperationRow(m_indexLayoutItem); }

private:
    bool needsConfirmation(model::LayoutType selectedType,
                           const std::shared_ptr<model::LayoutTypeInfo>& current,
                           const std::shared_ptr<model::LayoutTypeInfo>& selected) const;
    // True to add the layout as page layout, false to replace every page's layout.
    bool confirm(const std::shared_ptr<model::LayoutTypeInfo>& selected, bool& canceled);
    bool showIndexLayoutSettingsWindow(bool addAsPageLayout);
    bool showLayoutRegisterWindow(const std::shared_ptr<model::LayoutTypeInfo>& current,
                                  std::shared_ptr<model::LayoutTypeInfo>& chosen);
    void selectOperationRow(const std::shared_ptr<LayoutTypeInfoPresentationModel>& row);
    void changeLayoutType(const std::shared_ptr<model::LayoutTypeInfo>& type, bool apply,
                          bool addAsPageLayout,
                          const std::shared_ptr<LayoutTypeInfoPresentationModel>& previous);

    LayoutSettingsAreaPresentationModel& m_area;
    std::shared_ptr<LayoutTypeInfoPresentationModel> m_separatorItem;
    std::shared_ptr<LayoutTypeInfoPresentationModel> m_indexLayoutItem;
    std::shared_ptr<LayoutTypeInfoPresentationModel> m_registerLayoutItem;
};

} // namespace qmk::view_model
