/*
 * Tests the loading window's pictures and the captions placed over its main picture. The first
 * test checks each pixmap's size. It also checks that the three blue animation frames differ from
 * one another. The second test checks that each caption names the course and the institution. It
 * also checks that each caption's text fits its label and that the label lies inside the 401 by
 * 201 main picture.
 */
#include "app_fixture.h"

#include "tivax/forms/loading.h"
#include "tivax/model/institution.h"

#include <QFontMetrics>
#include <QLabel>

using namespace tivax;

namespace {

using LoadingPicturesTest = AppTest;

// A picture missing from the resources loads as an empty pixmap without any error.
TEST_F(LoadingPicturesTest, EveryPictureLoadsAtItsSize) {
    // Each case copies a pixmap and carries its name, so a failure reports which picture had the
    // wrong size.
    const struct {
        const char* name;
        QPixmap picture;
        QSize size;
    } cases[] = {
        {"ImageMain", Form3->ImageMain->pixmap(), {401, 201}},
        {"ImageBlue", Form3->ImageBlue, {32, 32}},
        {"ImageBlue2", Form3->ImageBlue2, {32, 32}},
        {"ImageBlue3", Form3->ImageBlue3, {32, 32}},
        {"ImageGreen", Form3->ImageGreen, {32, 32}},
        {"ImageLeft", Form3->ImageLeft, {10, 57}},
        {"ImageRight", Form3->ImageRight, {127, 57}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.picture.size(), c.size) << c.name;
    // Only the height of the middle picture is fixed, so its width is left unchecked.
    EXPECT_EQ(Form3->ImageMiddle.height(), 57);
    EXPECT_NE(Form3->ImageBlue.toImage(), Form3->ImageBlue2.toImage());
    EXPECT_NE(Form3->ImageBlue2.toImage(), Form3->ImageBlue3.toImage());
}

TEST_F(LoadingPicturesTest, CaptionsNameTheCourseAndTheInstitutionAndFitTheirPlaces) {
    const PictureCaptions& c = Form3->Captions;
    EXPECT_TRUE(c.Course->text().contains(CourseTitle));
    EXPECT_EQ(c.Institution->text(), InstitutionName);
    EXPECT_TRUE(c.CityYear->text().contains(InstitutionCity));
    EXPECT_TRUE(c.CityYear->text().contains(ComplexYear));
    for (QLabel* label : {c.Title, c.Course, c.Institution, c.CityYear}) {
        // The text's width in the label's own font must not exceed the label's width, so no
        // caption is clipped.
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width()) << label->text().toStdString();
        EXPECT_TRUE(QRect(0, 0, 401, 201).contains(label->geometry())) << label->text().toStdString();
    }
}

} // namespace
