/*
 * Builds one window-wide action whose shortcut list holds the key under every mix of Shift, Ctrl
 * and Alt, so the key fires whichever of them are held.
 */
#include "WindowKeys.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

namespace kanavo {

QAction* addWindowKey(QWidget& owner, Qt::Key key) {
    QList<QKeySequence> sequences;
    // Bit 0 of held is Shift, bit 1 is Ctrl and bit 2 is Alt, so 5 gives Shift+Alt and the loop
    // yields 8 sequences.
    for (int held = 0; held < 8; ++held) {
        Qt::KeyboardModifiers modifiers;
        modifiers.setFlag(Qt::ShiftModifier, (held & 1) != 0);
        modifiers.setFlag(Qt::ControlModifier, (held & 2) != 0);
        modifiers.setFlag(Qt::AltModifier, (held & 4) != 0);
        sequences << QKeySequence(QKeyCombination(modifiers, key));
    }
    auto* action = new QAction(&owner);
    action->setShortcuts(sequences);
    action->setShortcutContext(Qt::WindowShortcut);
    owner.addAction(action);
    return action;
}

} // namespace kanavo
