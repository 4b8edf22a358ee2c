#pragma once
// PanelSearch: "Поиск:", the field SearchText, the button Search ("Искать") and the two
// view buttons SearchCan and SearchDay, whose captions follow the view on show.

#include "appearance/SkinMetrics.h"
#include "tarnpanel.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kanavo {

class ScrollDriver;
struct WindowSkin;

class SearchPanel : public TTarnScinPanel {
    Q_OBJECT
    Q_DISABLE_COPY(SearchPanel)

public:
    explicit SearchPanel(ScrollDriver& driver, QWidget* parent = nullptr);
    ~SearchPanel() override;

    void setCaptions(const QString& channelWeek, const QString& allChannelsDay);
    // The border around the panel, and the gaps between its parts from the right.
    void applySkin(const WindowSkin& skin);

signals:
    void searchTextChanged(const QString& text);
    // Enter in the field.
    void searchTextEntered();
    void searchClicked();
    void channelWeekClicked();
    void allChannelsDayClicked();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    ScrollDriver& m_driver;
    QLabel* m_label;
    QLineEdit* m_text;      // SearchText
    QPushButton* m_search;  // Search
    QPushButton* m_channel; // SearchCan
    QPushButton* m_day;     // SearchDay
};

} // namespace kanavo
