/*
 * Key filters and exit checks for the windows' input fields. A filter gets each typed character
 * with the field's current text. It returns the character to insert, or nothing to drop the key;
 * the decimal filter may return a different character from the one typed. Exit checks refuse
 * through RefuseValue, and WireField attaches one filter and one check to a field.
 */
#include "dorvik/forms/fields.h"

#include "platform/dialogs.h"
#include "platform/numeric.h"

#include <QLocale>

namespace dorvik {

namespace {

// Backspace reaches the filters as a typed character, so every filter passes it; otherwise
// deleting would stop working in that field.
constexpr char16_t kBackspace = 8;

// Compared as codes: QChar::isDigit would take the digits of every script.
bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool IsDigitOrBackspace(QChar c) { return IsAsciiDigit(c) || c == kBackspace; }

std::optional<QChar> Admitted(QChar typed, bool admitted) {
    if (admitted) return typed;
    return std::nullopt;
}

} // namespace

std::optional<QChar> DecimalFilter(QChar typed, const QString& text) {
    if (IsDigitOrBackspace(typed)) return typed;
    const QString separator = QLocale().decimalPoint();
    if (separator.size() != 1) return std::nullopt;
    // Example: with a comma separator, typing '.' in "0" returns ',', giving "0,". A second
    // separator key in "0,2" is dropped.
    const bool separatorKey = typed == separator.front() || typed == u'.' || typed == u',';
    // The whole text counts, whatever is selected.
    if (!separatorKey || text.contains(separator)) return std::nullopt;
    return separator.front();
}

std::optional<QChar> IntegerFilter(QChar typed, const QString&) { return Admitted(typed, IsDigitOrBackspace(typed)); }

std::optional<QChar> ClassFilter(QChar typed, const QString&) {
    return Admitted(typed, typed == u'0' || typed == u'1' || typed == kBackspace);
}

std::optional<QChar> FormulaFilter(QChar typed, const QString&) {
    return Admitted(typed, IsDigitOrBackspace(typed) || typed == u'*' || typed == u'n' || typed == u'N');
}

void RefuseValue(platform::CheckedEdit& edit) {
    platform::ShowMessage(kInvalidValue.toString());
    edit.ReturnFocus();
}

bool CheckEmpty(platform::CheckedEdit& edit) {
    if (!edit.text().isEmpty()) return true;
    RefuseValue(edit);
    return false;
}

bool CheckEmptyOrZero(platform::CheckedEdit& edit) {
    if (!CheckEmpty(edit)) return false;
    if (platform::StrToFloat(edit.text()) != platform::Ext(0)) return true;
    RefuseValue(edit);
    return false;
}

void WireField(platform::CheckedEdit* edit, platform::CheckedEdit::KeyFilter filter,
               FieldCheck check) {
    edit->SetKeyFilter(std::move(filter));
    edit->SetExitHandler([edit, check = std::move(check)] { check(*edit); });
}

} // namespace dorvik
