#pragma once
// The borderless popup that shows a list row's whole text when it does not fit. It opens
// over the row's text, so under the pointer: it asks to let the mouse through, and where
// the window system gives it the mouse all the same, it hands every move, click and wheel
// turn on to the list below, which therefore keeps its row and its hint.

#include <QColor>
#include <QString>
#include <QWidget>

namespace kanavo {

class TarnHint : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY(TarnHint)

public:
    // `owner` is the list that the mouse is handed on to.
    explicit TarnHint(QWidget* owner);

    // Shows `text` on `color` in the screen rectangle `area`.
    void showText(const QString& text, const QColor& color, const QRect& area);
    const QString& text() const { return m_text; }
    const QColor& color() const { return m_color; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_owner;
    QString m_text;
    QColor m_color;
};

} // namespace kanavo
