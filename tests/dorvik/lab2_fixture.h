#pragma once
// A visit to the lab-2 step menu under the comma locale, with the task
// parser's shared state as at program start.
#include "app_fixture.h"

#include "dorvik/forms/app.h"
#include "dorvik/forms/lab2_menu.h"
#include "dorvik/forms/task.h"

#include <QLocale>

inline const QString kRefusal = QStringLiteral("Неверное значение!!!");

class Lab2Test : public DorvikAppTest {
protected:
    void SetUp() override {
        DorvikAppTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        dorvik::Unit14 = dorvik::TaskParserState();
        dorvik::OpenNew(dorvik::Form07);
    }
    void TearDown() override {
        QLocale::setDefault(QLocale::c());
        DorvikAppTest::TearDown();
    }
    static dorvik::TForm14* Task() { return dorvik::OpenNew(dorvik::Form14); }
};
