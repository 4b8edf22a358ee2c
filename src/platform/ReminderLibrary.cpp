/*
 * Loads the bellpop reminder library and forwards each alarm to its execute-alarm function,
 * turning the CP1251 texts into UTF-16. The constructor tries the candidates in order and keeps
 * the first that both loads and exports the function. When none does, every alarm falls back to a
 * non-modal box, or to a line on stderr when there is no GUI application.
 */
#include "ReminderLibrary.h"

#include "base/Cp1251.h"
#include "bellpop.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>

#include <cstdio>

namespace kanavo {
namespace {

QString fromCp1251(const std::string& text) {
    return QString::fromStdString(cp1251::toUtf8(text));
}

// As the reminder window shows it.
QString timeText(int hour, int minute) {
    // Out-of-range values print as --:--; hour 9 and minute 5 print as 09:05.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59) {
        return QStringLiteral("--:--");
    }
    return QStringLiteral("%1:%2").arg(hour, 2, 10, QLatin1Char('0')).arg(minute, 2, 10, QLatin1Char('0'));
}

} // namespace

ReminderLibrary::ReminderLibrary() : ReminderLibrary(defaultCandidates()) {}

// The library is never unloaded: its reminder windows outlive any call, and this object.
ReminderLibrary::ReminderLibrary(const QStringList& candidates) {
    // m_error ends up holding the last failure's text when no candidate works, and is cleared on
    // success.
    for (const QString& candidate : candidates) {
        m_library.setFileName(candidate);
        if (!m_library.load()) {
            m_error = m_library.errorString();
            continue;
        }
        m_execute = m_library.resolve(BELLPOP_EXECUTE_ALARM_NAME);
        if (m_execute != nullptr) {
            m_path = m_library.fileName();
            m_error.clear();
            return;
        }
        m_error = m_library.errorString();
        // A library that loads but lacks the function is unloaded before the next candidate is
        // tried.
        m_library.unload();
    }
}

QStringList ReminderLibrary::defaultCandidates() {
    // QLibrary adds the platform's prefix and suffix (libbellpop.so) itself.
    QStringList candidates;
    // Without an application object the program's folder is unknown, so only the bare name is
    // tried.
    if (QCoreApplication::instance() != nullptr) {
        candidates << QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bellpop"));
    }
    candidates << QStringLiteral("bellpop");
    return candidates;
}

void ReminderLibrary::ExecuteAlarm(const std::string& channel, int hour, int minute, const std::string& text,
                                   const std::optional<Logo32>& logo, const std::string& soundFile,
                                   bool loop) {
    if (m_execute == nullptr) {
        showFallback(channel, hour, minute, text);
        return;
    }
    const QString channelText = fromCp1251(channel);
    const QString programmeText = fromCp1251(text);
    // The sound path is read as UTF-8, unlike the CP1251 texts; an empty path is passed as null.
    const QString soundPath = QString::fromStdString(soundFile);
    const auto execute = reinterpret_cast<BellpopExecuteAlarmFunction>(m_execute);
    // The QString locals keep the UTF-16 buffers alive for the whole call; a missing logo goes as
    // null and loop as 1 or 0.
    execute(reinterpret_cast<const char16_t*>(channelText.utf16()), hour, minute,
            reinterpret_cast<const char16_t*>(programmeText.utf16()), logo ? logo->data() : nullptr,
            soundPath.isEmpty() ? nullptr : reinterpret_cast<const char16_t*>(soundPath.utf16()),
            loop ? 1 : 0);
}

void ReminderLibrary::showFallback(const std::string& channel, int hour, int minute,
                                   const std::string& text) {
    const QString message = fromCp1251(channel) + QStringLiteral(", ") + timeText(hour, minute) +
                            QStringLiteral("\n") + fromCp1251(text);
    // Only a QApplication can show widgets; a console application, or none at all, gets the
    // message on stderr.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        std::fprintf(stderr, "Канаво: %s\n", message.toUtf8().constData());
        std::fflush(stderr);
        return;
    }
    // Not exec(): the timer that fires reminders must keep running while the box is open.
    auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Канаво"), message, QMessageBox::Ok);
    box->setTextFormat(Qt::PlainText);
    // Since the box is never exec'd, deleting it on close is what frees it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Like the library's windows, it does not keep the program running after its window.
    box->setAttribute(Qt::WA_QuitOnClose, false);
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    box->setModal(false);
    box->show();
}

} // namespace kanavo
