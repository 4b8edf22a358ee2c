/*
 * Tests the TTarnList widget: painting, hover tracking, the hint popup, mouse signals, sorting and
 * per-row storage. Each test gets a new list from init, with a fixed clock at noon and a font of
 * text height 13. The helpers make solid-colour image strips, unsmoothed fonts and long texts,
 * send synthetic mouse events and search grabbed images for exact colours, so checks on colour and
 * position rest on exact pixels. Rows are added through addRow, which writes a row's times and
 * image index before appending its text. Data-driven slots read their rows from the matching _data
 * tables.
 */
#include "TarnList.h"
#include "ImageList.h"
#include "TarnHint.h"

#include "base/FixedClock.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDir>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace kanavo;

namespace {

// Every row time and clock value falls on one fixed day, so only the hours and minutes decide
// whether a row is old, current or future.
TDateTime at(int hours, int minutes) {
    return encodeDate(2026, 12, 11) + encodeTime(hours, minutes);
}

// A font whose text height is exactly `height` pixels, drawn without smoothing so that
// text pixels carry exactly the colour they were drawn in.
QFont fontOfHeight(int height) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleStrategy(QFont::NoAntialias);
    // Tries pixel sizes 4 to 39 and returns the first whose metrics height matches exactly; sizes
    // often skip heights, so an exact pixel size cannot be computed directly.
    for (int pixels = 4; pixels < 40; ++pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).height() == height) {
            return font;
        }
    }
    // An empty font comes back when no size matches; init's QVERIFY2 on the height then stops the
    // test.
    return {};
}

// A strip of `count` solid squares of the given size, image i in colour (i, 100, 100).
QPixmap strip(int width, int height, int count) {
    QPixmap pixmap(width * count, height);
    QPainter painter(&pixmap);
    for (int i = 0; i < count; ++i) {
        // The red channel carries the image number, so a test can tell which image index was
        // painted by looking for colour (i, 100, 100), for example (3, 100, 100) for image 3.
        painter.fillRect(i * width, 0, width, height, QColor(i, 100, 100));
    }
    return pixmap;
}

// Records the rectangles of the paint events a widget receives.
class PaintRecorder : public QObject {
public:
    // The recorder filters the widget's events from its construction on; it sees only paints that
    // happen after it is installed.
    explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
    QList<QRect> rects;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            rects.append(static_cast<QPaintEvent*>(event)->rect());
        }
        // Returning false lets the widget still handle and draw the paint event; the recorder only
        // observes.
        return false;
    }
};

// Sends the move straight to the widget with no button held, so hover handling runs without moving
// the real cursor.
void moveMouse(QWidget& widget, int x, int y) {
    QMouseEvent move(QEvent::MouseMove, QPointF(x, y), widget.mapToGlobal(QPointF(x, y)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
}

void sendButton(QWidget& widget, QEvent::Type type, Qt::MouseButton button, QPoint at) {
    // Only a press reports the button as held; a release reports no buttons, as real clicks do.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    // The Shift modifier is always sent, so mouseButtons can check that modifiers pass through the
    // signals unchanged.
    QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), button, held, Qt::ShiftModifier);
    QApplication::sendEvent(&widget, &event);
}

// A text of plain words that needs `wraps` times `width` pixels on one line.
QString longText(const QFont& font, double wraps, int width) {
    QString text;
    // Words are added until the one-line advance reaches wraps times width; for example, wraps 2.5
    // and width 201 stop at the first length of at least 502.5 pixels.
    while (QFontMetrics(font).horizontalAdvance(text) < wraps * width) {
        text += QStringLiteral("слово ");
    }
    // Trimming drops the trailing space left by the last word.
    return text.trimmed();
}

bool hasColour(const QImage& image, const QRect& area, const QColor& colour) {
    // Both loops include the bottom and right edges of the area and stop at the first pixel whose
    // RGB matches; alpha is ignored.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y).rgb() == colour.rgb()) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

class TarnListTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void autoSizeRowHeight_data();
    void autoSizeRowHeight();
    void autoSizeControlHeight_data();
    void autoSizeControlHeight();
    void timeColoursFollowTheClock();
    void firstFutureIndexSkipsTheHoveredRow();
    void hoverHighlightsOnlyExistingRows();
    void hintSize_data();
    void hintSize();
    void fullPaintRedoesTheHint();
    void hintStaysUnderThePointer();
    void hintStaysOnScreen_data();
    void hintStaysOnScreen();
    void mouseButtons_data();
    void mouseButtons();
    void popupMenuSeesTheHoveredRow();
    void sortByTime_data();
    void sortByTime();
    void rowWritesRepaintOnlyTheirRow();
    void writesPastTheCapacityAreIgnored();

private:
    // Defaults leave the row with zero start and end times and image index -1.
    void addRow(const QString& text, TDateTime start = 0, TDateTime end = 0, int image4 = -1);
    int textHeight() const { return QFontMetrics(m_list->font()).height(); }

    // The list reads the time through the pointer given in init, so a test moves time by changing
    // value and grabbing again.
    FixedClock m_clock;
    // Recreated by init before every test, so no list state carries over between tests.
    std::unique_ptr<TTarnList> m_list;
};

void TarnListTest::init() {
    // Noon is the reference time that all the colour and first-future checks are built around.
    m_clock.value = at(12, 0);
    m_list = std::make_unique<TTarnList>();
    m_list->setFont(fontOfHeight(13));
    // Pixel positions throughout assume text height 13, so the test stops if no font gives it.
    QVERIFY2(QFontMetrics(m_list->font()).height() == 13, "no font of text height 13");
    m_list->setClock(&m_clock);
    // Several tests derive the wrap width 300 - 91 - 8 from this 300-pixel width.
    m_list->resize(300, 100);
}

void TarnListTest::addRow(const QString& text, TDateTime start, TDateTime end, int image4) {
    // The new row's index is the current line count, so its times and image are set first and the
    // appended text then makes the row part of the list.
    const int index = static_cast<int>(m_list->Lines4().size());
    m_list->setStartTime(index, start);
    m_list->setEndTime(index, end);
    m_list->setImageIndex4(index, image4);
    m_list->Lines4().append(text);
}

void TarnListTest::autoSizeRowHeight_data() {
    QTest::addColumn<int>("imageHeight");
    QTest::addColumn<int>("itemHeight");
    // The expected row height is the image height plus 2, or 17 for the 13-pixel font when no
    // images are set.
    QTest::newRow("images 20 high") << 20 << 22;
    QTest::newRow("images 32 high") << 32 << 34;
    QTest::newRow("no images") << 0 << 17;
}

void TarnListTest::autoSizeRowHeight() {
    QFETCH(int, imageHeight);
    QFETCH(int, itemHeight);
    ImageList images;
    if (imageHeight > 0) {
        // A strip of three square images of the row's height.
        images = ImageList(strip(imageHeight, imageHeight, 3), imageHeight);
        // Images are set only when the row has a height, so the "no images" row sizes from the
        // text alone.
        m_list->setImages4(&images);
    }
    m_list->setAutoSize(true);
    addRow(QStringLiteral("Новости"));
    // Auto sizing is applied while painting, so the sizes are compared after a grab.
    m_list->grab();
    QCOMPARE(m_list->ItemHeight(), itemHeight);
    // With auto size on, both time columns widen to the width of six digits.
    const int digits = QFontMetrics(m_list->font()).horizontalAdvance(QStringLiteral("999999"));
    QCOMPARE(m_list->Col2Width(), digits);
    QCOMPARE(m_list->Col3Width(), digits);
}

void TarnListTest::autoSizeControlHeight_data() {
    QTest::addColumn<int>("minHeight");
    QTest::addColumn<int>("heightBefore");
    QTest::addColumn<int>("heightAfter");
    // 223 is ten rows of 22 plus 3; with no minimum the list is sized to its rows whether it
    // started shorter or taller.
    QTest::newRow("rows decide") << 0 << 100 << 223;
    QTest::newRow("rows decide, shrinking") << 0 << 400 << 223;
    QTest::newRow("minimum raises") << 300 << 100 << 300;
    QTest::newRow("minimum equal to rows raises") << 223 << 100 << 223;
    // A minimum raises a shorter list but does not shrink a taller one: 400 stays 400 when the
    // minimum is 300.
    QTest::newRow("minimum leaves a taller list") << 300 << 400 << 400;
}

void TarnListTest::autoSizeControlHeight() {
    QFETCH(int, minHeight);
    QFETCH(int, heightBefore);
    QFETCH(int, heightAfter);
    const ImageList images(strip(20, 20, 3), 20);
    m_list->setImages4(&images);
    m_list->setAutoSize(true);
    m_list->setMinHeight(minHeight);
    // The height is set before the rows exist, so the final height comes from the paint after the
    // rows are added.
    m_list->resize(300, heightBefore);
    for (int i = 0; i < 10; ++i) {
        addRow(QStringLiteral("Строка %1").arg(i));
    }
    m_list->grab();
    QCOMPARE(m_list->ItemHeight(), 22);
    QCOMPARE(m_list->height(), heightAfter);
}

void TarnListTest::timeColoursFollowTheClock() {
    const QColor old(200, 0, 0), current(0, 160, 0), future(0, 0, 200), plain(120, 0, 120);
    m_list->setColorPerOld(old);
    m_list->setColorPerCurrent(current);
    m_list->setColorPerFuture(future);
    m_list->setFontColor(plain);
    // The rows are set up so that at noon row 0 has already ended, row 1 spans noon and row 2
    // starts later.
    addRow(QStringLiteral("Прошла"), at(9, 0), at(10, 0));
    addRow(QStringLiteral("Идёт"), at(11, 30), at(12, 30));
    addRow(QStringLiteral("Будет"), at(13, 0), at(14, 0));
    // With no times at all, the row is drawn in the plain font colour.
    addRow(QStringLiteral("Без времени"));
    // A start before noon with a zero end counts as old at noon.
    addRow(QStringLiteral("Без конца"), at(11, 0), 0);
    const int ih = m_list->ItemHeight();
    // The text area of a row: right of the three 30-pixel columns at x 91, 200 wide, from 2 pixels
    // below the row's top.
    auto rowText = [&](int row) { return QRect(91, row * ih + 2, 200, ih - 1); };

    struct Expect {
        int row;
        QColor colour;
    };
    const QImage noon = m_list->grab().toImage();
    for (const Expect& e :
         {Expect{0, old}, Expect{1, current}, Expect{2, future}, Expect{3, plain}, Expect{4, old}}) {
        QVERIFY2(hasColour(noon, rowText(e.row), e.colour), qPrintable(QString::number(e.row)));
    }
    // The current row shows only its own colour, not the old one as well.
    QVERIFY(!hasColour(noon, rowText(1), old));
    // Row 3 has no time: its time cells stay empty.
    QVERIFY(!hasColour(noon, QRect(31, 3 * ih + 2, 59, ih - 1), plain));

    // One second after row 1's end, the same row turns to the old colour.
    m_clock.value = at(12, 30) + encodeTime(0, 0, 1);
    QVERIFY(hasColour(m_list->grab().toImage(), rowText(1), old));
    // Exactly at the start the row is neither future nor on air: the font colour stays.
    m_clock.value = at(13, 0);
    QVERIFY(hasColour(m_list->grab().toImage(), rowText(2), plain));
}

void TarnListTest::firstFutureIndexSkipsTheHoveredRow() {
    for (int i = 0; i < 10; ++i) {
        // Rows 0 to 4 start from 6:00 to 10:00 and end before noon; rows 5 to 9 start from 18:00
        // on.
        const TDateTime start = i < 5 ? at(6 + i, 0) : at(13 + i, 0);
        addRow(QStringLiteral("Передача %1").arg(i), start, start + encodeTime(0, 50));
    }
    // FirstFutureIndex is -1 before any paint, because painting works it out.
    QCOMPARE(m_list->FirstFutureIndex(), -1);
    m_list->grab();
    QCOMPARE(m_list->FirstFutureIndex(), 5);
    const int ih = m_list->ItemHeight();
    // The pointer is put at the middle of row 5, the first future row.
    moveMouse(*m_list, 50, 5 * ih + 2 + ih / 2);
    QCOMPARE(m_list->GetItemIndex(), 5);
    m_list->grab();
    // With the first future row hovered, the next paint reports the row after it.
    QCOMPARE(m_list->FirstFutureIndex(), 6);
}

void TarnListTest::hoverHighlightsOnlyExistingRows() {
    const QColor back(255, 255, 0);
    m_list->setColorSelBack(back);
    addRow(QStringLiteral("Первая"));
    // A row with empty text, which hover must skip.
    addRow(QString());
    addRow(QStringLiteral("Третья"));
    const int ih = m_list->ItemHeight();

    // y 0 is still inside row 0.
    moveMouse(*m_list, 50, 0);
    QCOMPARE(m_list->GetItemIndex(), 0);
    const QImage image = m_list->grab().toImage();
    // Only the hovered row takes the selection background; row 2 stays unhighlighted.
    QVERIFY(hasColour(image, QRect(91, 2, 200, ih - 1), back));
    QVERIFY(!hasColour(image, QRect(91, 2 * ih + 2, 200, ih - 1), back));

    // Hovering a row with empty text leaves no row hovered.
    moveMouse(*m_list, 50, ih + 5); // the empty row
    QCOMPARE(m_list->GetItemIndex(), -1);
    moveMouse(*m_list, 50, 10 * ih); // below the last row
    QCOMPARE(m_list->GetItemIndex(), -1);
    // With no row hovered, no pixel of the list shows the selection background.
    QVERIFY(!hasColour(m_list->grab().toImage(), m_list->rect(), back));

    // An empty row elsewhere in the list leaves the hovered row hovered.
    moveMouse(*m_list, 50, 2 * ih + 5);
    // Painting a list that has an empty row elsewhere leaves row 2 hovered.
    m_list->grab();
    QCOMPARE(m_list->GetItemIndex(), 2);
    // A Leave event clears the hover.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(m_list.get(), &leave);
    QCOMPARE(m_list->GetItemIndex(), -1);
}

void TarnListTest::hintSize_data() {
    QTest::addColumn<bool>("oneLine");
    QTest::addColumn<int>("listWidth");
    QTest::addColumn<double>("wraps");
    QTest::addColumn<double>("wordShare"); // a word's width in wrap widths; 0: short words
    // Expected hint height in text lines, with 0 meaning no hint opens.
    QTest::addColumn<int>("lines");        // 0: no hint
    // 2.5 wrap widths of short words need three lines.
    QTest::newRow("wrapped, 2.5 wrap widths") << false << 300 << 2.5 << 0.0 << 3;
    QTest::newRow("one line") << true << 300 << 2.5 << 0.0 << 1;
    // Half a wrap width fits in the row itself, so no hint opens.
    QTest::newRow("text that fits") << false << 300 << 0.5 << 0.0 << 0;
    // By the formula used below, a 99-pixel list leaves 99 - 91 - 8 = 0 pixels to wrap into, and
    // no hint opens.
    QTest::newRow("no room to wrap") << false << 99 << 1.0 << 0.0 << 0;
    // Under two wrap widths of text, but no two of its words share a line.
    QTest::newRow("long words wrap early") << false << 300 << 1.7 << 0.6 << 3;
}

void TarnListTest::hintSize() {
    QFETCH(bool, oneLine);
    QFETCH(int, listWidth);
    QFETCH(double, wraps);
    QFETCH(double, wordShare);
    QFETCH(int, lines);
    m_list->setShowHint(true);
    m_list->setShowHintLine(oneLine);
    m_list->resize(listWidth, 100);
    const int left = 90 + 1;         // three 30-pixel columns, no images
    const int wrap = 300 - left - 8; // the wrap width of a 300-pixel list
    const QFontMetrics metrics(m_list->font());
    QString word = QStringLiteral("слово");
    // The word is padded with 'x' until its advance reaches wordShare times the wrap width; a
    // share of 0 keeps the plain word.
    while (metrics.horizontalAdvance(word) < wordShare * wrap) {
        word += QLatin1Char('x');
    }
    QString text;
    // The trailing space is kept, and the hint's text must match it exactly.
    while (metrics.horizontalAdvance(text) < wraps * wrap) {
        text += word + QLatin1Char(' ');
    }
    addRow(QStringLiteral("Короткая"));
    addRow(text);
    const int ih = m_list->ItemHeight();
    // The pointer is put on row 1, the row with the long text.
    moveMouse(*m_list, 50, ih + 5);
    QCOMPARE(m_list->GetItemIndex(), 1);
    const TarnHint* hint = m_list->HintWindow();
    // Rows that expect no hint stop here after checking that none opened.
    if (lines == 0) {
        QVERIFY(hint == nullptr);
        return;
    }
    QVERIFY(hint != nullptr);
    QCOMPARE(hint->text(), text);
    // The hint holds exactly its lines of text, for example 3 times 13 = 39 pixels.
    QCOMPARE(hint->geometry().height(), lines * textHeight());
    // A one-line hint is its text's width plus 8; a wrapped hint is the wrap width plus 8, for
    // example 201 + 8 = 209.
    QCOMPARE(hint->geometry().width(), (oneLine ? metrics.horizontalAdvance(text) : wrap) + 8);
    // The hint lies at the left edge of the text column, one pixel above row 1's top plus half the
    // row height the text leaves free; with a row 17 high that is 16 + (17 - 13) / 2 = 18.
    const QPoint origin = m_list->mapToGlobal(QPoint(left, ih - 1 + (ih - textHeight()) / 2));
    QCOMPARE(hint->geometry().topLeft(), origin);

    moveMouse(*m_list, 50, 5); // a row that fits closes it
    QVERIFY(m_list->HintWindow() == nullptr);
}

void TarnListTest::fullPaintRedoesTheHint() {
    m_list->setShowHint(true);
    QString text;
    // Builds 2.5 wrap widths of the 300-pixel list's 201-pixel wrap width, which needs three
    // lines.
    while (QFontMetrics(m_list->font()).horizontalAdvance(text) < 2.5 * (300 - 91 - 8)) {
        text += QStringLiteral("слово ");
    }
    addRow(QStringLiteral("Короткая"));
    addRow(text);
    moveMouse(*m_list, 50, m_list->ItemHeight() + 5);
    const TarnHint* first = m_list->HintWindow();
    QVERIFY(first != nullptr);
    // The hint is three lines high, as in hintSize.
    QCOMPARE(first->height(), 3 * textHeight());

    // Repainting the same list keeps the popup that is already right.
    m_list->grab();
    // The same hint object stays after the repaint, so a hint that is still right is not rebuilt.
    QVERIFY(m_list->HintWindow() == first);

    // ShowHintLine is only stored; the next full paint shows the hint on one line.
    m_list->setShowHintLine(true);
    QCOMPARE(m_list->HintWindow()->height(), 3 * textHeight());
    m_list->grab();
    QVERIFY(m_list->HintWindow() != nullptr);
    // After the full paint the hint is rebuilt as a single line.
    QCOMPARE(m_list->HintWindow()->height(), textHeight());

    // A row height taken from the images moves the hint with its row.
    const ImageList images(strip(32, 32, 2), 32);
    // 32-pixel images with auto size give a 34-pixel row, which moves the hovered row's text and
    // so the hint.
    m_list->setImages4(&images);
    m_list->setAutoSize(true);
    m_list->grab();
    QCOMPARE(m_list->ItemHeight(), 34);
    // AutoSize also widened the time columns to six digits.
    const int digits = QFontMetrics(m_list->font()).horizontalAdvance(QStringLiteral("999999"));
    // Left edge of the text: the first 30-pixel column, two six-digit time columns, the 32-pixel
    // image with one pixel of margin on each side, plus 1.
    const int left = 30 + 2 * digits + 32 + 2 * 1 + 1; // columns, image, its margins
    // The same vertical formula as in hintSize, now with a 34-pixel row.
    const QPoint origin = m_list->mapToGlobal(QPoint(left, 34 - 1 + (34 - textHeight()) / 2));
    QVERIFY(m_list->HintWindow() != nullptr);
    QCOMPARE(m_list->HintWindow()->geometry().topLeft(), origin);
}

void TarnListTest::hintStaysUnderThePointer() {
    // Also run on an X server without a window manager, where the pointer really moves.
    QWidget window;
    // A real window near the top left of the primary screen's available area, so that
    // QCursor::setPos moves a real pointer over the list.
    window.setGeometry(QRect(QGuiApplication::primaryScreen()->availableGeometry().topLeft() + QPoint(40, 40),
                             QSize(340, 200)));
    m_list->setParent(&window);
    // Reparenting the list back to no parent before the window is destroyed keeps the window from
    // deleting the list that m_list also owns; the guard is declared after the window, so it runs
    // first.
    const auto giveBack = qScopeGuard([this] { m_list->setParent(nullptr); });
    m_list->setGeometry(10, 10, 300, 150);
    m_list->show();
    m_list->setShowHint(true);
    const QString first = longText(m_list->font(), 2.5, 300 - 91 - 8);
    // The second text is longer than the first, so the two rows' hints can be told apart by their
    // text.
    const QString second = first + QStringLiteral(" и ещё");
    addRow(QStringLiteral("Короткая"));
    addRow(first);
    addRow(second);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy exits(m_list.get(), &TTarnList::OnMouseExit);
    QSignalSpy clicks(m_list.get(), &TTarnList::OnClick);
    const int ih = m_list->ItemHeight();
    // A point in the text column at the middle of a row, plus 1, in global coordinates.
    const auto onText = [this, ih](int row) {
        return m_list->mapToGlobal(QPoint(200, row * ih + ih / 2 + 1));
    };

    // The hint opens over the text, under the pointer, and stays.
    QCursor::setPos(onText(1));
    // Real pointer moves arrive through the event loop, so the checks retry until they hold.
    QTRY_COMPARE(m_list->GetItemIndex(), 1);
    QTRY_VERIFY(m_list->HintWindow() != nullptr && m_list->HintWindow()->isVisible());
    QVERIFY(m_list->HintWindow()->geometry().contains(QCursor::pos()));
    QTest::qWait(200);              // whatever the window system makes of a window opening under the pointer
    QEvent crossing(QEvent::Leave); // what a window system that gives the hint the pointer sends
    QApplication::sendEvent(m_list.get(), &crossing);
    // While the hint holds the pointer, a Leave neither closes the hint, nor clears the hover, nor
    // emits OnMouseExit.
    QVERIFY(m_list->HintWindow() != nullptr && m_list->HintWindow()->isVisible());
    QCOMPARE(m_list->HintWindow()->text(), first);
    QCOMPARE(m_list->GetItemIndex(), 1);
    QCOMPARE(exits.size(), 0);

    // On to the next row's text, which the hint covers: that row and its hint.
    QCursor::setPos(onText(2));
    QTRY_COMPARE(m_list->GetItemIndex(), 2);
    // Moving onto row 2, which lies under the hint, replaces the hint with row 2's text.
    QTRY_VERIFY(m_list->HintWindow() != nullptr && m_list->HintWindow()->text() == second);

    // Where the hint has the mouse, moves and clicks reach the list as if the hint were
    // not there.
    QPointer<const TarnHint> hint(m_list->HintWindow());
    // HintWindow gives a const pointer; sending events to the hint needs a non-const one.
    auto* hintWidget = const_cast<TarnHint*>(hint.data());
    // The point over row 1's text, in the hint's own coordinates.
    const QPoint onHint = hintWidget->mapFromGlobal(onText(1));
    QMouseEvent move(QEvent::MouseMove, QPointF(onHint), QPointF(onText(1)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // A move over the hint is passed on to the list, which then hovers row 1.
    QApplication::sendEvent(hintWidget, &move);
    QCOMPARE(m_list->GetItemIndex(), 1);
    // The hint is read again because changing the hovered row can replace the hint window; the
    // QPointer turns null if the old one was deleted.
    hint = m_list->HintWindow();
    hintWidget = const_cast<TarnHint*>(hint.data());
    QVERIFY(hintWidget != nullptr);
    // A press and then a release, both on the hint over row 1.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent button(type, QPointF(hintWidget->mapFromGlobal(onText(1))), QPointF(onText(1)),
                           Qt::LeftButton, type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                           Qt::NoModifier);
        QApplication::sendEvent(hintWidget, &button);
    }
    // The press and release on the hint make exactly one click on the list.
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(m_list->GetItemIndex(), 1);

    // Off the list, the hint closes and the row is no longer hovered.
    QCursor::setPos(window.mapToGlobal(QPoint(330, 190)) + QPoint(200, 200));
    // Gives the window system time to deliver the move away from the list.
    QTest::qWait(100);
    QEvent left(QEvent::Leave); // the window system's, where it has not come already
    QApplication::sendEvent(m_list.get(), &left);
    // Leaving the list closes the hint and clears the hover.
    QVERIFY(m_list->HintWindow() == nullptr);
    QCOMPARE(m_list->GetItemIndex(), -1);
    // At least one exit is emitted; a Leave from the window system may add another.
    QVERIFY(exits.size() >= 1);
}

void TarnListTest::hintStaysOnScreen_data() {
    QTest::addColumn<QString>("place"); // where the list lies on the screen
    QTest::addColumn<bool>("oneLine");
    QTest::addColumn<double>("wraps");
    // 2.5 wrap widths in a list placed so that it runs past the right edge.
    QTest::newRow("at the right edge") << QStringLiteral("right") << false << 2.5;
    // Six wrap widths of text near the bottom edge, so the hint must open upward or shift to fit.
    QTest::newRow("at the bottom") << QStringLiteral("bottom") << false << 6.0;
    // One line of twelve wrap widths.
    QTest::newRow("one line wider than the screen") << QStringLiteral("left") << true << 12.0;
}

void TarnListTest::hintStaysOnScreen() {
    QFETCH(QString, place);
    QFETCH(bool, oneLine);
    QFETCH(double, wraps);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    m_list->setShowHint(true);
    m_list->setShowHintLine(oneLine);
    // The wrap width of the 300-pixel list: 300 - 91 - 8 = 201.
    const int wrap = 300 - 91 - 8;
    // Row 1's text is on screen; the list reaches past the right or the bottom edge.
    QPoint at = screen.topLeft();
    if (place == QLatin1String("right")) {
        // The list's left edge is 200 pixels from the screen's right edge, so the 300-pixel list
        // reaches past it while row 1's text at x 91 to 150 stays on screen.
        at = QPoint(screen.right() - 200, screen.top() + 40);
    } else if (place == QLatin1String("bottom")) {
        // The list's top is two rows plus one pixel above the bottom edge, so row 1 is on screen
        // while the rest of the list reaches below.
        at = QPoint(screen.left() + 20, screen.bottom() - 2 * m_list->ItemHeight() - 1);
    }
    // The list has no parent here, so move places it on the screen.
    m_list->move(at);
    const QString text = longText(m_list->font(), wraps, wrap);
    addRow(QStringLiteral("Короткая"));
    addRow(text);
    // The pointer is put on row 1, which holds the long text.
    moveMouse(*m_list, 150, m_list->ItemHeight() + 5);
    const TarnHint* hint = m_list->HintWindow();
    QVERIFY(hint != nullptr);
    // The whole hint must lie inside the available area; the failure message gives the hint's
    // geometry and the screen's size.
    QVERIFY2(screen.contains(hint->geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4 off %5x%6")
                                                               .arg(hint->x())
                                                               .arg(hint->y())
                                                               .arg(hint->width())
                                                               .arg(hint->height())
                                                               .arg(screen.width())
                                                               .arg(screen.height())));
    // All of the text still has room: the hint wraps where it must and grows to fit.
    const QFontMetrics metrics(m_list->font());
    // The height word wrapping needs at the hint's actual text width, the hint width minus 8; the
    // hint must be at least that tall, so moving it does not cut text.
    const QRect needed = metrics.boundingRect(QRect(0, 0, hint->width() - 8, QWIDGETSIZE_MAX),
                                              Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    QVERIFY(hint->height() >= needed.height());
    // When the environment variable names a folder, pictures of the wrapped hints are saved for a
    // person to look at.
    if (const QByteArray dir = qgetenv("KANAVO_SCREENSHOT_DIR"); !dir.isEmpty() && !oneLine) {
        const_cast<TarnHint*>(hint)->grab().save(
            QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("tarnlist-hint-%1.png").arg(place)));
    }
}

void TarnListTest::mouseButtons_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("clicks");
    // Releasing at (50, 30), which is inside the 100-pixel-high list, completes a click.
    QTest::newRow("left click") << Qt::LeftButton << QPoint(50, 30) << 1;
    // Releasing far below the list gives no click, though OnMouseUp is still sent.
    QTest::newRow("left released outside") << Qt::LeftButton << QPoint(50, 500) << 0;
    // The right button gives the press and release signals but no click.
    QTest::newRow("right button") << Qt::RightButton << QPoint(50, 30) << 0;
}

void TarnListTest::mouseButtons() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, release);
    QFETCH(int, clicks);
    addRow(QStringLiteral("Первая"));
    addRow(QStringLiteral("Вторая"));
    const int ih = m_list->ItemHeight();
    // The press lands in row 1.
    const QPoint press(50, ih + 5);
    // Hovering first sets the row that the press handlers should read.
    moveMouse(*m_list, press.x(), press.y());
    // The form's handlers read the row under the mouse while the press is handled.
    int rowAtPress = -2;
    // -2 differs from the -1 for "no row", so a handler that never runs shows up in the
    // comparison.
    connect(m_list.get(), &TTarnList::OnMouseDown, this,
            [this, &rowAtPress] { rowAtPress = m_list->GetItemIndex(); });
    QSignalSpy downs(m_list.get(), &TTarnList::OnMouseDown);
    QSignalSpy ups(m_list.get(), &TTarnList::OnMouseUp);
    QSignalSpy clicked(m_list.get(), &TTarnList::OnClick);
    sendButton(*m_list, QEvent::MouseButtonPress, button, press);
    sendButton(*m_list, QEvent::MouseButtonRelease, button, release);
    QCOMPARE(rowAtPress, 1);
    QCOMPARE(downs.size(), 1);
    // OnMouseDown's arguments are the button, the modifiers and the position, in that order.
    QCOMPARE(downs.first().at(0).value<Qt::MouseButton>(), button);
    QCOMPARE(downs.first().at(1).value<Qt::KeyboardModifiers>(), Qt::KeyboardModifiers(Qt::ShiftModifier));
    QCOMPARE(downs.first().at(2).toPoint(), press);
    QCOMPARE(ups.size(), 1);
    // The release signal reports where the button was released, even outside the list.
    QCOMPARE(ups.first().at(2).toPoint(), release);
    QCOMPARE(clicked.size(), clicks);
}

void TarnListTest::popupMenuSeesTheHoveredRow() {
    addRow(QStringLiteral("Первая"));
    addRow(QStringLiteral("Вторая"));
    const QPoint at(50, m_list->ItemHeight() + 5);
    // With no menu set, the list leaves the context-menu event unaccepted, so it can pass on to
    // the parent.
    QContextMenuEvent withoutMenu(QContextMenuEvent::Mouse, at, m_list->mapToGlobal(at));
    QApplication::sendEvent(m_list.get(), &withoutMenu);
    QVERIFY(!withoutMenu.isAccepted());

    QMenu menu;
    menu.addAction(QStringLiteral("Удалить"));
    int rowWhenOpening = -2;
    // The hovered row is recorded as the menu is about to show, to check that opening the menu
    // does not clear it.
    connect(&menu, &QMenu::aboutToShow, this,
            [this, &rowWhenOpening] { rowWhenOpening = m_list->GetItemIndex(); });
    m_list->setPopupMenu(&menu);
    // The list is shown before the context-menu event, so the menu can open as a real popup.
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
    moveMouse(*m_list, at.x(), at.y());
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, m_list->mapToGlobal(at));
    QApplication::sendEvent(m_list.get(), &click);
    // With a menu set, the list accepts the event, opens the menu over row 1 and keeps row 1
    // hovered.
    QVERIFY(click.isAccepted());
    QCOMPARE(rowWhenOpening, 1);
    QVERIFY(menu.isVisible());
    // Closes the still-open popup before the next test.
    menu.close();
}

void TarnListTest::sortByTime_data() {
    QTest::addColumn<QList<int>>("startHours");
    // For example, start hours 12, 9 and 10 sort to rows 1, 2 and 0, and the order is {1, 2, 0}.
    QTest::addColumn<QList<int>>("order"); // original row at each position after the sort
    QTest::newRow("two rows") << QList<int>{12, 9} << QList<int>{1, 0};
    QTest::newRow("two rows in order") << QList<int>{9, 12} << QList<int>{0, 1};
    QTest::newRow("three rows") << QList<int>{12, 9, 10} << QList<int>{1, 2, 0};
    QTest::newRow("five rows") << QList<int>{14, 8, 20, 9, 10} << QList<int>{1, 3, 4, 0, 2};
}

void TarnListTest::sortByTime() {
    QFETCH(QList<int>, startHours);
    QFETCH(QList<int>, order);
    for (int i = 0; i < startHours.size(); ++i) {
        // Main image indices 40 + i and column-1 indices 20 + i differ, so a sort that mixes up
        // the two columns fails.
        addRow(QStringLiteral("main %1").arg(i), at(startHours[i], 0), at(startHours[i], 45), 40 + i);
        m_list->setImageIndex1(i, 20 + i);
        m_list->Lines1().append(QStringLiteral("col1 %1").arg(i));
    }
    m_list->SortByTime();
    // Every per-row value must move together with its row's start time.
    for (int position = 0; position < order.size(); ++position) {
        const int from = order[position];
        QCOMPARE(m_list->StartTime(position), at(startHours[from], 0));
        QCOMPARE(m_list->EndTime(position), at(startHours[from], 45));
        QCOMPARE(m_list->ImageIndex1(position), 20 + from);
        QCOMPARE(m_list->ImageIndex4(position), 40 + from);
        QCOMPARE(m_list->Lines4()[position], QStringLiteral("main %1").arg(from));
        QCOMPARE(m_list->Lines1()[position], QStringLiteral("col1 %1").arg(from));
    }
}

void TarnListTest::rowWritesRepaintOnlyTheirRow() {
    const ImageList images(strip(20, 20, 5), 20);
    m_list->setImages4(&images);
    for (int i = 0; i < 4; ++i) {
        // All four rows show image 1.
        addRow(QStringLiteral("Строка %1").arg(i), 0, 0, 1);
    }
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
    // The recorder is installed after exposure; the wait and clear drop any paints still pending
    // from showing the list.
    PaintRecorder paints(m_list.get());
    QTest::qWait(50);
    paints.rects.clear();

    // Writing the value a row already has, image 1 and start 0, leads to no repaint.
    m_list->setImageIndex4(2, 1);
    m_list->setStartTime(2, 0);
    QTest::qWait(50);
    QCOMPARE(paints.rects.size(), 0);

    m_list->setImageIndex4(2, 3);
    QTRY_COMPARE(paints.rects.size(), 1);
    // A real change repaints only the rectangle of the changed row.
    QCOMPARE(paints.rects.first(), m_list->rowRect(2));
    const QImage image = m_list->grab().toImage();
    const int ih = m_list->ItemHeight();
    // The image area of row 2 now shows image 3's colour and no longer image 1's.
    QVERIFY(hasColour(image, QRect(91, 2 * ih + 2, 24, ih - 1), QColor(3, 100, 100)));
    QVERIFY(!hasColour(image, QRect(91, 2 * ih + 2, 24, ih - 1), QColor(1, 100, 100)));

    paints.rects.clear();
    // A column width change repaints the whole widget rather than one row.
    m_list->setCol1Width(40);
    QTRY_COMPARE(paints.rects.size(), 1);
    QCOMPARE(paints.rects.first(), m_list->rect());
}

void TarnListTest::writesPastTheCapacityAreIgnored() {
    // Writes at index kCapacity or at -1 are dropped.
    m_list->setImageIndex1(TTarnList::kCapacity, 3);
    m_list->setStartTime(TTarnList::kCapacity, at(10, 0));
    m_list->setImageIndex4(-1, 3);
    // Reads past the capacity give the empty values: -1 for an image index and 0 for a time.
    QCOMPARE(m_list->ImageIndex1(TTarnList::kCapacity), -1);
    QCOMPARE(m_list->StartTime(TTarnList::kCapacity), 0.0);
    // The last index inside the capacity still stores values.
    m_list->setImageIndex4(TTarnList::kCapacity - 1, 2);
    QCOMPARE(m_list->ImageIndex4(TTarnList::kCapacity - 1), 2);

    // More lines than rows: the row past the capacity has no place to be painted from.
    QStringList lines;
    // kCapacity + 1 lines, one more than there are rows.
    for (int i = 0; i <= TTarnList::kCapacity; ++i) {
        lines.append(QStringLiteral("Строка"));
    }
    m_list->setLines4(lines);
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
    PaintRecorder paints(m_list.get());
    QTest::qWait(50);
    paints.rects.clear();
    // Drawing the row past the capacity leads to no paint at all.
    m_list->DrawItem(TTarnList::kCapacity);
    QTest::qWait(50);
    QCOMPARE(paints.rects.size(), 0);
}

QTEST_MAIN(TarnListTest)
#include "TarnListTest.moc"
