/*
 * Tracks one download as a small state machine: Connecting, Requesting, Downloading, then one
 * outcome. Each event method acts only from the state before it, so a late or repeated report
 * changes nothing, while cancel can end any state but Done. Each state is entered with the step
 * number shown in bold, and status() turns the state into the Windows-1251 status line.
 */
#include "download/DownloadSession.h"

#include "base/Cp1251.h"

namespace kanavo {
namespace {

std::string cp(const char* utf8) {
    // The status texts are written in UTF-8 here and converted, so that the dialog receives
    // Windows-1251.
    return cp1251::fromUtf8(utf8).value();
}

} // namespace

DownloadSession::DownloadSession(std::string receiveUrl) : m_receiveUrl(std::move(receiveUrl)) {}

std::string DownloadSession::status() const {
    switch (m_state) {
    case DownloadState::Connecting:
        return cp("Устанавливается соединение с ") + m_receiveUrl + ".";
    case DownloadState::Requesting:
        return cp("Запрос новых ТВ программ");
    case DownloadState::Downloading:
        return cp("Идет скачивание новой программы телевидения.");
    case DownloadState::Done:
        return cp("Новая программа телевидения успешно скачена.");
    case DownloadState::NoConnection:
        return cp("Не удалось установить соединение с сервером.");
    case DownloadState::Failed:
        // The "e" after "Н" is a Latin letter.
        return cp("Нe удалось скачать файл. Повторите попытку позже.");
    case DownloadState::HostNotFound:
        return cp("На сервере необнаружено новых ТВ программ.");
    case DownloadState::Cancelled:
        return cp("Скачивание прервано пользователем.");
    }
    // Reached only for a value outside the listed states; it gives an empty line.
    return {};
}

bool DownloadSession::stopShown() const {
    // The stop image shows for every outcome but success, cancellation included.
    return over() && !succeeded();
}

void DownloadSession::enter(DownloadState state, int boldStep) {
    m_state = state;
    m_boldStep = boldStep;
}

void DownloadSession::newsLoaded(bool atNewsPage, bool useProxy) {
    if (m_state != DownloadState::Connecting) {
        return;
    }
    if (atNewsPage || useProxy) {
        enter(DownloadState::Requesting, 2);
    } else {
        // A failed news page keeps step 1 in bold, the step that failed.
        enter(DownloadState::NoConnection, 1);
    }
}

void DownloadSession::requestFile() {
    if (m_state == DownloadState::Requesting) {
        enter(DownloadState::Downloading, 3);
    }
}

void DownloadSession::endTransfer(DownloadState outcome, int boldStep) {
    // Outside Downloading a reported outcome is dropped, so a transfer event after a cancel leaves
    // Cancelled in place.
    if (m_state == DownloadState::Downloading) {
        enter(outcome, boldStep);
    }
}

void DownloadSession::transferSucceeded() {
    // Success clears the bold step (0); the failures keep step 3 in bold.
    endTransfer(DownloadState::Done, 0);
}

void DownloadSession::transferFailed() {
    endTransfer(DownloadState::Failed, 3);
}

void DownloadSession::hostNotFound() {
    endTransfer(DownloadState::HostNotFound, 3);
}

void DownloadSession::cancel() {
    if (!succeeded()) {
        // The current bold step is kept, so the label of the interrupted step stays bold; a cancel
        // after another outcome replaces that outcome with Cancelled.
        enter(DownloadState::Cancelled, m_boldStep);
    }
}

} // namespace kanavo
