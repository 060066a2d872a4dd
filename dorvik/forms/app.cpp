#include "forms/app.h"

#include "forms/competitor.h"
#include "forms/decision_blank.h"
#include "forms/main_menu.h"
#include "forms/statistics.h"

#include <utility>
#include <vector>

static void InitResources() { Q_INIT_RESOURCE(dorvik); }

namespace dorvik {

namespace {
struct Kept {
    platform::Form* form;
    std::function<void()> forget;
};
std::vector<Kept>& KeptForms() {
    static std::vector<Kept> forms;
    return forms;
}
} // namespace

void KeepForm(platform::Form* form, std::function<void()> forget) {
    KeptForms().push_back({form, std::move(forget)});
}

void CreateStartupForms() {
    // The pictures live in the static forms library, whose resources need an explicit start.
    InitResources();
    OpenNew(Form01);
    OpenNew(Form211);
    OpenNew(FormGR);
    OpenNew(FormInf);
}

void DestroyAllForms() {
    auto& forms = KeptForms();
    while (!forms.empty()) {
        Kept kept = std::move(forms.back());
        forms.pop_back();
        kept.forget();
        delete kept.form;
    }
}

} // namespace dorvik
