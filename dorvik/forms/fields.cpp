#include "forms/fields.h"

#include "platform/dialogs.h"
#include "platform/numeric.h"

#include <QLocale>

namespace dorvik {

namespace {

constexpr char16_t kBackspace = 8;

// Compared as codes: QChar::isDigit would take the digits of every script.
bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool IsDigitOrBackspace(QChar c) { return IsAsciiDigit(c) || c == kBackspace; }

} // namespace

bool DecimalFilter(QChar typed, const platform::CheckedEdit& edit) {
    if (IsDigitOrBackspace(typed)) return true;
    // The whole text counts, whatever is selected.
    const QString separator = QLocale().decimalPoint();
    return separator.size() == 1 && typed == separator.front() && !edit.text().contains(separator);
}

bool IntegerFilter(QChar typed, const platform::CheckedEdit&) { return IsDigitOrBackspace(typed); }

bool ClassFilter(QChar typed, const platform::CheckedEdit&) {
    return typed == u'0' || typed == u'1' || typed == kBackspace;
}

bool FormulaFilter(QChar typed, const platform::CheckedEdit&) {
    return IsDigitOrBackspace(typed) || typed == u'*' || typed == u'n' || typed == u'N';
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
