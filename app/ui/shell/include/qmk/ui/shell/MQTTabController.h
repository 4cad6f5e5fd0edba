// Switches a tab widget between its general settings tab (index 0) and its
// colour settings tab with two tab buttons: a click selects the tab whose
// index is the button's tag (the "mqtTag" property) and marks exactly one
// button, the general one for tab 0, the colour one for every other tab.
// Lives as a child of the panel that holds it. Main thread only.
#pragma once

#include "qmk/ui/views/MQTTabButton.h"

#include <QObject>
#include <QPointer>
#include <QTabWidget>

class QAbstractButton;

namespace qmk::ui {

class MQTTabController : public QObject {
public:
    // The name of the dynamic property that carries a tab button's tag.
    static constexpr const char* kTagProperty = "mqtTag";

    explicit MQTTabController(QObject* parent = nullptr);

    // Outlets; the buttons' clicks are connected to selectTab.
    void setGeneralSettingsButton(MQTTabButton* button);
    void setColorSettingsButton(MQTTabButton* button);
    void setTabView(QTabWidget* tabView) { tabView_ = tabView; }
    MQTTabButton* generalSettingsButton() const { return generalSettingsButton_.data(); }
    MQTTabButton* colorSettingsButton() const { return colorSettingsButton_.data(); }
    QTabWidget* tabView() const { return tabView_.data(); }

    void awakeFromNib() { updateTabView(); }
    void selectTab(QAbstractButton* sender);
    void updateTabView();

    // A button's tag; -1 without one.
    static int tagOf(const QObject* sender);

private:
    void connectButton(MQTTabButton* button);

    QPointer<MQTTabButton> generalSettingsButton_;
    QPointer<MQTTabButton> colorSettingsButton_;
    QPointer<QTabWidget> tabView_;
};

} // namespace qmk::ui
