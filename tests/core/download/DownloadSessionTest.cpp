/*
 * Drives a DownloadSession through sequences of events and compares the screen it ends on with the
 * expected one. The screen is the state, the highlighted step, the status text and the stop, over
 * and success flags. Each case starts from a fresh session on the receive address, applies its
 * steps in order and then captures every observable field at once through screenOf. The table also
 * fixes which events are ignored once an outcome is reached. Success is final, so a cancel or a
 * failure after it changes nothing. A cancel is final too, and transfer outcomes that arrive
 * before any request leave the session connecting.
 */
#include "download/DownloadSession.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace kanavo;
using namespace kanavo::test;

namespace {

// The connecting status quotes this address, so the expected connecting text is built from the
// same constant.
const std::string kReceive = "http://127.0.0.1:8000/kanavo/receive/";

// Every observable part of a session held in one value, so the defaulted equality compares the
// whole screen and a failure shows all fields together.
struct Screen {
    DownloadState state;
    int bold;
    std::string status;
    bool stop;
    bool over;
    bool success;
    friend bool operator==(const Screen&, const Screen&) = default;
};

// Lets gtest print a Screen when a check fails. The state is shown as its number, and the status,
// held as CP1251 bytes, is converted to UTF-8 so it is readable in the log.
std::ostream& operator<<(std::ostream& out, const Screen& s) {
    return out << static_cast<int>(s.state) << " bold " << s.bold << " stop " << s.stop << " over " << s.over
               << " success " << s.success << " \"" << cp1251::toUtf8(s.status) << '"';
}

// Takes one snapshot of the session's getters, in the same field order as Screen.
Screen screenOf(const DownloadSession& session) {
    return {session.state(),     session.boldStep(), session.status(),
            session.stopShown(), session.over(),     session.succeeded()};
}

using Step = std::function<void(DownloadSession&)>;
// The two flags are whether the news page came from the server itself and whether a proxy is in
// use. The proxied case still moves on to Requesting, while the direct one ends in NoConnection.
const Step kNewsHere = [](DownloadSession& s) { s.newsLoaded(true, false); };
const Step kNewsElsewhere = [](DownloadSession& s) { s.newsLoaded(false, false); };
const Step kNewsElsewhereProxied = [](DownloadSession& s) { s.newsLoaded(false, true); };
const Step kRequest = [](DownloadSession& s) { s.requestFile(); };
const Step kSucceeded = [](DownloadSession& s) { s.transferSucceeded(); };
const Step kFailed = [](DownloadSession& s) { s.transferFailed(); };
const Step kNoHost = [](DownloadSession& s) { s.hostNotFound(); };
const Step kCancel = [](DownloadSession& s) { s.cancel(); };

// Each course is a list of events applied to a new session. For example, news here, then a
// request, then success ends on Done with no step highlighted and over and success both set.
TEST(DownloadSession, EveryCourseEndsInItsOwnScreen) {
    const Screen connecting{DownloadState::Connecting,
                            1,
                            cp("Устанавливается соединение с ") + kReceive + ".",
                            false,
                            false,
                            false};
    const Screen requesting{
        DownloadState::Requesting, 2, cp("Запрос новых ТВ программ"), false, false, false};
    const Screen downloading{DownloadState::Downloading,
                             3,
                             cp("Идет скачивание новой программы телевидения."),
                             false,
                             false,
                             false};
    const Screen done{
        DownloadState::Done, 0, cp("Новая программа телевидения успешно скачена."), false, true, true};
    const Screen noConnection{DownloadState::NoConnection,
                              1,
                              cp("Не удалось установить соединение с сервером."),
                              true,
                              true,
                              false};
    // "Нe" with a Latin "e", as the users have always seen it.
    const Screen failed{DownloadState::Failed,
                        3,
                        cp("Н") + "e" + cp(" удалось скачать файл. Повторите попытку позже."),
                        true,
                        true,
                        false};
    const Screen noHost{
        DownloadState::HostNotFound, 3, cp("На сервере необнаружено новых ТВ программ."), true, true, false};
    // A cancel keeps whichever step was highlighted when it arrived, so the expected screen takes
    // that step: 1 while connecting, 3 once downloading or after a failure.
    const auto cancelled = [](int bold) {
        return Screen{
            DownloadState::Cancelled, bold, cp("Скачивание прервано пользователем."), true, true, false};
    };
    // The name is passed to SCOPED_TRACE, so a failing check reports which course broke.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        Screen screen;
    } cases[] = {
        {"start", {}, connecting},
        {"news loaded", {kNewsHere}, requesting},
        {"file asked for", {kNewsHere, kRequest}, downloading},
        {"stored", {kNewsHere, kRequest, kSucceeded}, done},
        {"news page elsewhere", {kNewsElsewhere}, noConnection},
        {"through a proxy the page proves nothing", {kNewsElsewhereProxied}, requesting},
        {"failed", {kNewsHere, kRequest, kFailed}, failed},
        {"host not found", {kNewsHere, kRequest, kNoHost}, noHost},
        {"cancel while connecting", {kCancel}, cancelled(1)},
        {"cancel while downloading", {kNewsHere, kRequest, kCancel}, cancelled(3)},
        {"closing after a failure", {kNewsHere, kRequest, kFailed, kCancel}, cancelled(3)},
        {"success cannot be cancelled", {kNewsHere, kRequest, kSucceeded, kCancel}, done},
        {"a late failure after success", {kNewsHere, kRequest, kSucceeded, kFailed}, done},
        {"a late success after a cancel", {kNewsHere, kRequest, kCancel, kSucceeded}, cancelled(3)},
        {"a transfer outcome before any request", {kSucceeded, kFailed, kNoHost}, connecting},
        {"a second page load", {kNewsElsewhere, kNewsHere, kRequest}, noConnection},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh session for each case, so no state carries over from one course into the next.
        DownloadSession session(kReceive);
        for (const Step& step : c.steps) {
            step(session);
        }
        EXPECT_EQ(screenOf(session), c.screen);
    }
}

} // namespace
