#pragma once
// The reminder windows open now: where the next one goes, the "Закрыть все" each offers
// while more than one is open, and their end when the program's event loop ends.

namespace bellpop {

class ReminderWindow;

// A window about to show. Returns its place in the cascade, 0 for the first.
int addOpenReminder(ReminderWindow* window);
// A window that has been closed or is going; it no longer counts. Repeats do nothing.
void removeOpenReminder(ReminderWindow* window);
// Closes every open reminder window.
void closeAllReminders();

} // namespace bellpop
