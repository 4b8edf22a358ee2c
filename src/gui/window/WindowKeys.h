#pragma once
// A key of the whole window: it works wherever the focus is, before the focused control,
// with any of Shift, Ctrl and Alt held. A text field keeps the keys it edits with.

#include <Qt>

class QAction;
class QWidget;

namespace kanavo {

// The action that `key` triggers in `owner`'s window; owned by `owner`.
QAction* addWindowKey(QWidget& owner, Qt::Key key);

} // namespace kanavo
