#pragma once
// A test that runs against the whole program's windows: the work state is reset,
// every window is created in the program's order (the main window's creation
// runs NewWork), and a scripted dialog seam answers every box. The loading
// window's timers are stopped, so the hand-over to the main window and the guide
// happens only where a test calls it, however long the test runs.
#include "tivax/forms/app.h"
#include "tivax/forms/loading.h"
#include "tivax/model/work_state.h"
#include "support/scripted_dialogs.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        tivax::ResetWorkState();
        tivax::CreateAllForms();
        loadingTimersStarted = tivax::Form3->Timer1->isActive() && tivax::Form3->Timer2->isActive();
        tivax::Form3->Timer1->stop();
        tivax::Form3->Timer2->stop();
    }
    void TearDown() override {
        tivax::DestroyAllForms();
        tivax::ResetWorkState();
    }
    // Lets queued events (timers due, deferred deletes) run.
    static void ProcessEvents() { QCoreApplication::processEvents(); }

    testing_support::ScriptedDialogs dialogs;
    // Whether the loading window had started both its timers at its creation.
    bool loadingTimersStarted = false;
};
