#pragma once
// The input fields of the windows: key filters that drop every character a
// field cannot hold, and checks run when a field is left. A refused value is
// answered with kInvalidValue and the focus goes back to the field.
#include "platform/checked_edit.h"

#include <QStringView>
#include <functional>
#include <optional>

namespace dorvik {

// The one answer to an unusable input, of the field checks and of the lists
// and prompts that refuse a value.
inline constexpr QStringView kInvalidValue = u"Неверное значение!!!";

// Key filters. Only ASCII digits, backspace, '*', 'n', 'N' and the system's
// decimal separator can pass: a digit of another script would fail the
// conversion later. Each gets the field's whole text before the character.
//   decimal: digits, backspace, the separator while the text holds none; '.'
//            and ',' are both the separator's key, so a point typed under a
//            comma separator (or the other way round) enters the separator
//            and does not vanish, turning "0.2" into "02"
//   integer: digits, backspace
//   class:   '0', '1', backspace
//   formula: digits, backspace, '*', 'n', 'N'
std::optional<QChar> DecimalFilter(QChar typed, const QString& text);
std::optional<QChar> IntegerFilter(QChar typed, const QString& text);
std::optional<QChar> ClassFilter(QChar typed, const QString& text);
std::optional<QChar> FormulaFilter(QChar typed, const QString& text);

// Shows kInvalidValue and gives the focus back to the field; when the field is
// being left by a click, the click does not act.
void RefuseValue(platform::CheckedEdit& edit);

// Exit checks; each refuses through RefuseValue and then returns false.
// Empty: the text is empty (it is not converted).
bool CheckEmpty(platform::CheckedEdit& edit);
// Empty or zero: the text is empty or its value is exactly 0; a text that is
// no number raises the conversion error, and the focus stays where it went.
bool CheckEmptyOrZero(platform::CheckedEdit& edit);

using FieldCheck = std::function<void(platform::CheckedEdit& edit)>;

// Gives a field its key filter and its exit check.
void WireField(platform::CheckedEdit* edit, platform::CheckedEdit::KeyFilter filter,
               FieldCheck check);

} // namespace dorvik
