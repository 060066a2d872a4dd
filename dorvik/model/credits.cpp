/*
 * Returns the fixed texts for the course title, the complex's name, the author list and the
 * version line.
 */
#include "dorvik/model/credits.h"

namespace dorvik {

QString CourseTitle() { return QStringLiteral("Цифровые ЭВМ и системы"); }
QString ComplexName() { return QStringLiteral("Лабораторный комплекс"); }
QStringList Authors() {
    return {QStringLiteral("Вентилев А.К."), QStringLiteral("Триггерова Н.С."), QStringLiteral("Шифраторов П.Д.")};
}
QString VersionLine() { return QStringLiteral("Версия 1.0, 2026"); }

} // namespace dorvik
