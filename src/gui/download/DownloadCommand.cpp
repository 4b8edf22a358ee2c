/*
 * Builds one DownloadRequest from the week folder, the week picked from the current menu weeks and
 * the clock, the settings and the transfer limits. It then runs the download dialog, through
 * runDialog when a hook is set and modally otherwise. The item is returned and sent only when the
 * dialog is accepted and has a final file.
 */
#include "DownloadCommand.h"

#include "TDownloadForm.h"
#include "download/DownloadWeek.h"

namespace kanavo {

DownloadCommand::DownloadCommand(std::filesystem::path weekFolder, const Clock& clock,
                                 std::function<std::vector<WeekRange>()> menuWeeks, QWidget* window)
    : m_weekFolder(std::move(weekFolder)), m_clock(clock), m_menuWeeks(std::move(menuWeeks)),
      m_window(window) {}

std::optional<WeekItem> DownloadCommand::MenuFileDownClick(const DownloadSettings& settings) {
    DownloadRequest request;
    request.weekFolder = m_weekFolder;
    // An unset menuWeeks hook counts as an empty week menu.
    request.week = weekToFetch(m_menuWeeks ? m_menuWeeks() : std::vector<WeekRange>(), m_clock.now());
    request.fileName = weekFileName(request.week);
    request.settings = settings;
    request.bannerLoads = bannerLoads;
    request.stallLimit = stallLimit;
    // Copied here because the request is moved into the form on the next line.
    const WeekRange week = request.week;
    // One dialog per command, gone whatever the result.
    TDownloadForm form(std::move(request), m_window);
    const int result = runDialog ? runDialog(form) : form.exec();
    if (result != QDialog::Accepted || !form.finalFile()) {
        return std::nullopt;
    }
    WeekItem item{formatWeekCaption(week), *form.finalFile(), week, false};
    emit weekStored(item);
    return item;
}

} // namespace kanavo
