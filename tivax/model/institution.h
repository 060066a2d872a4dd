#pragma once
// The names that an institution puts in for its own: they appear on the loading
// picture's caption, the main window's header, the about box and the title page.
#include <QString>

namespace tivax {

inline const QString CourseTitle = QStringLiteral("Цифровые ЭВМ и их жизненный цикл");
inline const QString InstitutionName = QStringLiteral("Технический университет");
inline const QString DepartmentName = QStringLiteral("Кафедра вычислительной техники");
inline const QString InstitutionCity = QStringLiteral("Город");
// The year the complex was issued, shown with the institution's name.
inline const QString ComplexYear = QStringLiteral("2026");

} // namespace tivax
