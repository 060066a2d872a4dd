#pragma once
// A test that runs against the whole program's windows: the work state is reset,
// every window is created in the program's order (the main window's creation
// runs NewWork), and a scripted dialog seam answers every box.
#include "forms/app.h"
#include "model/work_state.h"
#include "support/scripted_dialogs.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        tivax::ResetWorkState();
        tivax::CreateAllForms();
    }
    void TearDown() override {
        tivax::DestroyAllForms();
        tivax::ResetWorkState();
    }
    // Lets queued events (timers due, deferred deletes) run.
    static void ProcessEvents() { QCoreApplication::processEvents(); }

    testing_support::ScriptedDialogs dialogs;
};
