#pragma once
// A test against the program's windows: the start-up runs as in the program
// (with the splash's wait recorded instead of waited), a scripted dialog seam
// answers every box and a modal script drives every modal window; every window
// kept is destroyed at the end.
#include "dorvik/forms/app.h"
#include "platform/clock.h"
#include "platform/help.h"
#include "support/modal_script.h"
#include "support/scripted_dialogs.h"

#include <QCoreApplication>
#include <QLocale>
#include <gtest/gtest.h>

#include <vector>

class DorvikAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetWait([this](int milliseconds) { waits.push_back(milliseconds); });
        dorvik::StartUp();
    }
    void TearDown() override {
        platform::CloseHelpViewer();
        dorvik::DestroyAllForms();
        platform::SetWait({});
    }
    static void ProcessEvents() { QCoreApplication::processEvents(); }

    std::vector<int> waits;
    testing_support::ScriptedDialogs dialogs;
    testing_support::ModalScript modal;
};

// The same under the comma locale, as the windows' numbers are tested.
class DorvikCommaAppTest : public DorvikAppTest {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        DorvikAppTest::SetUp();
    }
    void TearDown() override {
        DorvikAppTest::TearDown();
        QLocale::setDefault(QLocale::c());
    }
};
