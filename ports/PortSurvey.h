// The port list's facts gathered on a thread of its own: giving numbers to new adapters and the
// look at /proc take a while on a loaded machine, and the window must not stop for them. Done
// brings the facts to the survey's own thread through its event loop; a survey destroyed before
// then stops its worker and waits for it, and nothing comes.
#pragma once

#include "PortDescription.h"

#include <QObject>
#include <atomic>
#include <functional>
#include <stop_token>
#include <thread>
#include <vector>

using TPortFactsList = std::vector<TPortFacts>;

class TPortSurvey : public QObject {
    Q_OBJECT
public:
    explicit TPortSurvey(QObject *parent = nullptr);
    ~TPortSurvey() override;

    // Starts gathering, unless a survey is under way: the facts it brings are as fresh.
    void Start();

signals:
    // Emitted on the worker; connect it queued.
    void Done(const TPortFactsList &ports);

private:
    using TGather = std::function<TPortFactsList(std::stop_token)>;
    void Gather(const TGather &gather, std::stop_token stop);

    std::atomic<bool> FRunning{false};
    std::jthread FWorker;
};

// What a survey gathers: SurveyPorts, unless a test puts something in its place for the surveys
// started from then on (an empty function puts SurveyPorts back). Returns the one before.
std::function<TPortFactsList(std::stop_token)>
SetPortGatherer(std::function<TPortFactsList(std::stop_token)> gather);
