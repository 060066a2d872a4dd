#pragma once
// A script for modal windows in tests: each wait of a modal run (its start, and
// its going on after a refused close) takes the next queued step, which gets the
// run's window. A wait without a step, or a step that leaves its window open so
// that the run's loop would wait for input, fails the test and ends the run, so
// no test hangs on a modal window. Steps act at once: a close that a step leaves
// to a timer counts as left open. Installed for its lifetime; steps left unused
// fail the test.
#include "platform/form.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

namespace testing_support {

class ModalScript {
public:
    using Step = std::function<void(platform::Form*)>;

    ModalScript();
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    // Queues the step for the next wait of a modal run.
    ModalScript& Then(Step step);
    // Whether every queued step was used.
    bool Done() const { return steps_.empty(); }
    // Captions of the windows whose runs waited, in order.
    const QStringList& Seen() const { return seen_; }

private:
    void OnWait(platform::Form* window);
    void CheckOpenRuns();

    struct OpenRun {
        QPointer<platform::Form> window;
        quint64 number;
    };
    std::deque<Step> steps_;
    std::vector<OpenRun> open_;     // runs whose step returned with nothing to end them yet
    QObject watch_;
    QStringList seen_;
    std::function<void(platform::Form*)> previous_;
};

} // namespace testing_support
