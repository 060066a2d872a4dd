/*
 * TForm21 only holds the title-page report. Its constructor builds one band and fixed labels in
 * page coordinates: the institution name and course title are set at construction, with empty
 * labels for variant, group, student, teacher and the city-and-year line. FillTitlePage fills
 * those empty captions from Student() and the current clock. The report list calls it each time
 * just before previewing or printing the page, so the page always shows the current data.
 */
#include "tivax/forms/title_page.h"

#include "tivax/model/institution.h"
#include "tivax/model/work_state.h"
#include "platform/clock.h"
#include "platform/fonts.h"

namespace tivax {

TForm21* Form21 = nullptr;

// The window title is empty because the window is never shown.
TForm21::TForm21() : platform::Form(QString()) {
    const QString arial = QStringLiteral("Arial");
    const QFont reportFont = platform::MakeFont(arial, 10);
    const QFont caption = platform::MakeFont(arial, 10, true);
    QuickRep1.Title = QStringLiteral("Титульный лист");
    QuickRep1.Margins = QMarginsF(17, 10, 10, 17);
    QuickRep1.Frame = true;
    // One band as wide as the print area, 10.6 high. It is added before the labels that AddLabel
    // places.
    QuickRep1.AddBand(QuickRep1.PrintArea().width(), 10.6);

    // Binds the labels to QuickRep1 and reorders the arguments into the rectangle AddLabel takes.
    auto label = [this](const QString& text, double left, double top, double width, double height,
                        Qt::Alignment alignment, const QFont& font) {
        return QuickRep1.AddLabel(text, QRectF(left, top, width, height), font, alignment);
    };
    QRLabel1 = label(InstitutionName, 21.2, 23.3, 173.8, 19.3, Qt::AlignHCenter, platform::MakeFont(arial, 14));
    QRLabel3 = label(QStringLiteral("Лабораторные работы по дисциплине \"%1\"").arg(CourseTitle), 21.2, 117.7,
                     175.9, 17.2, Qt::AlignHCenter, platform::MakeFont(QStringLiteral("Courier New"), 16, true));
    QRLabel10 = label(QStringLiteral("Вариант"), 91.0, 179.7, 34.1, 4.5, Qt::AlignRight, caption);
    QRvar = label(QString(), 129.1, 179.7, 68.0, 4.5, Qt::AlignLeft, reportFont);
    QRLabel5 = label(QStringLiteral("Группа"), 91.0, 190.8, 34.1, 4.5, Qt::AlignRight, caption);
    QRgroup = label(QString(), 129.1, 190.8, 68.0, 4.5, Qt::AlignLeft, reportFont);
    QRLabel4 = label(QStringLiteral("Студент"), 91.0, 197.1, 34.1, 4.5, Qt::AlignRight, caption);
    // Student and teacher get 13.0 of height instead of 4.5, leaving room for longer names.
    QRstudent = label(QString(), 129.1, 197.1, 68.0, 13.0, Qt::AlignLeft, reportFont);
    QRLabel8 = label(QStringLiteral("Преподаватель"), 91.0, 212.2, 34.1, 4.5, Qt::AlignRight, caption);
    QRprepod = label(QString(), 129.1, 212.2, 68.0, 13.0, Qt::AlignLeft, reportFont);
    QRyear = label(QString(), 19.1, 269.3, 178.1, 4.5, Qt::AlignHCenter, reportFont);
}

void FillTitlePage() {
    // The year is taken from the clock at fill time, not at construction.
    Form21->QRyear->Caption = InstitutionCity + QStringLiteral(", ") + QString::number(platform::Now().date().year());
    Form21->QRvar->Caption = Student().Get(StudentField::Var);
    Form21->QRstudent->Caption = Student().Get(StudentField::Student);
    Form21->QRprepod->Caption = Student().Get(StudentField::Prepod);
    Form21->QRgroup->Caption = Student().Get(StudentField::Group);
}

} // namespace tivax
