// The menu bar's keys: each menu and each item of a menu gets a letter of its
// text as its mnemonic (shown underlined), so that the menus open from the
// keyboard as on any desktop: Alt+F opens the File menu, then O its Open…
// item. The letter is the first of its words' initials not yet taken among
// its neighbours, else its first letter not yet taken; a text with a
// mnemonic of its own keeps it and takes its letter first. Main thread only.
#pragma once

#include <QString>

class QMenu;
class QMenuBar;

namespace qmk::ui::MenuMnemonics {

// The bar's menus in their order, then each menu's items (and those of its
// submenus), each set of neighbours on its own.
void give(QMenuBar* bar);
void give(QMenu* menu);

// The text with "&" before its chosen letter, the letter added to taken
// (lower case); the text unchanged when no letter is free.
QString marked(const QString& text, QString& taken);

} // namespace qmk::ui::MenuMnemonics
