#pragma once
// "Скачать новую" (MenuFileDownClick): works out the week the user lacks and its file name,
// runs the download dialog modally, and hands back the week item of a stored file, which
// the window appends to the week menu and opens. The same command answers Yes to the
// missing-week question. Everything it needs comes in as plain values, so the window only
// connects it.

#include "DownloadRequest.h"
#include "base/Clock.h"
#include "schedule/WeekMenu.h"

#include <QObject>

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace kanavo {

class TDownloadForm;

class DownloadCommand : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY(DownloadCommand)

public:
    // `weekFolder` is ProgramDir + "TV"; `menuWeeks` gives the weeks of the week menu as
    // they are at the moment of the command; `window` is the dialog's parent (the command
    // itself has no parent: its owner keeps it).
    DownloadCommand(std::filesystem::path weekFolder, const Clock& clock,
                    std::function<std::vector<WeekRange>()> menuWeeks, QWidget* window = nullptr);

    // Runs the command with the current server and proxy settings. Returns the item of the
    // stored week (its caption, the stored file), also sent as weekStored; nothing when the
    // dialog ended otherwise.
    std::optional<WeekItem> MenuFileDownClick(const DownloadSettings& settings);

    // Whether a banner's picture loads; the window passes its picture decoder's verdict.
    BannerCheck bannerLoads = looksLikeGif;
    // No data for this long ends a transfer as failed.
    std::chrono::milliseconds stallLimit{30000};
    // Shows the dialog and waits for its end; modal unless a test answers it.
    std::function<int(TDownloadForm&)> runDialog;

signals:
    void weekStored(const kanavo::WeekItem& item);

private:
    std::filesystem::path m_weekFolder;
    const Clock& m_clock;
    std::function<std::vector<WeekRange>()> m_menuWeeks;
    QWidget* m_window;
};

} // namespace kanavo
