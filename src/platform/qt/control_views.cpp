/*
 * Shows the core's controls as Qt widgets, with the core holding the real state. sync() carries
 * state from the core to the widget, and user actions go the other way as messages posted with the
 * view's handle, except that a mouse selection in an edit is written straight into the core's
 * TEdit. Where a widget's change signals are connected to postInput, sync() blocks them, or else
 * showing the core's state would come back as input. makeControlView picks the view class by
 * window kind, and the static casts in each sync() rely on that choice.
 */
#include "platform/qt/control_views.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QVBoxLayout>
#include <cstdlib>

#include "platform/core/button.h"
#include "platform/core/combo_box.h"
#include "platform/core/edit.h"
#include "platform/core/list_box.h"
#include "platform/core/progress_bar.h"
#include "platform/core/resources.h"
#include "platform/core/static_text.h"
#include "platform/qt/pictures.h"

namespace platform::qt {

namespace {

// Runs fn with the widget's signals blocked, so that showing the core's state
// is not mistaken for the user's input.
template <class W, class Fn>
void quietly(W* widget, Fn fn) {
    bool was = widget->blockSignals(true);
    fn();
    // Puts back the earlier setting instead of plain false, so a call made while signals were
    // already blocked does not unblock them too soon.
    widget->blockSignals(was);
}

// Refills the list only when it differs, because clearing it would lose the scroll position and
// the items even when nothing changed. Callers must have the signals blocked, since clearing and
// adding can move the current row.
void syncItems(QListWidget* list, const std::vector<std::string>& items) {
    // Comparing the counts first keeps items[i] in range in the loop.
    bool same = list->count() == static_cast<int>(items.size());
    for (int i = 0; same && i < list->count(); ++i)
        same = list->item(i)->text() == QString::fromStdString(items[i]);
    if (same) return;
    list->clear();
    for (const std::string& item : items) list->addItem(QString::fromStdString(item));
}

// The same for a combo box. Adding to an empty QComboBox can make the first item current, so the
// caller sets the index after this and not before.
void syncItems(QComboBox* combo, const std::vector<std::string>& items) {
    bool same = combo->count() == static_cast<int>(items.size());
    for (int i = 0; same && i < combo->count(); ++i)
        same = combo->itemText(i) == QString::fromStdString(items[i]);
    if (same) return;
    combo->clear();
    for (const std::string& item : items) combo->addItem(QString::fromStdString(item));
}

// The caret and selection the user set with the mouse, given to the core's edit.
void selectInCore(WindowHandle handle, int qtStart, int qtEnd, bool multiLine) {
    // The cast gives null both for a handle without a window and for a window that is not an edit;
    // the selection is then dropped.
    auto* edit = dynamic_cast<TEdit*>(WindowFromHandle(handle));
    if (!edit) return;
    const std::string& text = edit->GetText();
    // Qt counts UTF-16 units and the core counts bytes, so the positions differ after a non-ASCII
    // letter. In multi-line text the carriage returns are also missing on Qt's side: in "a\r\nb"
    // the b is at Qt position 2 but at byte 3.
    edit->SetSelection(bytePosition(text, qtStart, multiLine),
                       bytePosition(text, qtEnd, multiLine));
}

// ---- edits

// Edits show the core's text; nothing may change it behind the core's back
// (Qt's own context menu, drops, middle-button paste, input methods).
void keepEditToTheCore(QWidget* edit) {
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setAcceptDrops(false);
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
}

// Single-line edit. The styles are read once, in the constructor; sync() brings over only the text
// and the selection.
class LineEditView : public QLineEdit, public View {
  public:
    LineEditView(const TEdit& edit, QWidget* parent) : QLineEdit(parent) {
        if (edit.HasStyle(style::Password)) setEchoMode(QLineEdit::Password);
        setReadOnly(edit.HasStyle(style::ReadOnly));
        setFrame(true);
        // With dragging enabled, a press on selected text would start a drag instead of placing
        // the caret.
        setDragEnabled(false);
        // Has to come after setEchoMode and setReadOnly, because both set the input method
        // attribute again themselves.
        keepEditToTheCore(this);
    }
    QWidget* widget() override { return this; }
    void sync(const TWindow& window, WindowChange what) override {
        if (what != WindowChange::Text && what != WindowChange::Content) return;
        auto& edit = static_cast<const TEdit&>(window);
        const std::string& text = edit.GetText();
        QString shown = QString::fromStdString(text);
        // setText moves the caret to the end and drops the selection and the undo history, so it
        // is skipped for equal text, and the core's selection is applied after it.
        if (this->text() != shown) setText(shown);
        int start = 0, end = 0;
        edit.GetSelection(start, end);
        // For "añb" with b selected, the core's bytes 3 to 4 become Qt positions 2 to 3, since ñ
        // takes two bytes but one unit.
        int qs = qtPosition(text, start, false), qe = qtPosition(text, end, false);
        // setSelection takes a start and a length, here qe - qs; an empty selection is shown by
        // placing the caret instead.
        if (qs == qe)
            setCursorPosition(qs);
        else
            setSelection(qs, qe - qs);
    }

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::MiddleButton) return;
        QLineEdit::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Where the platform has a mouse selection, Qt pastes it on the release of the middle
        // button, so dropping the press alone would not be enough.
        if (event->button() == Qt::MiddleButton) return;
        QLineEdit::mouseReleaseEvent(event);
        // Without a selection selectionStart() gives -1, so the caret position serves as both
        // ends. Qt's handler has run by now and the selection is final.
        int start = hasSelectedText() ? selectionStart() : cursorPosition();
        int end = hasSelectedText() ? selectionEnd() : cursorPosition();
        selectInCore(viewHandle(this), start, end, false);
    }
};

// Multi-line edit. It follows the same scheme as LineEditView, but its text is shown without
// carriage returns, so positions are converted with the multi-line flag set.
class MultiLineEditView : public QPlainTextEdit, public View {
  public:
    MultiLineEditView(const TEdit& edit, QWidget* parent) : QPlainTextEdit(parent) {
        setReadOnly(edit.HasStyle(style::ReadOnly));
        // An edit that scrolls sideways keeps long lines whole; the others wrap at the widget's
        // width.
        setLineWrapMode(edit.HasStyle(style::AutoHScroll) ? QPlainTextEdit::NoWrap
                                                          : QPlainTextEdit::WidgetWidth);
        setVerticalScrollBarPolicy(edit.HasStyle(style::VScroll) ? Qt::ScrollBarAsNeeded
                                                                 : Qt::ScrollBarAlwaysOff);
        keepEditToTheCore(this);
        // Mouse, drop and context menu events of a scroll area arrive at its viewport, so the
        // viewport needs the same settings as the edit.
        keepEditToTheCore(viewport());
    }
    QWidget* widget() override { return this; }
    void sync(const TWindow& window, WindowChange what) override {
        if (what != WindowChange::Text && what != WindowChange::Content) return;
        auto& edit = static_cast<const TEdit&>(window);
        const std::string& text = edit.GetText();
        QString shown = QString::fromStdString(text);
        // toPlainText() separates lines with a bare line feed. If the carriage returns stayed in,
        // the comparison below would fail at every sync and the text would be set again each time,
        // losing the scroll position.
        shown.remove(QChar('\r'));
        if (toPlainText() != shown) setPlainText(shown);
        int start = 0, end = 0;
        edit.GetSelection(start, end);
        QTextCursor cursor = textCursor();
        // The first call puts down the anchor and the second moves only the caret, so the range
        // from start to end is selected, or nothing when they are equal.
        cursor.setPosition(qtPosition(text, start, true));
        cursor.setPosition(qtPosition(text, end, true), QTextCursor::KeepAnchor);
        setTextCursor(cursor);
        ensureCursorVisible();
    }

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::MiddleButton) return;
        QPlainTextEdit::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::MiddleButton) return;
        QPlainTextEdit::mouseReleaseEvent(event);
        // No test for an empty selection is needed here: QTextCursor then returns the caret
        // position for both ends.
        QTextCursor cursor = textCursor();
        selectInCore(viewHandle(this), cursor.selectionStart(), cursor.selectionEnd(), true);
    }
};

// ---- lists

class ListBoxView : public QListWidget, public View {
  public:
    explicit ListBoxView(QWidget* parent) : QListWidget(parent) {
        setSelectionMode(QAbstractItemView::SingleSelection);
        // Fires for the mouse and the keyboard alike. Changes made by sync() do not get here,
        // because it blocks the signals.
        connect(this, &QListWidget::currentRowChanged, this,
                [this](int row) { postInput(MsgType::SelectItem, viewHandle(this), row); });
        // The second click of a double click is a click too: Qt gives it
        // as the double click alone when the row under it is the one the
        // first click pressed, also when the first click's selection has
        // refilled the list meanwhile (Find Directory moving up a level).
        connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
            // The selection is posted first, so that the row is already chosen in the core when
            // the double click is handled.
            postInput(MsgType::SelectItem, viewHandle(this), row(item));
            postInput(MsgType::DoubleClick, viewHandle(this), row(item));
        });
    }
    QWidget* widget() override { return this; }
    void sync(const TWindow& window, WindowChange what) override {
        if (what != WindowChange::Content && what != WindowChange::Text) return;
        auto& list = static_cast<const TListBox&>(window);
        quietly(this, [&] {
            // The items come before the row, since the core's index refers to the new list.
            syncItems(this, list.Items());
            setCurrentRow(list.GetSelIndex());
            // Qt keeps the current row and the selected rows apart, so the highlight is cleared
            // explicitly when the core has no selection.
            if (list.GetSelIndex() < 0) clearSelection();
        });
    }
};

class ComboBoxView : public QComboBox, public View {
  public:
    ComboBoxView(const TComboBox& combo, QWidget* parent) : QComboBox(parent) {
        // Only the DropDown type has an edit field; a drop-down list stays read-only, and the
        // simple type has its own view below. This must precede the use of lineEdit(), which is
        // null until the box is editable.
        setEditable(combo.GetType() == TComboBox::Type::DropDown);
        // Otherwise Enter in the edit field would add the typed text to the items, which belong to
        // the core.
        setInsertPolicy(QComboBox::NoInsert);
        setMaxVisibleItems(12);
        if (lineEdit()) keepEditToTheCore(lineEdit());
        // activated comes only from a choice by the user, and also when the item already shown is
        // chosen again, which currentIndexChanged would not report.
        connect(this, qOverload<int>(&QComboBox::activated), this,
                [this](int index) { postInput(MsgType::SelectItem, viewHandle(this), index); });
    }
    QWidget* widget() override { return this; }
    void sync(const TWindow& window, WindowChange what) override {
        if (what != WindowChange::Content && what != WindowChange::Text) return;
        auto& combo = static_cast<const TComboBox&>(window);
        quietly(this, [&] {
            // The order matters: the index refers to the new items, and setting it writes that
            // item's text into the edit field. The core's own text therefore goes in last, so
            // typed text that matches no item survives.
            syncItems(this, combo.Items());
            setCurrentIndex(combo.GetSelIndex());
            if (isEditable()) setEditText(QString::fromStdString(combo.GetText()));
        });
        // The program opens or closes the list.
        showingCore_ = true;
        // showPopup and hidePopup are the overrides below, reached from here as well as from the
        // user's actions; showingCore_ is true during these calls, so they post nothing. The
        // visibility tests keep an open list from being opened again at each sync.
        if (combo.IsDroppedDown() && !view()->isVisible()) showPopup();
        if (!combo.IsDroppedDown() && view()->isVisible()) hidePopup();
        showingCore_ = false;
    }
    // The user opens the list: a click on the box.
    void showPopup() override {
        QComboBox::showPopup();
        if (!showingCore_) postInput(MsgType::Click, viewHandle(this));
    }
    void hidePopup() override {
        QComboBox::hidePopup();
        // A close that the core ordered is not reported back to it. The queued call is tied to
        // this object, so Qt drops it if the view is deleted first.
        if (showingCore_) return;
        // After the choice that closed the list, as the program expects the
        // selection before the close-up.
        QMetaObject::invokeMethod(
            this, [this] { postInput(MsgType::CloseUp, viewHandle(this)); }, Qt::QueuedConnection);
    }

  private:
    // True only while sync() opens or closes the list, to tell the core's doing from the user's.
    bool showingCore_ = false;
};

// An edit field over an always-open list.
class SimpleComboView : public QWidget, public View {
  public:
    // The container is the view that owns the handle; the edit and the list are plain children
    // without handles of their own.
    explicit SimpleComboView(QWidget* parent) : QWidget(parent) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(1);
        edit_ = new QLineEdit(this);
        list_ = new QListWidget(this);
        keepEditToTheCore(edit_);
        // Focus given to the container goes on to the edit field, since the container itself takes
        // no typing.
        setFocusProxy(edit_);
        layout->addWidget(edit_);
        // The stretch of 1 gives the list all the height the edit field leaves.
        layout->addWidget(list_, 1);
        // The handle is looked up for the container and not for list_, which the core does not
        // know.
        connect(list_, &QListWidget::currentRowChanged, this,
                [this](int row) { postInput(MsgType::SelectItem, viewHandle(this), row); });
    }
    QWidget* widget() override { return this; }
    void sync(const TWindow& window, WindowChange what) override {
        if (what != WindowChange::Content && what != WindowChange::Text) return;
        auto& combo = static_cast<const TComboBox&>(window);
        // The signals to block are the list's, because the connection above listens to list_ and
        // not to the container.
        quietly(list_, [&] {
            syncItems(list_, combo.Items());
            list_->setCurrentRow(combo.GetSelIndex());
        });
        QString text = QString::fromStdString(combo.GetText());
        // No signal of the edit field is connected, so nothing needs blocking; equal text is left
        // alone to keep the caret where it is.
        if (edit_->text() != text) edit_->setText(text);
    }

  private:
    QLineEdit* edit_;
    QListWidget* list_;
};

// ---- buttons

class PushButtonView : public QPushButton, public View {
  public:
    PushButtonView(const TWindow& button, QWidget* parent) : QPushButton(parent) {
        // Inside a Qt dialog an auto-default button becomes the default when it gets the focus;
        // here the core's DefaultButton style alone decides.
        setAutoDefault(false);
        setDefault(button.HasStyle(style::DefaultButton));
        connect(this, &QPushButton::clicked, this,
                [this] { postInput(MsgType::Click, viewHandle(this)); });
    }
    QWidget* widget() override { return this; }
    void sync(const TWindow& window, WindowChange what) override {
        // The ampersand stays in the text, as Qt marks mnemonics the same way.
        if (what == WindowChange::Text) setText(QString::fromStdString(window.GetText()));
    }
};

// Any value other than BF_CHECKED and BF_GRAYED counts as unchecked.
Qt::CheckState checkStateOf(std::uint16_t state) {
    return state == BF_CHECKED  ? Qt::Checked
           : state == BF_GRAYED ? Qt::PartiallyChecked
                                : Qt::Unchecked;
}

// Check boxes and radio buttons share this view, with Base as the Qt class. A click on an
// unchecked box makes Qt check it; the handler posts Click and at once puts the old mark back, and
// the new mark appears when the core reports the change through sync().
template <class Base>
class CheckView : public Base, public View {
  public:
    explicit CheckView(QWidget* parent) : Base(parent) {
        // Qt emits clicked for the user's clicks and keys but not for setChecked or setCheckState,
        // so showing a state cannot post a Click.
        QObject::connect(this, &Base::clicked, this, [this] {
            postInput(MsgType::Click, viewHandle(this));
            // The core decides the new state; show the old one until it does.
            if (auto* box = dynamic_cast<TCheckBox*>(WindowFromHandle(viewHandle(this))))
                showCheck(box->GetCheck());
        });
    }
    QWidget* widget() override { return this; }
    void sync(const TWindow& window, WindowChange what) override {
        if (what == WindowChange::Text) Base::setText(QString::fromStdString(window.GetText()));
        if (what == WindowChange::Content || what == WindowChange::Text)
            showCheck(static_cast<const TCheckBox&>(window).GetCheck());
    }

  private:
    void showCheck(std::uint16_t state) {
        bool was = Base::blockSignals(true);
        if constexpr (std::is_same_v<Base, QCheckBox>) {
            // The third state is switched on at the first gray value and then stays on, so going
            // back to checked or unchecked does not turn it off.
            Base::setTristate(state == BF_GRAYED || Base::isTristate());
            Base::setCheckState(checkStateOf(state));
        } else {
            // A radio button has no third state, so gray is shown as unchecked.
            Base::setChecked(state == BF_CHECKED);
        }
        Base::blockSignals(was);
    }
};

class GroupBoxView : public QGroupBox, public View {
  public:
    explicit GroupBoxView(QWidget* parent) : QGroupBox(parent) {
        // Drawn under the controls it frames, which are its siblings.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }
    QWidget* widget() override { return this; }
    void sync(const TWindow& window, WindowChange what) override {
        if (what == WindowChange::Text) setTitle(QString::fromStdString(window.GetText()));
        // Moves the box to the bottom of its siblings' stack, since a box above them would paint
        // over the controls inside it.
        if (what == WindowChange::Geometry) lower();
    }
};

class StaticView : public QLabel, public View {
  public:
    StaticView(const TWindow& label, QWidget* parent) : QLabel(parent) {
        // CenterText wins when both alignment bits are set; without either the text is
        // left-aligned.
        Qt::Alignment horizontal = label.HasStyle(style::CenterText)  ? Qt::AlignHCenter
                                   : label.HasStyle(style::RightText) ? Qt::AlignRight
                                                                      : Qt::AlignLeft;
        setAlignment(horizontal | Qt::AlignTop);
        // Left to itself, QLabel would treat text that looks like markup as rich text.
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
        if (label.HasStyle(style::Border)) setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setFocusPolicy(Qt::NoFocus);
    }
    QWidget* widget() override { return this; }
    void sync(const TWindow& window, WindowChange what) override {
        if (what != WindowChange::Text) return;
        if (window.HasStyle(style::IconPicture)) {
            // The text is read as a decimal number, so "32" asks for icon 32 and text without
            // leading digits asks for 0. When there is no such icon the label is left as it was.
            const Bitmap* icon = resources().icon(std::atoi(window.GetText().c_str()));
            if (icon) setPixmap(pixmapFromBitmap(*icon));
            return;
        }
        // Labels show the mnemonic's letter plainly.
        QString text = QString::fromStdString(window.GetText());
        QString shown;
        // An ampersand is skipped and the character after it is copied as it is: "&Name:" becomes
        // "Name:" and "A && B" becomes "A & B". One at the very end has nothing to mark and is
        // kept.
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == '&' && i + 1 < text.size()) ++i;
            shown += text[i];
        }
        setText(shown);
    }
};

class ProgressBarView : public QProgressBar, public View {
  public:
    explicit ProgressBarView(QWidget* parent) : QProgressBar(parent) {
        // Positions are shown on a scale of 0 to 100; QProgressBar ignores a value outside its
        // range and keeps the last one.
        setRange(0, 100);
        setValue(0);
        setFocusPolicy(Qt::NoFocus);
    }
    QWidget* widget() override { return this; }
    void sync(const TWindow& window, WindowChange what) override {
        if (what == WindowChange::Content || what == WindowChange::Text)
            setValue(static_cast<const TProgressBar&>(window).GetPosition());
    }
};

}  // namespace

// Makes the view that fits the window's kind, as a child of the given Qt parent. The kind must
// agree with the object's real class, because the casts here and in sync() are unchecked. The
// choice between variants is made once: a later change of style does not swap the view.
View* makeControlView(const TWindow& window, QWidget* parent) {
    switch (window.kind()) {
        case WindowKind::Edit: {
            auto& edit = static_cast<const TEdit&>(window);
            if (edit.IsMultiLine()) return new MultiLineEditView(edit, parent);
            return new LineEditView(edit, parent);
        }
        case WindowKind::ListBox:
            return new ListBoxView(parent);
        case WindowKind::ComboBox: {
            auto& combo = static_cast<const TComboBox&>(window);
            // The simple type needs a list that is always open, which QComboBox does not offer, so
            // it gets the view built from two widgets.
            if (combo.GetType() == TComboBox::Type::Simple) return new SimpleComboView(parent);
            return new ComboBoxView(combo, parent);
        }
        case WindowKind::Button:
            return new PushButtonView(window, parent);
        case WindowKind::CheckBox:
            return new CheckView<QCheckBox>(parent);
        case WindowKind::RadioButton: {
            auto* radio = new CheckView<QRadioButton>(parent);
            // Qt also refuses to uncheck the checked button of an auto-exclusive group, and
            // showCheck must be able to do that when it restores or shows the core's state.
            radio->setAutoExclusive(false);  // the core clears the group's others
            return radio;
        }
        case WindowKind::GroupBox:
            return new GroupBoxView(parent);
        case WindowKind::Static:
            return new StaticView(window, parent);
        case WindowKind::ProgressBar:
            return new ProgressBarView(parent);
        // Frames, dialogs, plain windows, bars and library controls have no view here, so callers
        // must expect null.
        default:
            return nullptr;
    }
}

}  // namespace platform::qt
