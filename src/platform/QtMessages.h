#pragma once
// The program's message boxes on the desktop: caption "Канаво", an OK box, and a Yes/No
// question with the question icon. When nobody can answer a box (a start-up check, an
// off-screen run), the text goes to the error stream instead and questions get No, the
// answer that changes nothing.

#include "base/UserMessages.h"

#include <QPointer>
#include <QWidget>

#include <string>

namespace kanavo {

class QtMessages final : public UserMessages {
public:
    enum class Mode { Interactive, Unattended };
    explicit QtMessages(Mode mode = Mode::Interactive) : m_mode(mode) {}

    void showMessage(const std::string& text) override;
    bool askYesNo(const std::string& text) override;

    // A window kept above all others (the splash) that a box would open under, where the
    // person could not see it: it closes before the first box opens.
    void closeBeforeBoxes(QWidget* window) { m_covering = window; }

private:
    void uncover();

    Mode m_mode;
    QPointer<QWidget> m_covering;
};

} // namespace kanavo
