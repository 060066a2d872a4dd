#pragma once
// The names the splash and the about box show, kept in one place: the course's
// title, the authors and the version line are placeholders until the department
// gives the real ones.
#include <QString>
#include <QStringList>

namespace dorvik {

// The course's full title, shown in quotes.
QString CourseTitle();
// The Russian words for laboratory complex.
QString ComplexName();
QStringList Authors();
QString VersionLine();

} // namespace dorvik
