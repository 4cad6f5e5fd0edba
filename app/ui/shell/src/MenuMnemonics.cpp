/*
 * Gives menu entries a keyboard letter by putting "&" into their texts. Each menu level is handled
 * by itself: giveActions first gathers the letters its entries already carry, then has marked
 * choose one for each entry without, and last goes down into the submenus. The lower-case string
 * of taken letters links these steps, since marked adds every choice to it.
 */
#include "qmk/ui/shell/MenuMnemonics.h"

#include <QAction>
#include <QList>
#include <QMenu>
#include <QMenuBar>

namespace qmk::ui::MenuMnemonics {
namespace {

// The letter after a single "&" ("&&" is a literal ampersand), or none.
QChar ownMnemonic(const QString& text) {
    // Stops one short of the end, so text[i + 1] exists and a trailing "&" counts as no mnemonic.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) {
            continue;
        }
        if (text[i + 1] == QLatin1Char('&')) {
            // Steps over both halves of the pair: "R&&D &Log" gives 'l', not 'd'.
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

void giveActions(const QList<QAction*>& actions) {
    QString taken;
    // Those with a mnemonic of their own first, so that no other takes it.
    for (QAction* action : actions) {
        const QChar own = action->isSeparator() ? QChar() : ownMnemonic(action->text());
        if (!own.isNull()) {
            taken.append(own);
        }
    }
    for (QAction* action : actions) {
        if (action->isSeparator() || action->text().isEmpty() ||
            !ownMnemonic(action->text()).isNull()) {
            continue;
        }
        const QString text = marked(action->text(), taken);
        if (text != action->text()) {
            action->setText(text);
        }
    }
    // Each submenu starts with an empty taken string, so its letters may repeat those of this
    // level.
    for (QAction* action : actions) {
        if (QMenu* submenu = action->menu()) {
            give(submenu);
        }
    }
}

} // namespace

QString marked(const QString& text, QString& taken) {
    if (text.contains(QLatin1Char('&'))) {
        // Its own, or a literal ampersand that a mark beside would confuse.
        return text;
    }
    const auto freeAt = [&](qsizetype i) {
        return text[i].isLetterOrNumber() && !taken.contains(text[i].toLower());
    };
    // Word starts go first, then any free letter or digit. With "s" taken, "Save As" becomes "Save
    // &As"; with "sa" taken, "Save" becomes "Sa&ve".
    qsizetype chosen = -1;
    for (qsizetype i = 0; i < text.size() && chosen < 0; ++i) {
        const bool wordStart = i == 0 || !text[i - 1].isLetterOrNumber();
        if (wordStart && freeAt(i)) {
            chosen = i;
        }
    }
    for (qsizetype i = 0; i < text.size() && chosen < 0; ++i) {
        if (freeAt(i)) {
            chosen = i;
        }
    }
    if (chosen < 0) {
        return text;
    }
    taken.append(text[chosen].toLower());
    QString result = text;
    result.insert(chosen, QLatin1Char('&'));
    return result;
}

void give(QMenuBar* bar) {
    if (bar != nullptr) {
        giveActions(bar->actions());
    }
}

void give(QMenu* menu) {
    if (menu != nullptr) {
        giveActions(menu->actions());
    }
}

} // namespace qmk::ui::MenuMnemonics
