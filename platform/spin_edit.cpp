#include "platform/spin_edit.h"

#include "platform/limited_edit.h"
#include "platform/numeric.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// For a float field: "." and "," alike become the system's decimal separator.
QString WithSeparator(QString text) {
    const QString separator = QLocale().decimalPoint();
    if (separator.size() != 1) return text;
    for (QChar& c : text)
        if (c == u'.' || c == u',') c = separator.front();
    return text;
}

// The spin edit's own line edit: text that arrives whole comes in through the
// float field's separator mapping; a drop it takes gives it, and so the spin
// edit whose focus proxy it is, the focus, as every field's drop does.
class SpinLine final : public LimitedEdit {
public:
    SpinLine(QWidget* spin, bool decimal) : LimitedEdit(kNoMaximum, spin), decimal_(decimal) {
        // The name Qt gives a spin box's own line edit.
        setObjectName(QStringLiteral("qt_spinbox_lineedit"));
    }

protected:
    std::optional<QString> Filtered(const QString& arriving, const QString&, int, int) const override {
        return decimal_ ? WithSeparator(arriving) : arriving;
    }

private:
    bool decimal_;
};

} // namespace

SpinEdit::SpinEdit(Kind kind, QWidget* parent) : QAbstractSpinBox(parent), kind_(kind) {
    if (kind_ == Kind::Integer) decimals_ = 0;
    setLineEdit(new SpinLine(this, kind_ == Kind::Float));
    // QAbstractSpinBox turns drops off; the field takes them as the programs'
    // other fields do, mapped as a paste is and giving it the focus.
    lineEdit()->setAcceptDrops(true);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
    setAccelerated(true);
    lineEdit()->setText(QStringLiteral("0"));
    lastText_ = lineEdit()->text();
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::OnTextEdited);
}

void SpinEdit::OnTextEdited(const QString& text) {
    if (text == lastText_) return;
    lastText_ = text;
    emit Change();
}

QString SpinEdit::Text() const { return lineEdit()->text(); }

void SpinEdit::SetText(const QString& text) {
    // A control's text is only set when it differs, so no Change for the same text.
    if (lineEdit()->text() != text) lineEdit()->setText(text);
}

namespace {
// A sign at most and one or more digits, of any length.
bool IsWholeDigits(const QString& text) {
    qsizetype i = 0;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) ++i;
    if (i >= text.size()) return false;
    for (; i < text.size(); ++i)
        if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9')) return false;
    return true;
}
} // namespace

SpinEdit::Reading SpinEdit::Read(double& value) const {
    const QString text = Text().trimmed();
    if (kind_ == Kind::Integer) {
        int32_t v = 0;
        if (TryStrToInt(text, v)) {
            value = v;
            return Reading::Number;
        }
        if (IsWholeDigits(text)) {
            // Too many digits for the integer: a value beyond the limit on its side.
            value = text.startsWith(QLatin1Char('-')) ? -2147483648.0 : 2147483647.0;
            return Reading::Beyond;
        }
        value = std::trunc(min_);
        return Reading::NoNumber;
    }
    bool ok = false;
    const double v = QLocale().toDouble(text, &ok);
    if (ok && !std::isnan(v)) {
        value = v;
        return Reading::Number;
    }
    if (std::isinf(v)) {
        // Digits beyond the double's range.
        value = v;
        return Reading::Beyond;
    }
    value = min_;
    return Reading::NoNumber;
}

double SpinEdit::Value() const {
    double v = 0;
    Read(v);
    return v;
}

int SpinEdit::AsInteger() const { return Round(Ext(Value())); }

double SpinEdit::CheckValue(double value) const {
    if (std::isnan(value)) return min_;
    if (min_ != max_) {
        if (value < min_) return min_;
        if (value > max_) return max_;
    }
    return value;
}

QString SpinEdit::Format(double value) const {
    if (kind_ == Kind::Integer) {
        const double r = std::nearbyint(value);
        if (r >= 2147483647.0) return QString::number(2147483647);
        if (r <= -2147483648.0) return QString::number(-2147483647 - 1);
        return QString::number(static_cast<long long>(r));
    }
    QLocale locale = QLocale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals_);
}

void SpinEdit::SetValue(double value) { SetText(Format(CheckValue(value))); }

void SpinEdit::Commit() {
    double v = 0;
    // A number in range keeps the text it was typed with.
    if (Read(v) != Reading::Number || CheckValue(v) != v) SetValue(v);
}

void SpinEdit::stepBy(int steps) {
    SetValue(Value() + steps * increment_);
    lineEdit()->selectAll();
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const {
    if (isReadOnly()) return StepNone;
    return StepUpEnabled | StepDownEnabled;
}

QValidator::State SpinEdit::validate(QString&, int&) const { return QValidator::Acceptable; }

void SpinEdit::fixup(QString&) const {}

bool SpinEdit::AcceptsChar(QChar c) const {
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return true;
    if (c == QLatin1Char('-') || c == QLatin1Char('+')) return true;
    if (kind_ == Kind::Float) {
        const QString sep = QLocale().decimalPoint();
        if (!sep.isEmpty() && c == sep.at(0)) return true;
    }
    return false;
}

bool SpinEdit::HasNumberShape(const QString& text) const {
    const QString t = text.trimmed();
    const QString sep = QLocale().decimalPoint();
    bool separator = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) continue;
        if (i == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+'))) continue;
        if (kind_ == Kind::Float && !separator && !sep.isEmpty() && c == sep.at(0)) {
            separator = true;
            continue;
        }
        return false;
    }
    return true;
}

QString SpinEdit::TextAfterTyping(const QString& typed) const {
    const QLineEdit* edit = lineEdit();
    const QString text = edit->text();
    qsizetype start = edit->cursorPosition();
    qsizetype length = 0;
    if (edit->hasSelectedText()) {
        start = edit->selectionStart();
        length = edit->selectedText().size();
    }
    return text.left(start) + typed + text.mid(start + length);
}

void SpinEdit::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    if (!text.isEmpty() && text.at(0).isPrint() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const QString typed = kind_ == Kind::Float ? WithSeparator(text) : text;
        bool refused = !std::all_of(typed.begin(), typed.end(), [this](QChar c) { return AcceptsChar(c); });
        // A key may not spoil a number's shape; a text already spoiled (pasted)
        // can still be typed into until it is mended or the field is left.
        if (!refused && HasNumberShape(Text()) && !HasNumberShape(TextAfterTyping(typed))) refused = true;
        if (refused) {
            QApplication::beep();
            event->accept();
            return;
        }
        if (typed != text) {
            QKeyEvent entered(event->type(), event->key(), event->modifiers(), typed, event->isAutoRepeat(),
                              ushort(event->count()));
            QAbstractSpinBox::keyPressEvent(&entered);
            event->setAccepted(entered.isAccepted());
            return;
        }
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void SpinEdit::contextMenuEvent(QContextMenuEvent* event) {
    // The menu of QAbstractSpinBox, whose Paste would bring the clipboard in unmapped.
    QMenu* menu = static_cast<SpinLine*>(lineEdit())->CreateCheckedContextMenu();
    if (menu == nullptr) return;
    menu->addSeparator();
    const StepEnabled enabled = stepEnabled();
    QAction* up = menu->addAction(QAbstractSpinBox::tr("&Step up"), this, [this] { stepBy(1); });
    up->setEnabled(enabled & StepUpEnabled);
    QAction* down = menu->addAction(QAbstractSpinBox::tr("Step &down"), this, [this] { stepBy(-1); });
    down->setEnabled(enabled & StepDownEnabled);
    menu->popup(event->reason() == QContextMenuEvent::Mouse ? event->globalPos() : mapToGlobal(rect().center()));
    event->accept();
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
    Commit();
    QAbstractSpinBox::focusOutEvent(event);
}

void CommitSpinEdits(QWidget* window) {
    if (!window) return;
    for (SpinEdit* edit : window->findChildren<SpinEdit*>()) edit->Commit();
}

} // namespace platform
