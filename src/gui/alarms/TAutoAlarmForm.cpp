/*
 * Builds the auto-alarm keyword dialog and keeps its widgets a mirror of an AutoAlarmKeywords
 * model. Each user event (typing, picking a row, Add, Delete, Replace, the checkbox) goes to the
 * model first, and then mirror() rewrites the list, the edit, the buttons and the full-list
 * message from the model's state. The m_mirroring flag is set only while mirror() runs, so the
 * signals raised by mirror's own setText and setCurrentRow are not fed back into the model. edit()
 * is the entry point: it loads the settings, runs the dialog modally, stores them on OK and clears
 * the model afterwards.
 */
#include "TAutoAlarmForm.h"

#include "GuiText.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kanavo {

TAutoAlarmForm::TAutoAlarmForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Автоматическое оповещение"));
    setObjectName(QStringLiteral("AutoAlarmForm"));
    auto* column = new QVBoxLayout(this);
    auto* label =
        new QLabel(QStringLiteral("ВНИМАНИЕ! Передачи будут помечаться, если в названии передачи, будут "
                                  "встречены введенные Вами слова. Слова должны разделяться между собой "
                                  "одним пробелом."),
                   this);
    label->setWordWrap(true);
    column->addWidget(label);
    m_box = new QListWidget(this);
    m_box->setObjectName(QStringLiteral("AutoAlarmBox"));
    column->addWidget(m_box, 1);
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("AutoAlarmEdit"));
    column->addWidget(m_edit);
    // The message is built once with the capacity number. mirror shows it only while the model
    // reports the list full, and copies its text into the Add button's tooltip.
    m_full = new QLabel(QStringLiteral("Список заполнен: в нём не больше %1 строк. Чтобы добавить новую, "
                                       "удалите ненужную.")
                            .arg(AutoAlarmCapacity),
                        this);
    m_full->setObjectName(QStringLiteral("LabelFull"));
    m_full->setWordWrap(true);
    m_full->setStyleSheet(QStringLiteral("color: #a00000;"));
    m_full->hide();
    column->addWidget(m_full);
    auto* editing = new QHBoxLayout;
    m_delete = new QPushButton(QStringLiteral("Удалить"), this);
    m_replace = new QPushButton(QStringLiteral("Заменить"), this);
    m_add = new QPushButton(QStringLiteral("Добавить"), this);
    m_delete->setObjectName(QStringLiteral("ButtonDel"));
    m_replace->setObjectName(QStringLiteral("ButtonRep"));
    m_add->setObjectName(QStringLiteral("ButtonAdd"));
    // With autoDefault off, none of these buttons becomes the default when it has focus, so Enter
    // does not press whichever button has focus.
    for (QPushButton* button : {m_delete, m_replace, m_add}) {
        button->setAutoDefault(false);
        editing->addWidget(button);
    }
    column->addLayout(editing);
    m_always = new QCheckBox(QStringLiteral("Применять автоматическое оповещение всегда"), this);
    m_always->setObjectName(QStringLiteral("AutoAlarmCheck"));
    column->addWidget(m_always);
    auto* closing = new QHBoxLayout;
    closing->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("ОК"), this);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    ok->setObjectName(QStringLiteral("ButtonOK"));
    cancel->setObjectName(QStringLiteral("ButtonCancel"));
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    closing->addWidget(ok);
    closing->addWidget(cancel);
    column->addLayout(closing);
    setFixedSize(420, 360);

    // Each keystroke updates the model's edit text. mirror then refreshes the button states and
    // the full-list message from it.
    connect(m_edit, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!m_mirroring) {
            m_keywords.setEditText(toCp(text));
            mirror();
        }
    });
    // A row picked by the user becomes the model's selection. mirror then shows whatever edit text
    // and button states the model now has.
    connect(m_box, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_mirroring) {
            m_keywords.select(row);
            mirror();
        }
    });
    connect(m_add, &QPushButton::clicked, this, [this] {
        m_keywords.add();
        mirror();
    });
    // Enter in the edit adds its text, as "Добавить" does; it never closes the dialog.
    connect(m_edit, &QLineEdit::returnPressed, this, [this] {
        m_keywords.add();
        mirror();
    });
    connect(m_delete, &QPushButton::clicked, this, [this] {
        m_keywords.remove();
        mirror();
    });
    connect(m_replace, &QPushButton::clicked, this, [this] {
        m_keywords.replace();
        mirror();
    });
    connect(m_always, &QCheckBox::toggled, this, [this](bool on) { m_keywords.setApplyAlways(on); });
    connect(ok, &QPushButton::clicked, this, [this] {
        // A keyword typed but not added is taken, not dropped; with no room for it the
        // dialog stays open on the full-list message.
        if (m_keywords.addPendingEdit() == AutoAlarmKeywords::PendingEdit::ListFull) {
            mirror();
            m_edit->setFocus();
            return;
        }
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

TAutoAlarmForm::~TAutoAlarmForm() = default;

bool TAutoAlarmForm::edit(Settings& settings) {
    // The model is loaded and shown before exec, which blocks until OK or Cancel ends the dialog.
    m_keywords.load(settings);
    mirror();
    const bool accepted = exec() == QDialog::Accepted;
    if (accepted) {
        m_keywords.store(settings);
    }
    // The model is cleared after every run, on OK and Cancel alike. This leaves nothing of this
    // run in the dialog, which AlarmCommands creates once and reuses.
    m_keywords.clear();
    mirror();
    return accepted;
}

void TAutoAlarmForm::mirror() {
    // The flag is set before any widget changes, so the handlers above ignore the signals those
    // changes raise. It is cleared only at the end.
    m_mirroring = true;
    const auto& lines = m_keywords.lines();
    // The list is rebuilt only when its length differs. With an equal count each item's text is
    // overwritten in place: after Replace changes one line of five, the five items stay and only
    // their texts change.
    if (m_box->count() != static_cast<int>(lines.size())) {
        m_box->clear();
        for (const std::string& line : lines) {
            m_box->addItem(fromCp(line));
        }
    } else {
        for (int i = 0; i < m_box->count(); ++i) {
            m_box->item(i)->setText(fromCp(lines[static_cast<std::size_t>(i)]));
        }
    }
    m_box->setCurrentRow(m_keywords.selected());
    const QString edit = fromCp(m_keywords.editText());
    // The text is set only when it differs, so setText does not move the cursor while the user is
    // typing.
    if (m_edit->text() != edit) {
        m_edit->setText(edit);
    }
    m_always->setChecked(m_keywords.applyAlways());
    m_add->setEnabled(m_keywords.addEnabled());
    m_replace->setEnabled(m_keywords.replaceEnabled());
    m_delete->setEnabled(m_keywords.deleteEnabled());
    m_full->setVisible(m_keywords.full());
    m_add->setToolTip(m_keywords.full() ? m_full->text() : QString());
    m_mirroring = false;
}

} // namespace kanavo
