/*
 * Implements the desktop message boxes over CP1251 texts: each box first closes the covering
 * window, then runs modally over the active window. In unattended mode the text goes to stderr
 * with the caption as prefix, and nothing is shown.
 */
#include "QtMessages.h"

#include "base/Cp1251.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QString>

#include <cstdio>

namespace kanavo {
namespace {

QString caption() {
    return QStringLiteral("Канаво");
}

QString fromCp1251(const std::string& text) {
    return QString::fromStdString(cp1251::toUtf8(text));
}

void writeUnattended(const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", caption().toUtf8().constData(), cp1251::toUtf8(text).c_str());
    std::fflush(stderr);
}

} // namespace

void QtMessages::uncover() {
    if (m_covering) {
        // Cleared after closing, so only the first box closes it; the QPointer also turns null by
        // itself if the window is destroyed elsewhere.
        m_covering->close();
        m_covering = nullptr;
    }
}

void QtMessages::showMessage(const std::string& text) {
    if (m_mode == Mode::Unattended) {
        writeUnattended(text);
        return;
    }
    uncover();
    QMessageBox box(QMessageBox::NoIcon, caption(), fromCp1251(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

bool QtMessages::askYesNo(const std::string& text) {
    if (m_mode == Mode::Unattended) {
        writeUnattended(text);
        // Nobody can answer, so the answer is No.
        return false;
    }
    uncover();
    QMessageBox box(QMessageBox::Question, caption(), fromCp1251(text), QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Нет"));
    box.setDefaultButton(QMessageBox::Yes);
    // Any result other than Yes counts as No.
    return box.exec() == QMessageBox::Yes;
}

} // namespace kanavo
