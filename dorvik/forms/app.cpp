/*
 * Keeps every window opened through OpenNew in one static list until the end of the program.
 * StartUp creates the start-up windows while a splash is up and deletes the splash afterwards.
 * DestroyAllForms empties the list from the back, clearing each window's global before deleting
 * it.
 */
#include "dorvik/forms/app.h"

#include "dorvik/forms/competitor.h"
#include "dorvik/forms/decision_blank.h"
#include "dorvik/forms/main_menu.h"
#include "dorvik/forms/splash.h"
#include "dorvik/forms/statistics.h"
#include "platform/dialogs.h"
#include "platform/help.h"

#include <utility>
#include <vector>

// Runs Q_INIT_RESOURCE at most once, however many callers reach it.
static void InitResources() {
    static bool done = false;
    if (done) return;
    done = true;
    Q_INIT_RESOURCE(dorvik);
}

namespace dorvik {

namespace {
struct Kept {
    platform::Form* form;
    std::function<void()> forget;
};
std::vector<Kept>& KeptForms() {
    // A function-local static, built on first use.
    static std::vector<Kept> forms;
    return forms;
}
} // namespace

void KeepForm(platform::Form* form, std::function<void()> forget) {
    KeptForms().push_back({form, std::move(forget)});
}

void StartUp() {
    // The pictures live in the static forms library, whose resources need an explicit start.
    InitResources();
    // Not kept: it lives only until the other windows are there.
    auto* splash = new TFormZAS();
    splash->ShowNow();
    platform::SetApplicationTitle(QStringLiteral("ЦЖ  ЭВМ"));
    platform::SetApplicationHelpFile(QStringLiteral("L1.hlp"));
    CreateStartupForms();
    splash->hide();
    // The splash was never kept, so it is deleted here and not by DestroyAllForms.
    delete splash;
}

void CreateStartupForms() {
    InitResources();
    OpenNew(Form01);
    OpenNew(Form211);
    OpenNew(FormGR);
    OpenNew(FormInf);
}

void DestroyAllForms() {
    auto& forms = KeptForms();
    while (!forms.empty()) {
        // Taken out of the list before the callbacks run, so the loop always sees the list without
        // this entry.
        Kept kept = std::move(forms.back());
        forms.pop_back();
        // Runs before delete, so the global no longer names the window while it is destroyed.
        kept.forget();
        delete kept.form;
    }
}

} // namespace dorvik
