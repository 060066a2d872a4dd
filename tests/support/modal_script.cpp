#include "support/modal_script.h"

#include <QAbstractEventDispatcher>
#include <gtest/gtest.h>

namespace testing_support {

ModalScript::ModalScript() {
    previous_ = platform::SetModalHook([this](platform::Form* window) { OnWait(window); });
    // The loop about to wait for input is the sign that nothing else will end a run.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &watch_,
                     [this] { CheckOpenRuns(); });
}

ModalScript::~ModalScript() {
    platform::SetModalHook(std::move(previous_));
    if (!steps_.empty()) ADD_FAILURE() << steps_.size() << " modal step(s) left unused";
}

ModalScript& ModalScript::Then(Step step) {
    steps_.push_back(std::move(step));
    return *this;
}

void ModalScript::OnWait(platform::Form* window) {
    const QString caption = window->windowTitle();
    seen_.append(caption);
    if (steps_.empty()) {
        ADD_FAILURE() << "modal window without a step: " << caption.toStdString();
        window->EndModalRun();
        return;
    }
    const Step step = std::move(steps_.front());
    steps_.pop_front();
    const QPointer<platform::Form> alive(window);
    const quint64 run = window->ModalRunNumber();
    step(window);
    // The application leaving ends the run too, which shows only once the loop is back.
    if (alive && !window->ModalRunEnding()) open_.push_back({alive, run});
}

void ModalScript::CheckOpenRuns() {
    const std::vector<OpenRun> open = std::move(open_);
    open_.clear();
    for (const OpenRun& r : open) {
        if (!r.window || r.window->ModalRunNumber() != r.number || r.window->ModalRunEnding()) continue;
        ADD_FAILURE() << "modal window left open by its step: " << r.window->windowTitle().toStdString();
        r.window->EndModalRun();
    }
}

} // namespace testing_support
