#pragma once
// The spin edit of the input windows: an edit with up/down buttons for an integer
// or a float value. QSpinBox and QDoubleSpinBox refuse out-of-range and malformed
// text as it is typed; these fields take what is typed and read it by the rules below.
//  - a value set from code is clamped to [MinValue, MaxValue] (NaN counts as
//    MinValue) and shown with the set decimals and the decimal separator of the
//    default locale (the system's, unless a test sets another);
//  - MinValue = MaxValue means no limits;
//  - text that cannot be read as a number counts as MinValue (truncated for the
//    integer kind); digits beyond the 32-bit range (the double's for floats)
//    count as beyond the limit on their side; the value read is not clamped until the field is left;
//  - leaving the field, and a button's click before it acts (CommitSpinEdits),
//    make the field show the value used: a value out of range is clamped, and a
//    text that is no number is replaced by the text of the value it counts as;
//  - keys that cannot belong to a number are refused with a beep: anything but
//    digits, a sign and (for floats) the decimal separator, a sign anywhere but
//    first and a second separator;
//  - in a float field the other of the keys "." and "," enters the decimal
//    separator, under the separator's own rules; text that arrives whole (a
//    paste, a drop, an input method) has that key mapped the same way before
//    the field takes it, while a text set from code is kept as it is; integer
//    fields refuse both keys;
//  - a drop the field takes gives it the focus, as a click does, so that it is
//    committed when the focus leaves;
//  - Change is raised only when the shown text changes, also from code.
#include <QAbstractSpinBox>

namespace platform {

class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT
public:
    enum class Kind { Integer, Float };
    explicit SpinEdit(Kind kind = Kind::Integer, QWidget* parent = nullptr);

    Kind ValueKind() const { return kind_; }
    double MinValue() const { return min_; }
    double MaxValue() const { return max_; }
    double Increment() const { return increment_; }
    int Decimals() const { return decimals_; }
    void SetMinValue(double v) { min_ = v; }
    void SetMaxValue(double v) { max_ = v; }
    void SetRange(double min, double max) { min_ = min; max_ = max; }
    void SetIncrement(double v) { increment_ = v; }
    void SetDecimals(int d) { decimals_ = d; }

    // The value the text stands for (MinValue when it is no number).
    double Value() const;
    // Value rounded half to even to an integer.
    int AsInteger() const;
    void SetValue(double value);
    // Makes the field show the value used, as leaving the field does.
    void Commit();
    // Brings a value into range.
    double CheckValue(double value) const;

    QString Text() const;
    void SetText(const QString& text);

    void stepBy(int steps) override;

signals:
    void Change();

protected:
    StepEnabled stepEnabled() const override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    enum class Reading { Number, Beyond, NoNumber };
    // Reads the text; a Beyond integer reads as the 32-bit bound on its side,
    // a Beyond float as the infinity on its side.
    Reading Read(double& value) const;
    QString Format(double value) const;
    bool AcceptsChar(QChar c) const;
    // Whether a text has the shape of a number being typed: a sign first at most,
    // digits and, for floats, one decimal separator.
    bool HasNumberShape(const QString& text) const;
    // The text a key's characters would make in place of the selection or at the cursor.
    QString TextAfterTyping(const QString& typed) const;
    void OnTextEdited(const QString& text);

    Kind kind_;
    double min_ = 0;
    double max_ = 0;
    double increment_ = 1;
    int decimals_ = 2;
    QString lastText_;
};

// Clamps the shown value of every spin edit in a window.
void CommitSpinEdits(QWidget* window);

} // namespace platform
