#pragma once
// The course of one download as the dialog shows it: the step in bold, the status line,
// the stop image, and whether the button already says "OK" and with which result. The
// dialog forwards what its page view and its HTTP transfer report; events that come too
// late (after an outcome) change nothing.

#include <string>

namespace kanavo {

enum class DownloadState {
    Connecting,   // the news page is loading
    Requesting,   // the news page has loaded; the file is about to be asked for
    Downloading,  // the file is arriving
    Done,         // the file is stored
    NoConnection, // the news page did not load
    Failed,       // the file did not arrive whole, or is not the week
    HostNotFound, // the server's host cannot be found
    Cancelled,    // the user stopped it
};

class DownloadSession {
public:
    // `receiveUrl` is ReceiveUrl, shown while connecting.
    explicit DownloadSession(std::string receiveUrl);

    DownloadState state() const { return m_state; }
    // 1, 2 or 3 for the step label in bold; 0 for none.
    int boldStep() const { return m_boldStep; }
    // The status line, Windows-1251.
    std::string status() const;
    bool stopShown() const;
    // An outcome has been reached: the button says "OK".
    bool over() const {
        return m_state != DownloadState::Connecting && m_state != DownloadState::Requesting &&
               m_state != DownloadState::Downloading;
    }
    bool succeeded() const { return m_state == DownloadState::Done; }

    // The page view has finished, on the news page itself or elsewhere (an error page, a
    // redirect to another address). Through a proxy the page proves nothing and the file
    // is asked for either way.
    void newsLoaded(bool atNewsPage, bool useProxy);
    void requestFile();
    void transferSucceeded();
    void transferFailed();
    void hostNotFound();
    // The button or the closing of the dialog before success; nothing after success.
    void cancel();

private:
    void enter(DownloadState state, int boldStep);
    // The outcome of the transfer, taken only while it runs.
    void endTransfer(DownloadState outcome, int boldStep);

    std::string m_receiveUrl;
    DownloadState m_state = DownloadState::Connecting;
    int m_boldStep = 1;
};

} // namespace kanavo
