/*
 * A custom-painted list of at most kCapacity rows. Each row has a column-1 text with an optional
 * image, start and end time columns, and a main text with an optional image. Times and image
 * indexes live in m_rows and the texts in m_lines1 and m_lines4; a row exists only where its
 * m_lines4 text is non-empty. Per-row setters call DrawItem, which queues the row in m_pendingRows
 * so paintEvent can redraw only those rows; any other exposure goes through fullPaint, which also
 * sizes the widget. The row under the mouse is painted in selection colours, and when its text
 * overflows it gets a TarnHint popup, which closeHint disposes of later.
 */
#include "TarnList.h"

#include "ImageList.h"
#include "SystemClock.h"
#include "TarnHint.h"
#include "views/GapSort.h"
#include "views/Listing.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <utility>

namespace kanavo {

namespace {

// "hh:mm" of a date-time's time of day, rounded to the millisecond and then cut to the
// minute like every other time text of the program.
QString timeText(TDateTime value) {
    if (!std::isfinite(value)) {
        return {};
    }
    // Only the fraction of the day counts. For example 0.75 gives 64800000 ms, which is minute
    // 1080, shown as "18:00". A fraction that rounds up to a whole day wraps back to 00:00, and a
    // negative value uses the magnitude of its fraction.
    long long ms = std::llround(std::fabs(value - std::trunc(value)) * 86400000.0);
    if (ms >= 86400000LL) {
        ms -= 86400000LL;
    }
    const int minute = static_cast<int>(ms / 60000);
    return QString::asprintf("%02d:%02d", minute / 60, minute % 60);
}

// The height `text` needs in `metrics` wrapped at `width`: at least as many lines as its
// width suggests, more where breaking at blanks needs them, so that no word is cut off.
int wrappedHeight(const QFontMetrics& metrics, const QString& text, int width) {
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, width, QWIDGETSIZE_MAX),
                                               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    // The estimate is whole lines of the text's full advance: 250 pixels at width 100 gives 3
    // lines. A deeper word-wrapped box replaces it. The division needs width > 0; ShowItemHint
    // only calls this with a positive width.
    return std::max((metrics.horizontalAdvance(text) / width + 1) * metrics.height(), wrapped.height());
}

// The part of the screen at `at` (or else the widget's screen) that windows may use.
QRect screenArea(const QWidget& widget, QPoint at) {
    const QScreen* display = QGuiApplication::screenAt(at);
    if (display == nullptr) {
        display = widget.screen();
    }
    return display != nullptr ? display->availableGeometry() : QRect();
}

// `area` moved as little as it takes to lie within `screen`.
QRect keptOn(const QRect& screen, QRect area) {
    // The left edge is clamped to the range from screen.left() to screen.right()+1-width. For an
    // area wider than the screen, max is applied last, so the screen's left edge wins, and the
    // same holds for the top.
    area.moveLeft(std::max(screen.left(), std::min(area.left(), screen.right() + 1 - area.width())));
    area.moveTop(std::max(screen.top(), std::min(area.top(), screen.bottom() + 1 - area.height())));
    return area;
}

} // namespace

TTarnList::TTarnList(QWidget* parent)
    : QWidget(parent), m_rows(std::make_unique<std::array<Row, kCapacity>>()),
      m_clock(&SystemClock::instance()), m_colorHint(palette().color(QPalette::ToolTipBase)) {
    setAutoFillBackground(true);
    setMouseTracking(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
}

TTarnList::~TTarnList() = default;

void TTarnList::setClock(const Clock* clock) {
    // Null resets to the system clock, so m_clock is never null; paintRow reads it without a
    // check.
    m_clock = clock != nullptr ? clock : &SystemClock::instance();
}

void TTarnList::setIntProperty(int& field, int value) {
    // An equal value returns early, so setting a property to what it already holds schedules no
    // repaint.
    if (field == value) {
        return;
    }
    field = value;
    update();
}

void TTarnList::setMinWidth(int value) {
    setIntProperty(m_minWidth, value);
}
void TTarnList::setMinHeight(int value) {
    setIntProperty(m_minHeight, value);
}
void TTarnList::setItemHeight(int value) {
    setIntProperty(m_itemHeight, value);
}
void TTarnList::setCol1Width(int value) {
    setIntProperty(m_col1Width, value);
}
void TTarnList::setCol2Width(int value) {
    setIntProperty(m_col2Width, value);
}
void TTarnList::setCol3Width(int value) {
    setIntProperty(m_col3Width, value);
}

void TTarnList::setGridLines(bool value) {
    if (m_gridLines == value) {
        return;
    }
    m_gridLines = value;
    update();
}

void TTarnList::setColorSeparator(const QColor& value) {
    m_colorSeparator = value;
    update();
}
void TTarnList::setColorPerOld(const QColor& value) {
    m_colorPerOld = value;
    update();
}
void TTarnList::setColorPerCurrent(const QColor& value) {
    m_colorPerCurrent = value;
    update();
}
void TTarnList::setColorPerFuture(const QColor& value) {
    m_colorPerFuture = value;
    update();
}
void TTarnList::setImages1(const ImageList* value) {
    m_images1 = value;
    update();
}
void TTarnList::setImages4(const ImageList* value) {
    m_images4 = value;
    update();
}

QColor TTarnList::Color() const {
    return palette().color(QPalette::Window);
}

void TTarnList::setColor(const QColor& value) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, value);
    setPalette(colours);
}

QColor TTarnList::FontColor() const {
    return palette().color(QPalette::WindowText);
}

void TTarnList::setFontColor(const QColor& value) {
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, value);
    setPalette(colours);
}

void TTarnList::setLines1(const QStringList& value) {
    m_lines1 = value;
    update();
}

void TTarnList::setLines4(const QStringList& value) {
    m_lines4 = value;
    update();
}

int TTarnList::ImageIndex1(int index) const {
    // An index out of range reads as -1 here, and as 0 in the time getters below.
    return index >= 0 && index < kCapacity ? (*m_rows)[index].imageIndex1 : -1;
}
int TTarnList::ImageIndex4(int index) const {
    return index >= 0 && index < kCapacity ? (*m_rows)[index].imageIndex4 : -1;
}
TDateTime TTarnList::StartTime(int index) const {
    return index >= 0 && index < kCapacity ? (*m_rows)[index].startTime : 0;
}
TDateTime TTarnList::EndTime(int index) const {
    return index >= 0 && index < kCapacity ? (*m_rows)[index].endTime : 0;
}

void TTarnList::setImageIndex1(int index, int value) {
    // Out-of-range indexes and unchanged values return without repainting; otherwise only that row
    // is redrawn through DrawItem.
    if (index < 0 || index >= kCapacity || (*m_rows)[index].imageIndex1 == value) {
        return;
    }
    (*m_rows)[index].imageIndex1 = value;
    DrawItem(index);
}

void TTarnList::setImageIndex4(int index, int value) {
    if (index < 0 || index >= kCapacity || (*m_rows)[index].imageIndex4 == value) {
        return;
    }
    (*m_rows)[index].imageIndex4 = value;
    DrawItem(index);
}

void TTarnList::setStartTime(int index, TDateTime value) {
    if (index < 0 || index >= kCapacity || (*m_rows)[index].startTime == value) {
        return;
    }
    (*m_rows)[index].startTime = value;
    DrawItem(index);
}

void TTarnList::setEndTime(int index, TDateTime value) {
    if (index < 0 || index >= kCapacity || (*m_rows)[index].endTime == value) {
        return;
    }
    (*m_rows)[index].endTime = value;
    DrawItem(index);
}

int TTarnList::Col1TextWidth(const QString& text) const {
    int width = fontMetrics().horizontalAdvance(text);
    if (m_images1 != nullptr) {
        // The image cell takes its width plus twice its vertical margin, and that sum equals
        // itemHeight + width - height. Both are added to the text width.
        width += m_itemHeight + m_images1->width() - m_images1->height();
    }
    return width;
}

void TTarnList::swapRows(int a, int b) {
    std::swap((*m_rows)[a], (*m_rows)[b]);
    m_lines4.swapItemsAt(a, b);
    // A missing column-1 line reads as empty, so it may swap with a present one.
    const int high = std::max(a, b);
    if (high < m_lines1.size()) {
        m_lines1.swapItemsAt(a, b);
    } else if (std::min(a, b) < m_lines1.size()) {
        while (m_lines1.size() <= high) {
            m_lines1.append(QString());
        }
        m_lines1.swapItemsAt(a, b);
    }
}

void TTarnList::SortByTime() {
    // Only rows that have a main-text line take part, capped at kCapacity. Each swap moves times,
    // images and both texts together through swapRows.
    gapSortByStartTime(
        static_cast<int>(std::min<qsizetype>(m_lines4.size(), kCapacity)),
        [this](int i) { return (*m_rows)[i].startTime; }, [this](int a, int b) { swapRows(a, b); });
}

bool TTarnList::rowExists(int index) const {
    return index >= 0 && index < kCapacity && index < m_lines4.size() && !m_lines4[index].isEmpty();
}

int TTarnList::paintWidth() const {
    return std::max(width(), m_minWidth);
}

int TTarnList::textHeight() const {
    return fontMetrics().height();
}

QRect TTarnList::rowRect(int index) const {
    // Row tops start 2 pixels down, and each row is one pixel shorter than the item height, which
    // leaves a line for the grid. With an item height of 20, row 3 spans y 62 to 80.
    return QRect(0, index * m_itemHeight + 2, paintWidth(), std::max(m_itemHeight - 1, 0));
}

void TTarnList::DrawItem(int index) {
    if (!rowExists(index)) {
        // Only the hovered row stops being hovered; another empty row says nothing
        // about what is under the mouse.
        if (index == m_hoverIndex) {
            m_hoverIndex = -1;
            closeHint();
        }
        return;
    }
    // With an item height of 1 or less the row rectangle would be empty, so nothing is queued or
    // repainted.
    if (m_itemHeight > 1) {
        m_pendingRows.insert(index);
        update(rowRect(index));
    }
    if (m_showHint && index == m_hoverIndex) {
        showHintIfLong(index);
    }
}

void TTarnList::closeHint() {
    // Deleted later: the hint may be the one handing on the mouse event that closes it.
    if (m_hint != nullptr) {
        m_hint->hide();
        // release() gives up ownership before deleteLater, so the unique_ptr does not delete the
        // popup at once while it may still be handling the event.
        m_hint.release()->deleteLater();
    }
}

bool TTarnList::pointerOnHint() const {
    if (m_hint == nullptr || !m_hint->isVisible()) {
        return false;
    }
    const QPoint pointer = QCursor::pos();
    // Both tests are needed: the pointer must be inside the popup and also over a visible part of
    // this list, not over the part of the hint that hangs past it.
    return m_hint->geometry().contains(pointer) && visibleRegion().contains(mapFromGlobal(pointer));
}

int TTarnList::mainTextLeft() const {
    const int start = m_col1Width + m_col2Width + m_col3Width;
    if (m_images4 == nullptr) {
        return start + 1;
    }
    // The image is centred vertically in the row, and the same margin is used on both sides
    // horizontally.
    const int margin = (m_itemHeight - m_images4->height()) / 2;
    return start + m_images4->width() + 2 * margin + 1;
}

void TTarnList::showHintIfLong(int index) {
    const QString& text = m_lines4[index];
    const int left = mainTextLeft();
    const int width = paintWidth();
    // The hint is placed at the main text's left edge, one pixel above the row's top. Its wrap
    // width leaves 8 pixels for the popup's 4-pixel margins on each side.
    if (fontMetrics().horizontalAdvance(text) + left > width) {
        ShowItemHint(left, index * m_itemHeight - 1, text, width - left - 8);
    } else {
        closeHint();
    }
}

void TTarnList::ShowItemHint(int x, int y, const QString& text, int wrapWidth) {
    // Only a very narrow list leaves no room to wrap in; it gets no hint.
    if (wrapWidth <= 0) {
        closeHint();
        return;
    }
    const QFontMetrics metrics(font());
    const int lineHeight = metrics.height();
    const QPoint origin = mapToGlobal(QPoint(x, y + (m_itemHeight - lineHeight) / 2));
    const QRect screen = screenArea(*this, origin);
    // When m_showHintLine is set, the hint is one unwrapped line as wide as the text; otherwise it
    // wraps at the room to the list's right edge.
    bool wrap = !m_showHintLine;
    int width = wrap ? wrapWidth : metrics.horizontalAdvance(text);
    // Nothing of the hint may lie off the screen: one wider than the screen wraps at it.
    if (screen.isValid() && width + 8 > screen.width() && screen.width() > 8) {
        width = screen.width() - 8;
        wrap = true;
    }
    const int height = wrap ? wrappedHeight(metrics, text, width) : lineHeight;
    const QRect wanted(origin, QSize(width + 8, height));
    const QRect area = screen.isValid() ? keptOn(screen, wanted) : wanted;
    // A hint that already shows exactly this stays: a full paint re-shows the hovered
    // row's hint, and replacing the popup would expose the list and paint it again.
    if (m_hint != nullptr && m_hint->isVisible() && m_hint->text() == text &&
        m_hint->color() == m_colorHint && m_hint->geometry() == area && m_hint->font() == font()) {
        return;
    }
    closeHint();
    m_hint = std::make_unique<TarnHint>(this);
    m_hint->setFont(font());
    m_hint->showText(text, m_colorHint, area);
}

void TTarnList::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    m_paintArea = event->rect();
    // Only rows is true when every part of the region to paint is covered by queued rows. Any
    // other exposure, such as an uncovered or resized area, falls back to a full paint. The queue
    // is cleared either way.
    bool rowsOnly = !m_pendingRows.empty();
    if (rowsOnly) {
        QRegion rows;
        for (int index : m_pendingRows) {
            rows += rowRect(index);
        }
        rowsOnly = (event->region() - rows).isEmpty();
    }
    if (rowsOnly) {
        for (int index : m_pendingRows) {
            painter.setClipRect(rowRect(index));
            // The column lines are drawn over the full height but clipped to this row, so a row
            // repaint restores its pieces of the separators.
            paintVerticalLines(painter, std::max(height(), m_minHeight));
            paintRow(painter, index);
        }
    } else {
        fullPaint(painter);
    }
    m_pendingRows.clear();
}

void TTarnList::applyAutoSize() {
    const QFontMetrics metrics(font());
    const int count = static_cast<int>(std::min<qsizetype>(m_lines4.size(), kCapacity));
    if (m_autoSize) {
        // Stored directly, not through the setters: sizing repaints nothing itself.
        int itemHeight = metrics.height() + 4;
        if (m_images1 != nullptr && itemHeight < m_images1->height() + 2) {
            itemHeight = m_images1->height() + 2;
        }
        if (m_images4 != nullptr && itemHeight < m_images4->height() + 2) {
            itemHeight = m_images4->height() + 2;
        }
        m_itemHeight = itemHeight;
        const long long needed = static_cast<long long>(count) * itemHeight + 3;
        if (needed > m_minHeight) {
            resize(width(), static_cast<int>(std::min<long long>(needed, QWIDGETSIZE_MAX)));
        }
        // A time column that is shown is resized to fit six digits; a zero width keeps the column
        // hidden.
        if (m_col2Width != 0) {
            m_col2Width = metrics.horizontalAdvance(QStringLiteral("999999"));
        }
        if (m_col3Width != 0) {
            m_col3Width = metrics.horizontalAdvance(QStringLiteral("999999"));
        }
    }
    if (width() < m_minWidth || height() < m_minHeight) {
        resize(std::max(width(), m_minWidth), std::max(height(), m_minHeight));
    }
}

void TTarnList::fullPaint(QPainter& painter) {
    // Reset so that paintRow records the first future row of this pass only.
    m_firstFutureIndex = -1;
    painter.setFont(font());
    const int count = static_cast<int>(std::min<qsizetype>(m_lines4.size(), kCapacity));
    applyAutoSize();
    const int fullWidth = paintWidth();
    const int fullHeight = std::max(height(), m_minHeight);
    // A zero or negative item height would break the grid division and the row layout, so only the
    // column lines are drawn.
    if (m_itemHeight <= 0) {
        paintVerticalLines(painter, fullHeight);
        return;
    }
    if (m_gridLines) {
        painter.setPen(m_colorSeparator);
        for (int k = 0; k <= fullHeight / m_itemHeight; ++k) {
            // Grid lines fall at k times the item height plus 1, one pixel above each row's top at
            // k times the item height plus 2.
            const int y = k * m_itemHeight + 1;
            painter.drawLine(0, y, fullWidth - 1, y);
        }
    }
    paintVerticalLines(painter, fullHeight);
    for (int index = 0; index < count; ++index) {
        paintRow(painter, index);
        // Every row is drawn again, so the hovered row's hint follows a changed row
        // height, font or width.
        if (m_showHint && index == m_hoverIndex && rowExists(index)) {
            showHintIfLong(index);
        }
    }
}

void TTarnList::paintVerticalLines(QPainter& painter, int height) const {
    painter.setPen(m_colorSeparator);
    // The x positions are cumulative column edges; a zero-width column draws no line, so two
    // hidden columns do not stack separators.
    const int xs[] = {m_col1Width, m_col1Width + m_col2Width, m_col1Width + m_col2Width + m_col3Width};
    const int widths[] = {m_col1Width, m_col2Width, m_col3Width};
    for (int k = 0; k < 3; ++k) {
        if (widths[k] != 0) {
            painter.drawLine(xs[k], 0, xs[k], height - 1);
        }
    }
}

void TTarnList::paintCell(QPainter& painter, const QRect& cell, const QColor& brush, int textX, int textY,
                          const QString& text) const {
    painter.save();
    // The clip is intersected with any existing clip, such as a row clip from paintEvent, so text
    // longer than its cell is cut at the cell edge. The save and restore keep the clip from
    // reaching the next cell.
    painter.setClipRect(cell, Qt::IntersectClip);
    painter.fillRect(cell, brush);
    painter.drawText(QPoint(textX, textY + painter.fontMetrics().ascent()), text);
    painter.restore();
}

void TTarnList::paintRow(QPainter& painter, int index) {
    if (!rowExists(index)) {
        if (index == m_hoverIndex) {
            m_hoverIndex = -1;
            closeHint();
        }
        return;
    }
    const Row& row = (*m_rows)[index];
    QColor brush = Color();
    QColor textColour = FontColor();
    // The hover colours take priority. Time-based colours apply only while the start column is
    // shown, and RowTime::Plain keeps the list's own colours.
    if (index == m_hoverIndex) {
        brush = m_colorSelBack;
        textColour = m_colorSelect;
    } else if (m_col2Width != 0) {
        switch (rowTime(row.startTime, row.endTime, m_clock->now())) {
        case RowTime::Past:
            textColour = m_colorPerOld;
            break;
        case RowTime::OnAir:
            textColour = m_colorPerCurrent;
            break;
        case RowTime::Future:
            textColour = m_colorPerFuture;
            if (m_firstFutureIndex == -1) {
                m_firstFutureIndex = index;
            }
            break;
        case RowTime::Plain:
            break;
        }
    }
    const int ih = m_itemHeight;
    const int top = index * ih + 2;
    // This test comes after the colour choice, so a row outside the painted area still counts
    // toward m_firstFutureIndex.
    if (!m_paintArea.intersects(QRect(0, top, paintWidth(), ih - 1))) {
        return;
    }
    painter.setFont(font());
    painter.setPen(textColour);
    const QFontMetrics metrics(font());
    // The text is centred in the item height plus 2 pixels of offset. With an item height of 20
    // and a font height of 14, row 0's text top is 0 + 3 + 2 = 5.
    const int textY = index * ih + (ih - metrics.height()) / 2 + 1 + 1;
    const QString col1 = index < m_lines1.size() ? m_lines1[index] : QString();
    // A start time of 0 blanks both the start and the end text, whatever the end time holds.
    const QString start = row.startTime != 0 ? timeText(row.startTime) : QString();
    const QString end = row.startTime != 0 ? timeText(row.endTime) : QString();
    const int c1 = m_col1Width;
    const int c2 = m_col2Width;
    const int c3 = m_col3Width;
    const int s = c1 + c2 + c3;
    const int bandHeight = ih - 1;

    if (c1 != 0) {
        const QRect cell(0, top, c1, bandHeight);
        if (m_images1 != nullptr) {
            const int margin = (ih - m_images1->height()) / 2;
            paintCell(painter, cell, brush, 2 * margin + m_images1->width() + 4, textY, col1);
            painter.save();
            painter.setClipRect(cell, Qt::IntersectClip);
            m_images1->draw(painter, margin, index * ih + margin + 2, row.imageIndex1);
            painter.restore();
        } else {
            paintCell(painter, cell, brush, 4, textY, col1);
        }
    }
    if (c2 != 0) {
        // Each time text is centred horizontally in its column; the cell starts one pixel right of
        // the separator.
        paintCell(painter, QRect(c1 + 1, top, c2 - 1, bandHeight), brush,
                  c1 + (c2 - metrics.horizontalAdvance(start)) / 2, textY, start);
    }
    if (c3 != 0) {
        paintCell(painter, QRect(c1 + c2 + 1, top, c3 - 1, bandHeight), brush,
                  c1 + c2 + (c3 - metrics.horizontalAdvance(end)) / 2, textY, end);
    }
    const QRect cell(s + 1, top, paintWidth() - s - 1, bandHeight);
    if (m_images4 != nullptr) {
        const int margin = (ih - m_images4->height()) / 2;
        paintCell(painter, cell, brush, s + 2 * margin + m_images4->width() + 4, textY, m_lines4[index]);
        painter.save();
        painter.setClipRect(cell, Qt::IntersectClip);
        m_images4->draw(painter, s + 1 + margin, index * ih + margin + 2, row.imageIndex4);
        painter.restore();
    } else {
        paintCell(painter, cell, brush, s + 4, textY, m_lines4[index]);
    }
}

void TTarnList::mouseMoveEvent(QMouseEvent* event) {
    const int y = static_cast<int>(event->position().y());
    // Truncation toward zero: y = 0 and y = 1 are row 0.
    const int index = m_itemHeight > 0 ? (y - 2) / m_itemHeight : -1;
    // Pointing below the last row gives an index with no row. DrawItem then finds it equal to the
    // new hover index, sets it back to -1 and closes the hint.
    if (index != m_hoverIndex) {
        const int old = m_hoverIndex;
        m_hoverIndex = index;
        if (old != -1) {
            DrawItem(old);
        }
        DrawItem(index);
    }
    emit OnMouseMove(event->modifiers(), event->position().toPoint());
    event->accept();
}

void TTarnList::mousePressEvent(QMouseEvent* event) {
    emit OnMouseDown(event->button(), event->modifiers(), event->position().toPoint());
    event->accept();
}

void TTarnList::mouseReleaseEvent(QMouseEvent* event) {
    // The QPointer is what lets the code detect after emitting OnClick that the list was deleted,
    // so no member is touched afterwards.
    const QPointer<TTarnList> self(this);
    const QPoint position = event->position().toPoint();
    // OnClick fires only for a left-button release inside the widget; OnMouseUp follows for every
    // release.
    if (event->button() == Qt::LeftButton && rect().contains(position)) {
        emit OnClick();
        // A click handler may delete the list.
        if (self.isNull()) {
            return;
        }
    }
    emit OnMouseUp(event->button(), event->modifiers(), position);
    event->accept();
}

QMenu* TTarnList::PopupMenu() const {
    return m_popupMenu;
}

void TTarnList::setPopupMenu(QMenu* value) {
    m_popupMenu = value;
}

void TTarnList::contextMenuEvent(QContextMenuEvent* event) {
    // With no menu the event is ignored, so Qt passes it on to the parent widget.
    if (m_popupMenu.isNull()) {
        event->ignore();
        return;
    }
    m_popupMenu->popup(event->globalPos());
    event->accept();
}

void TTarnList::enterEvent(QEnterEvent* event) {
    emit OnMouseEnter();
    QWidget::enterEvent(event);
}

void TTarnList::leaveEvent(QEvent* event) {
    // Some window systems give the pointer to a hint that opens under it: the pointer is
    // still on the row, whose hint stays.
    if (pointerOnHint()) {
        QWidget::leaveEvent(event);
        return;
    }
    // Leaving the list clears the hover and repaints the old row in its normal or time colours.
    closeHint();
    const int old = m_hoverIndex;
    m_hoverIndex = -1;
    if (old != -1) {
        DrawItem(old);
    }
    emit OnMouseExit();
    QWidget::leaveEvent(event);
}

} // namespace kanavo
