#include "platform/spin_edit.h"

#include "platform/numeric.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <cmath>

namespace platform {

SpinEdit::SpinEdit(Kind kind, QWidget* parent) : QAbstractSpinBox(parent), kind_(kind) {
    if (kind_ == Kind::Integer) decimals_ = 0;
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

double SpinEdit::Value() const {
    const QString text = Text().trimmed();
    if (kind_ == Kind::Integer) {
        int32_t v = 0;
        if (TryStrToInt(text, v)) return v;
        return std::trunc(min_);
    }
    bool ok = false;
    const double v = QLocale().toDouble(text, &ok);
    if (!ok || std::isnan(v)) return min_;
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
    const double v = Value();
    if (CheckValue(v) != v) SetValue(v);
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
    if (c.isDigit()) return true;
    if (c == QLatin1Char('-') || c == QLatin1Char('+')) return true;
    if (kind_ == Kind::Float) {
        const QString sep = QLocale().decimalPoint();
        if (!sep.isEmpty() && c == sep.at(0)) return true;
    }
    return false;
}

void SpinEdit::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    if (!text.isEmpty() && text.at(0).isPrint() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        for (QChar c : text) {
            if (!AcceptsChar(c)) {
                QApplication::beep();
                event->accept();
                return;
            }
        }
    }
    QAbstractSpinBox::keyPressEvent(event);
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
