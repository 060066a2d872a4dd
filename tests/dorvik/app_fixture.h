#pragma once
// A test against the program's windows: the start-up windows are created in the
// program's order, a scripted dialog seam answers every box, and every window
// kept is destroyed at the end.
#include "forms/app.h"
#include "support/scripted_dialogs.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

class DorvikAppTest : public ::testing::Test {
protected:
    void SetUp() override { dorvik::CreateStartupForms(); }
    void TearDown() override { dorvik::DestroyAllForms(); }
    static void ProcessEvents() { QCoreApplication::processEvents(); }

    testing_support::ScriptedDialogs dialogs;
};
