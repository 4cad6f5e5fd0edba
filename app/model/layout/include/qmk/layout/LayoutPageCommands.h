// The layout document's page edits: moving between pages, adding and deleting
// pages, the pages of another type after the current one, fitting the current
// slot to the printable area; done by its LayoutPageEditor. Each command
// publishes the current slot's limits once it is done. A completion is
// called before the print settings follow a page change; it may be empty.
#pragma once

#include "qmk/layout/ILayoutPageModifier.h"
#include "qmk/layout/ILayoutTypeModifier.h"
#include "qmk/layout/LayoutInterfaceTypes.h"
#include "qmk/vocabulary/MQTResult.h"

#include <memory>

namespace qmk::model {

class ILayoutCommandHost;
class LayoutPageEditor;
class LayoutTypeInfo;

class LayoutPageCommands : public virtual ILayoutPageModifier, public virtual ILayoutTypeModifier {
public:
    // Both outlive the commands; the editor may be built after them.
    LayoutPageCommands(ILayoutCommandHost& host, LayoutPageEditor& pages)
        : host_(host)
        , pages_(pages) {}

    void changePage(bool next, const LayoutCompletion& completion) override;
    void addPageAtNext(const LayoutCompletion& completion) override;
    void addLastPage(const LayoutCompletion& completion);
    void deletePage() override;
    MQTResult addPageLayout(const LayoutCompletion& completion,
                            const std::shared_ptr<LayoutTypeInfo>& type, unsigned rows,
                            unsigned columns, bool flag);
    MQTResult addSelectedLayoutType(const std::shared_ptr<LayoutTypeInfo>& type,
                                    const LayoutCompletion& completion) override;
    bool needToCreateNewPageAndSlotToAssignImage() const;
    void updatePrintSettingAndFitCurrentSlotToPrintableRect(const LayoutCompletion& completion);
    void
    updatePrintSettingAndFitCurrentSlotToPrintableRectIfNeed(const LayoutCompletion& completion);
    bool addLastPageWithPrototypeLayout(const ImageIDSets& imageIDSets,
                                        const LayoutCompletion& completion);
    void fitCurrentSlotToPrintableRect();

private:
    ILayoutCommandHost& host_;
    LayoutPageEditor& pages_;
};

} // namespace qmk::model
