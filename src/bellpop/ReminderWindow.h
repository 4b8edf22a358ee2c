#pragma once
// The reminder window: on top of the others, the channel's logo, the channel, the start
// time and the programme's text on a white card, a close button, and "Закрыть все" while
// other reminders are open too. It stays until the person closes it or the program's event
// loop ends, deletes itself then, and its sound stops with it.

#include "Reminder.h"

#include <QWidget>

class QPushButton;
class QSoundEffect;

namespace bellpop {

class ReminderWindow final : public QWidget {
    Q_OBJECT
    // "checking" while the sound file is looked at aside, then "playing" or "silent".
    Q_PROPERTY(QString soundState READ soundState)

public:
    explicit ReminderWindow(const Reminder& reminder);
    ~ReminderWindow() override;

    // Shows the window, placed so that it does not hide the reminders already open.
    void present();
    // Shows or hides "Закрыть все".
    void setCloseAllOffered(bool offered);
    QString soundState() const { return m_soundState; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void startSound(const QString& file, bool loop);
    void playSound(const QString& file, bool loop, bool playable);
    void stopSound();

    QPushButton* m_closeAll = nullptr;
    QSoundEffect* m_sound = nullptr;
    QString m_soundState;
};

} // namespace bellpop
